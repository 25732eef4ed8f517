// The in-quest panels: the status panel, the options menu, the potion and spell pickers, the
// merchant's shop and the junk sale, each in its place on the layer; and their icons close up.
#include <algorithm>
#include <memory>

#include "assets/AssetLibrary.h"
#include "platform/FrameDispatcher.h"
#include "platform/Shape.h"
#include "tools/gallery/SceneRegistry.h"

namespace gallery {

namespace {

void panelIcons(pf::Stage& stage) {
    auto& library = assets::AssetLibrary::instance();
    constexpr double SCALE = 4;
    auto back = std::make_shared<pf::Shape>();
    back->graphics.beginFill(0xf0e0b8);
    back->graphics.drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    back->graphics.endFill();
    stage.addChild(back);
    double x = 8, y = 8, rowHeight = 0;
    auto place = [&](const Ptr<pf::DisplayObject>& picture) {
        picture->scaleX = picture->scaleY = SCALE;
        if (x + picture->width() > stage.stageWidth()) {
            x = 8;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        picture->x = x;
        picture->y = y;
        x += picture->width() + 8;
        rowHeight = std::max(rowHeight, picture->height());
        stage.addChild(picture);
    };
    for (const char* name : {"atticon", "deficon", "inticon", "agiicon", "attfireicon", "attwatericon", "attairicon",
                             "attearthicon", "deffireicon", "defwatericon", "defairicon", "defearthicon"})
        place(library.bitmap(name));
    x = 8;
    y += rowHeight + 8;
    rowHeight = 0;
    place(library.bitmap("enemyhpmeter"));
    for (const char* name : {"bgmsymbol", "sesymbol", "mutesymbol"}) place(library.bitmap(name));
    x = 8;
    y += rowHeight + 8;
    rowHeight = 0;
    for (const char* name : {"airstrike", "earthstrike", "firestrike", "waterstrike"}) {
        auto icon = std::make_shared<pf::Container>();
        icon->addChild(library.bitmap("magic_back_normal"));
        icon->addChild(library.bitmap(name));
        place(icon);
    }
    for (const char* name : {"smallheal", "medheal", "largeheal"}) {
        auto icon = std::make_shared<pf::Container>();
        icon->addChild(library.bitmap("magic_back_normal"));
        auto picture = library.bitmap(name);
        picture->x = picture->y = 2;
        icon->addChild(picture);
        place(icon);
    }
}

const bool REGISTERED = [] {
    auto& scenes = SceneRegistry::shared();
    scenes.add("panel-icons", Scene{.width = 1000, .height = 560, .build = panelIcons});
    return true;
}();

}  // namespace

}  // namespace gallery
