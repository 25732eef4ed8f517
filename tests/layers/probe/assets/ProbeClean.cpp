// Everything a layer may include: its own and lower roots, files beside it, the standard library.
#include <string>
#include <vector>

#include "Beside.inl"
#include "assets/Asset.h"
#include "platform/Plat.h"

int probeClean() { return assetValue() + besideInline() + static_cast<int>(std::vector<std::string>(1).size()); }
