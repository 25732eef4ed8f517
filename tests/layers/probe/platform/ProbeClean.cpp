// The store's libraries are the platform's.
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "Plat.h"

int probePlatformClean() { return SQLITE_OK + static_cast<int>(nlohmann::json::object().size()) + platformValue(); }
