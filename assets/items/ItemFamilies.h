#pragma once
#include "assets/items/ItemPictures.h"
#include "assets/pixel/Canvas.h"

namespace assets::items {

// Each family of item pictures lives in its own file with its table of looks. Every draw
// function takes an id from 1 and returns a finished 24 by 24 picture.
struct ItemFamily {
    int count;
    bool (*artifact)(int id);
    pixel::Canvas (*draw)(int id);
};

ItemFamily potionFamily();
ItemFamily weaponFamily();
ItemFamily helmetFamily();
ItemFamily bodyArmorFamily();
ItemFamily legArmorFamily();
ItemFamily handArmorFamily();
ItemFamily offhandFamily();
ItemFamily bootFamily();
ItemFamily ringFamily();
ItemFamily charmFamily();
ItemFamily eyeFamily();
ItemFamily wingsFamily();

// The shared last touches: the dark rim around the picture and, for artifacts, the gold glow
// and a glint.
void finishItem(pixel::Canvas& canvas, bool artifact);
// A small four-pointed glint centred on (x, y).
void drawGlint(pixel::Canvas& canvas, int x, int y, pixel::Argb color);

// Logs, once per table and id, that a look was asked for an id its table lacks.
void warnMissingLook(const void* table, int count, int id);

// A family's table, looked up by id from 1. An id outside it is a caller's mistake: it is
// logged once, like an unknown symbol, and the first record stands in so something draws.
template <class Look, std::size_t N>
const Look& lookFor(const Look (&table)[N], int id) {
    if (id >= 1 && id <= static_cast<int>(N)) return table[id - 1];
    warnMissingLook(table, static_cast<int>(N), id);
    return table[0];
}

}  // namespace assets::items
