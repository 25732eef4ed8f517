#pragma once
#include <string>

#include "assets/pixel/Canvas.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"

// The item screens' pictures: the details panel's back and its stat icons, the list's arrow,
// the selection frames, the inventory's tabs and the equipment window's figure and slots.
namespace assets::ui {

inline constexpr int STAT_ICON = 8;         // atticon ... agiicon, square
inline constexpr int ELEM_ICON_WIDTH = 14;  // attfireicon ... defearthicon
inline constexpr int ELEM_ICON_HEIGHT = 8;
inline constexpr int ITEM_INFO_WIDTH = 156;
inline constexpr int ITEM_INFO_HEIGHT = 44;
inline constexpr int SLOT_GLOW = 30;  // a 28-unit icon and one unit around it
inline constexpr int TAB_WIDTH = 58;
inline constexpr int TAB_HEIGHT = 54;
inline constexpr int ARROW_WIDTH = 11;
inline constexpr int ARROW_HEIGHT = 20;
inline constexpr int FIGURE_WIDTH = 50;
inline constexpr int FIGURE_HEIGHT = 160;

enum class Stat { Attack, Defence, Intelligence, Agility };
enum class Element { Fire, Water, Air, Earth };

Ptr<pf::BitmapData> drawStatIcon(Stat stat);
// A sword (attack) or a shield (defence) beside the element's sign.
Ptr<pf::BitmapData> drawElementIcon(Element element, bool attack);
// The details panel's dark slate at a size; its bevel keeps its corners at any height.
Ptr<pf::BitmapData> drawItemInfoBack(int width, int height);
// Frame 1 released, frame 2 pressed; points right.
Ptr<pf::Clip> makeScrollerArrow();
// The gold frame round a selected icon, and the blue one round the ring slot a ring will take.
Ptr<pf::BitmapData> drawSlotGlow();
Ptr<pf::BitmapData> drawRingGlow();
// A tab of the inventory: frame 1 active (joined to the panel below), frame 2 inactive.
// The symbol names a tab picture ("allTab", "weaponsTab", ...).
Ptr<pf::Clip> makeInventoryTab(const std::string& symbol);
// The faded figure of the equipment window.
Ptr<pf::BitmapData> drawEquipmentFigure();
// An empty slot's picture: the shape of the slot's item kind, unpainted (item type 1 to 9).
Ptr<pf::BitmapData> drawEmptySlot(int itemType);

}  // namespace assets::ui
