#pragma once

// Stand-in for the table of hand-made floor layouts, holding only what start-up needs.
class TilesetData {
public:
    TilesetData();
};
