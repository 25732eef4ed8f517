#include "core/global.h"

global::State global::state_;

// Assigned part by part in State's order, each part field by field, so each old object goes as
// its field resets.
void global::shutdown() { state_ = State{}; }

void global::replaceQuest(Quest&& newQuest, QuestLayers&& newLayers, Catalogues&& newCatalogues) {
    state_.quest = std::move(newQuest);
    state_.layers = std::move(newLayers);
    state_.catalogues = std::move(newCatalogues);
}
