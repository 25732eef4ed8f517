#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace assets::audio {

// Integrated loudness in LUFS, the broadcast way: K-weighting (a high shelf
// for the head's boost above 1.5 kHz and a high-pass for the ear's deafness to rumble), mean
// square over 400 ms blocks overlapping by three quarters, blocks below −70 LUFS ignored, then
// blocks more than 10 LU below the rest ignored. A full-scale 1 kHz sine reads about −3 LUFS.
// Music is matched by this rather than by peak, because a sparse tune and a dense one of the
// same peak sound nothing alike in level. A stereo signal reads as the mean of its two
// channels' energies, so the same sound in one channel or copied to both reads alike: music
// in stereo and effects in mono are held to one scale.
class Loudness {
public:
    // Silence, or anything too short for one block, gives SILENT.
    static constexpr double SILENT = -200.0;

    // `circular`: the signal is a loop, so the filters first run over its end to start warm.
    // Floats come a channel at a time, one plane after another (a mix); 16-bit samples come
    // interleaved, a frame at a time (a finished sound).
    static double integrated(std::span<const float> samples, int sampleRate, bool circular, int channels = 1);
    static double integrated(std::span<const std::int16_t> samples, int sampleRate, bool circular, int channels = 1);
    // The loudest stretch of `seconds` (K-weighted like the rest, stepping 10 ms at a time), in
    // LUFS: how loud a short effect hits, where the integrated figure would be gated away.
    static double loudestWindow(std::span<const std::int16_t> samples, int sampleRate, double seconds, int channels = 1);
    // The longest run of frames with every channel quieter than `dbfs`, in seconds; a loop's
    // run may cross its join. Music should never have one long enough to hear as a stop.
    static double longestRunBelow(std::span<const std::int16_t> samples, int sampleRate, bool circular, double dbfs,
                                  int channels = 1);
};

}  // namespace assets::audio
