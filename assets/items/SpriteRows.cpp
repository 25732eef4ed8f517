/*
 * Builds sprites by repeating rows and joining blocks of them.
 */
#include "assets/items/SpriteRows.h"

#include <algorithm>

namespace assets::items {

// A negative count gives no rows; cast unclamped, it would become a huge size.
Rows repeated(std::string_view row, int times) { return Rows(static_cast<std::size_t>(std::max(0, times)), std::string(row)); }

pixel::Sprite stacked(std::initializer_list<Rows> blocks) {
    Rows rows;
    for (const Rows& block : blocks) rows.insert(rows.end(), block.begin(), block.end());
    return pixel::Sprite(std::move(rows));
}

}  // namespace assets::items
