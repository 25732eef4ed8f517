#include "DataTables.h"

// The Escape Wings: an artifact without price or bonus. Chests recognise them by name.
const std::vector<Item>& DataTables::wings() {
    static const std::vector<Item> rows = {
        {._id = 1, .item_name = "Escape Wings", .gold = 0, .star = true, .desc = "Allows you to escape with your artifacts."},
    };
    return rows;
}
