#include "assets/items/BladeArt.h"
#include "assets/items/ItemFamilies.h"

namespace assets::items {

namespace {

struct WeaponLook {
    BladeLook blade;
    bool artifact;
};

using enum BladeDetail;

// clang-format off
// One row per weapon, in id order. The family shows in the shape: short blades are knives and
// short swords, broad ones swords of war, curved ones sabres (the cutlasses with a knuckle bow,
// the scimitar flaring to its point, the katana with its disc guard), a wavy one, a serrated
// one and the hafted ones; the colour of the steel tells the metal or the element.
constexpr WeaponLook WEAPONS[] = {
    {.blade = {.length = 6, .halfWidth = 1, .blade = 0xA8B0B8, .guard = 0x6A4A2A, .grip = 0x6A4A2A, .pommel = 0x6A4A2A, .guardReach = 0, .gripLength = 4}, .artifact = false},  // Knife
    {.blade = {.length = 9, .halfWidth = 1, .blade = 0x9098A0, .guard = 0x6A6A70, .gripLength = 3}, .artifact = false},  // Iron Shortsword
    {.blade = {.length = 11, .halfWidth = 1, .curve = 5, .knuckleBow = true, .blade = 0xB0B8C0, .guard = 0xB08830, .guardReach = 2, .gripLength = 3}, .artifact = false},  // Cutlass
    {.blade = {.length = 11, .halfWidth = 2, .blade = 0xC0C8D0, .guard = 0xE0B040, .grip = 0x7A2A20, .pommel = 0xE0B040, .guardReach = 2, .gripLength = 3, .detail = Fuller}, .artifact = true},  // Broadsword
    {.blade = {.length = 13, .halfWidth = 1, .blade = 0xC8D0D8, .guard = 0x8890A0, .gripLength = 3, .detail = Fuller}, .artifact = false},  // Steel Longsword
    {.blade = {.length = 13, .halfWidth = 1, .curve = 3, .roundGuard = true, .blade = 0xD8E0E8, .guard = 0x403838, .grip = 0x30284A, .pommel = 0x403838, .guardReach = 1, .gripLength = 4, .detail = Wave, .accent = 0xFFFFFF}, .artifact = false},  // Katana
    {.blade = {.length = 11, .halfWidth = 2, .curve = 5, .flared = true, .blade = 0xC8D0D8, .guard = 0xE0B040, .grip = 0x3A3A60, .pommel = 0xE0B040, .guardReach = 1, .gripLength = 3}, .artifact = true},  // Steel Scimitar
    {.blade = {.length = 8, .halfWidth = 2, .leafShaped = true, .blade = 0xB8B8B0, .guard = 0xA07040, .grip = 0x5A3A20, .pommel = 0xA07040, .guardReach = 2, .gripLength = 3}, .artifact = false},  // Gladiator Sword
    {.blade = {.length = 13, .halfWidth = 1, .blade = 0xA8D8E8, .guard = 0x6890B0, .grip = 0x2A3A5A, .pommel = 0x6890B0, .gripLength = 3, .detail = Fuller}, .artifact = false},  // Mithril Longsword
    {.blade = {.length = 12, .halfWidth = 1, .curve = 2, .blade = 0xC0F0E8, .guard = 0x70B0A0, .grip = 0x3A6A60, .pommel = 0x70B0A0, .guardReach = 2, .gripLength = 3, .detail = Gust, .accent = 0xFFFFFF}, .artifact = false},  // Gust Blade
    {.blade = {.kind = BladeKind::Hammer, .blade = 0x8A8070, .guard = 0x7A5A3A, .grip = 0x6A4A2A, .pommel = 0x7A5A3A, .accent = 0xE0A030}, .artifact = true},  // Rock Smasher
    {.blade = {.length = 11, .halfWidth = 1, .curve = 5, .knuckleBow = true, .blade = 0xF08040, .guard = 0x603020, .grip = 0x402018, .pommel = 0x603020, .guardReach = 2, .gripLength = 3, .detail = Flame, .accent = 0xFFD040}, .artifact = false},  // Fire Cutlass
    {.blade = {.length = 14, .halfWidth = 3, .blade = 0x9098A0, .guard = 0x5A5A60, .grip = 0x4A2A1A, .pommel = 0x5A5A60, .guardReach = 2, .gripLength = 2, .detail = Fuller}, .artifact = false},  // Dragon Slayer
    {.blade = {.length = 12, .halfWidth = 1, .wavy = true, .blade = 0x4890E0, .guard = 0xC0D8F0, .grip = 0x204070, .pommel = 0xC0D8F0, .gripLength = 3, .detail = Wave, .accent = 0xB0E0FF}, .artifact = false},  // Aqua Blade
    {.blade = {.length = 12, .halfWidth = 2, .blade = 0xE05060, .guard = 0xE0B040, .grip = 0x5A1A20, .pommel = 0xE0B040, .guardReach = 2, .gripLength = 3, .detail = Gem, .accent = 0xFF3040}, .artifact = true},  // Ruby Sword
    {.blade = {.length = 12, .halfWidth = 1, .curve = 2, .blade = 0x9060C0, .guard = 0x403050, .grip = 0x2A1A3A, .pommel = 0x60C060, .guardReach = 2, .gripLength = 3, .detail = Runes, .accent = 0x80FF80}, .artifact = false},  // Witch Sword
    {.blade = {.length = 14, .halfWidth = 2, .blade = 0xD0F0FF, .guard = 0x90A8C0, .grip = 0x304060, .pommel = 0xD0F0FF, .guardReach = 3, .gripLength = 2, .detail = Fuller}, .artifact = false},  // Diamond Warblade
    {.blade = {.length = 8, .halfWidth = 1, .curve = 3, .blade = 0x80C860, .guard = 0x6A4A2A, .grip = 0x5A3A20, .pommel = 0x80C860, .guardReach = 1, .gripLength = 4, .detail = Vine, .accent = 0x30803A}, .artifact = true},  // Nature Knife
    {.blade = {.length = 13, .halfWidth = 1, .blade = 0x982028, .guard = 0x202020, .grip = 0x401010, .pommel = 0x982028, .guardReach = 2, .gripLength = 3, .detail = Serrated}, .artifact = false},  // Blood Bringer
    {.blade = {.length = 9, .halfWidth = 1, .blade = 0xD8DCE0, .guard = 0x8890A0, .grip = 0x3A4050, .pommel = 0x8890A0, .guardReach = 2, .gripLength = 3, .detail = Fuller}, .artifact = false},  // Titanium Shortsword
    {.blade = {.length = 13, .halfWidth = 2, .blade = 0xE0E4E8, .guard = 0xE0B040, .grip = 0x3A4050, .pommel = 0xE0B040, .guardReach = 2, .gripLength = 3, .detail = Fuller}, .artifact = true},  // Titanium Longsword
    {.blade = {.kind = BladeKind::Axe, .length = 13, .halfWidth = 3, .blade = 0x9088A0, .guard = 0x802020, .grip = 0x3A2A24, .pommel = 0x802020, .guardReach = 2, .gripLength = 2, .detail = Spikes}, .artifact = false},  // Annihilator
    {.blade = {.length = 13, .halfWidth = 2, .blade = 0xF0F0E0, .guard = 0xF0C840, .grip = 0x4060C0, .pommel = 0xF0C840, .guardReach = 3, .gripLength = 3, .detail = Radiant, .accent = 0xFFF8B0}, .artifact = true},  // Blade of the Chosen
};
// clang-format on

pixel::Canvas drawWeapon(int id) {
    const WeaponLook& look = lookFor(WEAPONS, id);
    pixel::Canvas canvas = drawBlade(look.blade);
    finishItem(canvas, look.artifact);
    return canvas;
}

bool weaponArtifact(int id) { return lookFor(WEAPONS, id).artifact; }

}  // namespace

ItemFamily weaponFamily() {
    return {.count = static_cast<int>(std::size(WEAPONS)), .artifact = weaponArtifact, .draw = drawWeapon};
}

}  // namespace assets::items
