#include "platform/SoundSystem.h"

#include "platform/NullSoundSystem.h"

namespace pf {

namespace {

std::unique_ptr<SoundSystem>& soundSlot() {
    static std::unique_ptr<SoundSystem> slot;
    return slot;
}

}  // namespace

SoundSystem& sound() {
    auto& slot = soundSlot();
    if (!slot) slot = std::make_unique<NullSoundSystem>();
    return *slot;
}

void setSoundSystem(std::unique_ptr<SoundSystem> system) {
    // The old system goes only after the new one is in place, so anything its destruction
    // triggers already sees the new one.
    std::unique_ptr<SoundSystem> old = std::move(soundSlot());
    soundSlot() = std::move(system);
}

}  // namespace pf
