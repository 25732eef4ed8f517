#pragma once
#include <ostream>
#include <vector>

#include "LayoutGrid.h"
#include "PoolPlan.h"

// Writes layouts as the game's data files hold them, and as plain maps for reading.
class RecordWriter {
public:
    static void writeRecord(std::ostream& out, int id, const LayoutGrid& g);
    static void writePoolFile(std::ostream& out, const PoolTargets& pool, const std::vector<LayoutGrid>& layouts);
    static void writeMap(std::ostream& out, int id, const LayoutGrid& g);
};
