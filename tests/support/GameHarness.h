#pragma once
#include <functional>
#include <memory>

#include "platform/LocalStore.h"
#include "support/TestStage.h"

class Main;

namespace hdtest {

// The real game booted through Main on a headless TestStage: null sound, a store in a
// temporary folder, scripted random source and clock. The optional seed writes to the store
// (and flushes) before the game opens it, as an earlier run would have. The destructor ends
// the game (Main and the registry) before the stage and its services go.
class GameHarness : public TestStage {
public:
    using StoreSeed = std::function<void(pf::LocalStore&)>;

    explicit GameHarness(int deviceWidth = 550, int deviceHeight = 400, const StoreSeed& seed = {});
    ~GameHarness() override;

    Main& game() { return *main_; }
    void key(int keyCode) { stage().keyDown(keyCode); }

private:
    std::unique_ptr<Main> main_;
};

}  // namespace hdtest
