/*
 * Each read returns the current value before stepping or dequeuing: from 100 with step 16, the
 * clock gives 100, then 116.
 */
#include "platform/Scripted.h"

namespace pf {

double ScriptedClock::nowMs() {
    const double now = now_;
    now_ += step_;
    return now;
}

double ScriptedRandom::next() {
    if (queue_.empty()) return fallback_;
    const double value = queue_.front();
    queue_.pop_front();
    return value;
}

}  // namespace pf
