#pragma once
#include <deque>
#include <initializer_list>

#include "platform/Services.h"

namespace pf {

// A clock for tests: reads the time it was set to, then moves on by the step (0: stands still).
class ScriptedClock : public Clock {
public:
    explicit ScriptedClock(double startMs = 0.0, double stepMs = 0.0) : now_(startMs), step_(stepMs) {}
    double nowMs() override;
    void set(double ms) { now_ = ms; }
    void advance(double ms) { now_ += ms; }
    void setStep(double stepMs) { step_ = stepMs; }

private:
    double now_;
    double step_;
};

// A random source for tests: hands out the queued values in order (as queued, unchecked),
// then the fallback once the queue is empty.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::initializer_list<double> values = {}, double fallback = 0.0)
        : queue_(values), fallback_(fallback) {}
    double next() override;
    void push(double value) { queue_.push_back(value); }
    void setFallback(double value) { fallback_ = value; }
    std::size_t remaining() const { return queue_.size(); }

private:
    std::deque<double> queue_;
    double fallback_;
};

}  // namespace pf
