/*
 * Builds a spell's icon in layers, the back first and the labels last, so the numbers draw over
 * the picture. Everything is read from the spell once, in the constructor, so a changed cost needs
 * a new icon. With a null spell just the back is drawn, if it was asked for.
 */
#include "windows/SpellIcon.h"

#include <map>
#include <string>

#include "assets/AssetLibrary.h"
#include "core/Spell.h"
#include "core/global.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

// Spells whose picture has another name than the spell; one not listed here is looked up under its
// own spell_name.
const std::map<std::string, std::string> PICTURES = {
    {"Air Strike", "airstrike"}, {"Fire Strike", "firestrike"}, {"Earth Strike", "earthstrike"}, {"Water Strike", "waterstrike"},
    {"Minor Heal", "smallheal"}, {"Heal", "medheal"},           {"Mega Heal", "largeheal"},
};

constexpr std::uint32_t COST_COLOR = 0xFFFFFF;
constexpr std::uint32_t HEAL_COLOR = 0x006622;

// A label centred on x, sized to its text, that never takes a tap.
Ptr<pf::TextField> label(Ptr<pf::TextField> field, double centreX, double y, double height) {
    field->selectable = false;
    field->mouseEnabled = false;
    field->setAutoSize(false);
    // The field is 4 units wider than its text, but centring counts the text alone: text 10 wide
    // centred on 18 gives a field 14 wide starting at 13.
    field->setWidth(field->textWidth() + 4);
    field->setHeight(height);
    field->x = centreX - field->textWidth() / 2;
    field->y = y;
    return field;
}

}  // namespace

SpellIcon::SpellIcon(Ptr<Spell> spell, bool background, bool cost) : _spell(std::move(spell)) {
    auto& library = assets::AssetLibrary::instance();
    if (background) addChild(library.bitmap("magic_back_normal"));
    if (_spell) {
        const auto found = PICTURES.find(_spell->spell_name);
        auto picture = library.bitmap(found != PICTURES.end() ? found->second : _spell->spell_name);
        if (_spell->isHeal()) picture->x = picture->y = 2;
        addChild(picture);
        if (cost) {
            costLabel = label(windowkit::customTextField(std::to_string(_spell->mp_cost), 1, 9, COST_COLOR), 18, 16, 12);
            addChild(costLabel);
            if (_spell->hp_recover > 0) {
                std::string heal = "+";
                heal += std::to_string(_spell->hp_recover);
                healLabel = label(windowkit::averiaTextField(heal, 10, HEAL_COLOR), 12, 25, 14);
                addChild(healLabel);
            }
        }
    }
    mouseChildren = false;
    scaleX = scaleY = global::itemScale;
}
