// The in-quest window layer over a stand-in floor: top bar, HUD, the three button groups, a
// message window and the confirmation, at the design size and on a wide screen; and the
// layer's pictures close up.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "assets/AssetLibrary.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "platform/Bitmap.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "platform/Shape.h"
#include "title/Main.h"
#include "title/QuestLoop.h"
#include "title/TitleScreen.h"
#include "tools/gallery/QuestBoot.h"
#include "tools/gallery/SceneRegistry.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace gallery {

namespace {

// A plain dark cave floor in 35-unit cells reaching past every screen edge at any zoom, so the
// layer (the top bar's shade included) is judged over something map-like.
Ptr<pf::Shape> caveFloor() {
    auto ground = std::make_shared<pf::Shape>();
    for (int row = -12; row < 24; ++row)
        for (int column = -16; column < 40; ++column) {
            ground->graphics.beginFill((row + column) % 2 == 0 ? 0x4a3a2a : 0x3e3024);
            ground->graphics.drawRect(35 * column, 35 * row, 35, 35);
            ground->graphics.endFill();
        }
    return ground;
}

}  // namespace

// The game runs on a device stage of its own, shown inside the scene's stage: the scene is
// drawn after this returns, so the game is ended only at exit, while the sound system stands.
WindowClass& bootLayer(pf::Stage& stage) {
    static Ptr<pf::Stage> device;
    static std::unique_ptr<Main> game;
    device = std::make_shared<pf::Stage>(stage.stageWidth(), stage.stageHeight());
    game = std::make_unique<Main>(device);
    stage.addChild(device);
    std::atexit([] {
        game.reset();
        device.reset();
    });
    global::titleScreen->removeFromParent();  // a quest start takes the title off the stage
    global::floorHolder = std::make_shared<FloorHolder>();
    global::floorHolder->addChild(caveFloor());
    global::game_stage->addChild(global::floorHolder);
    WindowClass& layer = *global::windows;
    const double s = global::game_stage->scaleX;
    layer.x = -global::SCREEN_LEFT / s;
    layer.y = -global::game_stage->y / s;
    global::game_stage->addChild(global::windows);
    global::helpShop = true;
    layer.initiate();
    QuestLoop::start(global::windows);
    global::current_floor = 12;
    global::gold = 1234;
    global::hero->hp = 320;
    global::hero->mp = 22;
    layer.hud().updateGold();
    layer.hud().updateHud();
    layer.hud().updateFloor();
    global::saveData->set("zoom", 1.75);
    layer.hud().updateZoom();
    return layer;
}

namespace {

// The M key pressed on a floor: the mute sign beside the HUD.
void mutedFloor(pf::Stage& stage) {
    bootLayer(stage);
    global::STAGE->keyDown(pf::KeyCode::M);
    for (int frame = 0; frame < 10; ++frame) pf::frames().dispatch();
}

void questLayer(pf::Stage& stage) {
    WindowClass& layer = bootLayer(stage);
    layer.messages().newMessageWindow("The stairs lead further down. The air grows warm and smells of ash.");
    layer.messages().msg_window->y -= 40;
    layer.confirmation().AYSwindow->visible = true;
    layer.confirmation().AYSwindow->y += 70;
    global::statusObject = std::make_shared<pf::Container>();
    global::statusObject->name = "Cave Bat";
    layer.updateStatusWindow();
    for (int frame = 0; frame < 10; ++frame) pf::frames().dispatch();
    // Press the OK of the confirmation's "No" so its pressed look shows beside "Yes".
    layer.confirmation().no_button->getChildByName("downbutton")->visible = true;
}

void uiCloseUp(pf::Stage& stage) {
    auto& library = assets::AssetLibrary::instance();
    constexpr double SCALE = 3;
    double x = 6, y = 6, rowHeight = 0;
    auto place = [&](const Ptr<pf::DisplayObject>& picture) {
        picture->scaleX = picture->scaleY = SCALE;
        if (x + picture->width() > stage.stageWidth()) {
            x = 6;
            y += rowHeight + 6;
            rowHeight = 0;
        }
        picture->x = x;
        picture->y = y;
        x += picture->width() + 6;
        rowHeight = std::max(rowHeight, picture->height());
        stage.addChild(picture);
    };
    auto back = std::make_shared<pf::Shape>();
    back->graphics.beginFill(0x5a6a5a);
    back->graphics.drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    back->graphics.endFill();
    stage.addChild(back);
    place(windowkit::newWindow(0, 0, 90, 60));
    place(windowkit::newWindow(0, 0, 24, 24));
    for (const char* name : {"buttonImg", "buttonImgDown", "goldicon", "hudd", "hpstuff", "mpstuff"}) place(library.bitmap(name));
    for (const char* name : {"menuButton", "invButton", "zoomIn", "zoomOut", "potionButton", "magicButton"}) {
        const int frames = library.clip(name)->totalFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            auto clip = library.clip(name);
            clip->gotoAndStop(frame);
            place(clip);
        }
    }
}

void effectSheets(pf::Stage& stage) {
    auto& library = assets::AssetLibrary::instance();
    auto back = std::make_shared<pf::Shape>();
    back->graphics.beginFill(0x3e3024);
    back->graphics.drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    back->graphics.endFill();
    stage.addChild(back);
    double x = 0;
    for (const char* name : {"healframes", "wingsframes"}) {
        auto sheet = library.bitmap(name);
        sheet->scaleX = sheet->scaleY = 2;
        sheet->x = x;
        x += sheet->width() + 10;
        stage.addChild(sheet);
    }
}

const bool REGISTERED = [] {
    auto& scenes = SceneRegistry::shared();
    scenes.add("quest-layer", Scene{.width = 550, .height = 400, .build = questLayer});
    scenes.add("muted", Scene{.width = 1100, .height = 800, .build = mutedFloor});
    scenes.add("muted-tall", Scene{.width = 480, .height = 800, .build = mutedFloor});
    scenes.add("quest-layer-wide", Scene{.width = 800, .height = 480, .build = questLayer});
    scenes.add("ui-closeup", Scene{.width = 1100, .height = 700, .build = uiCloseUp});
    scenes.add("effect-sheets", Scene{.width = 920, .height = 820, .build = effectSheets});
    return true;
}();

}  // namespace

}  // namespace gallery
