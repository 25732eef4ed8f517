#pragma once
#include "core/Enemy.h"
#include "platform/Bitmap.h"
#include "platform/Ptr.h"

// The battle sheet of each monster kind: one picture per kind record, made on its first
// fight and shared by every later fight with the kind, as long as the record lives. A new
// bestiary (every quest has one) thus gets fresh sheets.
class BattleSheets {
public:
    BattleSheets() = delete;

    static Ptr<pf::Bitmap> sheetFor(const Ptr<const Enemy>& kind);
};
