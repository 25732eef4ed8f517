/*
 * Opens the JSON library from assets, though it belongs to platform.
 */
#include <nlohmann/json.hpp>
int probeJson() { return static_cast<int>(nlohmann::json::array().size()); }
