/*
 * Writes the optional seed into the store and flushes it before Main boots, on a stage the base
 * constructor has already set up.
 */
#include "support/GameHarness.h"

#include "core/global.h"
#include "title/Main.h"

namespace hdtest {

GameHarness::GameHarness(int deviceWidth, int deviceHeight, const StoreSeed& seed) : TestStage(deviceWidth, deviceHeight) {
    if (seed) {
        Ptr<pf::LocalStore> store = pf::LocalStore::open(global::SAVE_NAME);
        seed(*store);
        store->flush();
    }
    main_ = std::make_unique<Main>(stagePtr());
}

GameHarness::~GameHarness() { main_.reset(); }

}  // namespace hdtest
