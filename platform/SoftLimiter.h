#pragma once
#include <cstddef>

namespace pf {

// A limiter for the final mix: below THRESHOLD it passes every sample untouched; above it
// the level bends smoothly towards CEILING, which it never reaches, so a pile-up of loud
// sounds is squeezed instead of clipped. The gain falls at once on a peak (no sample can get
// through too loud) and recovers over RELEASE_SECONDS, so the peak's neighbours are turned
// down with it rather than bent one by one. All channels of a frame share one gain, so the
// stereo picture stays where it is.
class SoftLimiter {
public:
    static constexpr float THRESHOLD = 0.5f;  // −6 dBFS
    static constexpr float CEILING = 0.97f;   // about −0.26 dBFS
    static constexpr double RELEASE_SECONDS = 0.08;

    explicit SoftLimiter(int sampleRate = 44100);

    // Limits `frames` interleaved frames of `channels` samples in place (full scale is 1).
    void process(float* samples, std::size_t frames, int channels);
    // The level a lone peak of `level` comes out at; what process() never exceeds.
    static float shaped(float level);
    double gain() const { return gain_; }

private:
    // In double: a float gain creeping back to 1 stalls a little short of it.
    double release_;
    double gain_ = 1.0;
};

}  // namespace pf
