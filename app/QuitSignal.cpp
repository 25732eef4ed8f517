/*
 * The handler only sets a flag, which quitRequested reads when polled; watchQuitSignals clears
 * that flag before it installs the handler for both signals.
 */
#include "app/QuitSignal.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void onQuitSignal(int) { quitSignalled = 1; }

}  // namespace

void watchQuitSignals() {
    quitSignalled = 0;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool quitRequested() { return quitSignalled != 0; }

}  // namespace app
