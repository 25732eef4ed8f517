#pragma once
#include <functional>
#include <optional>

#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/TextField.h"

class Monster;
class Treasure;

// What stands on a cell: a monster's name, HP bar and values, or what a treasure is. The
// values stay "?" until the hero carries the eye that reveals them; the Eye of Wealth also
// tells what a chest or bag holds. It shows the registry's statusObject and keeps the picture
// of it (the object's own status copy) alive for as long as it shows it, whatever happens to
// the object's floor.
class StatusWindow : public pf::Container {
public:
    static constexpr int SPACING = 40;
    static constexpr int WIDTH = 164;
    static constexpr int HEIGHT = 80;
    static constexpr int BAR_WIDTH = 100;
    static constexpr std::uint32_t SHOWN_COLOR = 0x000000;
    static constexpr std::uint32_t HIDDEN_COLOR = 0x664444;

    StatusWindow();
    // Refills the panel from the registry's statusObject.
    void update();

    Ptr<pf::TextField> nameTF;
    Ptr<pf::TextField> hp_text;
    Ptr<pf::TextField> gold_text;
    Ptr<pf::TextField> agi_text;
    Ptr<pf::TextField> att_text;
    Ptr<pf::TextField> def_text;
    Ptr<pf::TextField> intel_text;
    Ptr<pf::TextField> att_fire_text;
    Ptr<pf::TextField> att_water_text;
    Ptr<pf::TextField> att_air_text;
    Ptr<pf::TextField> att_earth_text;
    Ptr<pf::TextField> def_fire_text;
    Ptr<pf::TextField> def_water_text;
    Ptr<pf::TextField> def_air_text;
    Ptr<pf::TextField> def_earth_text;
    Ptr<pf::TextField> obj_desc;
    Ptr<pf::TextField> item_type;
    Ptr<pf::Container> enemyInfo;
    Ptr<pf::Container> treasureInfo;
    Ptr<pf::Bitmap> icon;
    Ptr<pf::Bitmap> hp_meter;
    Ptr<pf::Bitmap> hp_stuff;

    // The HP the running fight gives this very monster, none when it is not the one fought. A
    // fight counts down to 0, so the killing blow must not read as "no fight" and refill the
    // bar. The fight lies above the windows: the quest's loop hands this in as it starts, and
    // unset the panel shows the bestiary's HP.
    std::function<std::optional<int>(const Monster&)> fightHp;

private:
    int currentHp(const Monster& monster) const;
    void showMonster(const Monster& monster);
    void showTreasure(const Treasure& treasure);
    static std::string getTypeName(int type);
    static std::string randomShopTreasure();
    Ptr<pf::TextField> valueText(double x, double y);
    void addIcon(const char* symbol, double x, double y);
};
