#pragma once

#include "assets/audio/SampleRate.h"

namespace assets::audio {

// A one-pole low-pass filter; its high-pass is the input minus the low-pass. The cut-off may
// change every sample (sweeps), so the coefficient uses the backward-Euler form, which needs
// no exponential and stays stable at any cut-off.
class OnePoleFilter {
public:
    explicit OnePoleFilter(double cutoff = 1000.0) { setCutoff(cutoff); }

    void setCutoff(double cutoff);
    // y += a·(x − y), written as y = (1 − a)·y + a·x so that only one multiply and one add
    // wait on the sample before.
    float lowpass(float x) {
        state_ = keep_ * state_ + coefficient_ * x;
        return state_;
    }
    float highpass(float x) { return x - lowpass(x); }
    // Low-passes `count` samples in place at a fixed cut-off, the same filter as above. The
    // samples go four at a time, each worked out from the state before the four: one sample
    // waiting on the last is the filter's whole cost otherwise.
    void lowpass(float* samples, int count);

private:
    float coefficient_ = 1.0f;
    float keep_ = 0.0f;
    float state_ = 0.0f;
};

}  // namespace assets::audio
