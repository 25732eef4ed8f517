#include "assets/audio/MixBuffer.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/Loudness.h"
#include "assets/audio/OnePoleFilter.h"

namespace assets::audio {

namespace {

constexpr double FULL_SCALE = 32767.0;
// A loop's echo is first run over this many delays before its end, so the repeats of its
// last bars are already sounding when they come round into its beginning; by then what is
// left of anything older has fallen far below hearing.
constexpr int ECHO_WARM_REPEATS = 8;
// In stereo this share of each repeat's energy lands on its own side, the rest on the other:
// wide enough to hear the repeats bounce, not so wide that they leave one ear.
constexpr double ECHO_SIDE_SHARE = 1.0;

// The soft limiter's curve: straight up to the knee, then bending smoothly towards the ceiling.
double bend(double v) {
    constexpr double room = MixBuffer::TARGET_PEAK - MixBuffer::LIMIT_KNEE;
    const double size = std::abs(v);
    if (size <= MixBuffer::LIMIT_KNEE) return v;
    const double bent = MixBuffer::LIMIT_KNEE + room * std::tanh((size - MixBuffer::LIMIT_KNEE) / room);
    return v < 0 ? -bent : bent;
}

// How many of `count` samples are louder than `level`: a quick look, many samples at once,
// before a slower pass over the few that are.
int countLouder(const float* samples, std::size_t count, float level) {
    int louder = 0;
    for (std::size_t i = 0; i < count; ++i) louder += std::abs(samples[i]) > level;
    return louder;
}

}  // namespace

MixBuffer::MixBuffer(std::size_t frames, bool circular, int channels)
    : frames_(frames),
      channels_(std::clamp(channels, 1, 2)),
      circular_(circular),
      samples_(frames * static_cast<std::size_t>(channels_), 0.0f) {}

std::size_t MixBuffer::place(std::int64_t index) const {
    const auto count = static_cast<std::int64_t>(frames_);
    if (count == 0) return 0;
    if (circular_) {
        const std::int64_t wrapped = index % count;
        return static_cast<std::size_t>(wrapped < 0 ? wrapped + count : wrapped);
    }
    return index < 0 || index >= count ? frames_ : static_cast<std::size_t>(index);
}

float MixBuffer::peak() const {
    float highest = 0.0f;
    for (float s : samples_) highest = std::max(highest, std::abs(s));
    return highest;
}

double MixBuffer::normalisingGain() const {
    const float highest = peak();
    return highest > 0.0f ? TARGET_PEAK / highest : 1.0;
}

double MixBuffer::loudness() const { return Loudness::integrated(samples_, SAMPLE_RATE, circular_, channels_); }

double MixBuffer::loudnessGain(double lufs) const {
    const double measured = loudness();
    return measured <= Loudness::SILENT ? 1.0 : std::pow(10.0, (lufs - measured) / 20.0);
}

double MixBuffer::energy() const {
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return sum;
}

double MixBuffer::limiterKeeps(double gain) const {
    // The few samples past the knee lose a little; the rest keep all of theirs. The energy is
    // summed eight ways at once, a stretch at a time, so the sums can run side by side.
    constexpr std::size_t LANES = 8, STRETCH = 4096;
    const float knee = static_cast<float>(LIMIT_KNEE / gain);
    double before = 0.0, lost = 0.0;
    const std::size_t count = samples_.size();
    for (std::size_t from = 0; from < count; from += STRETCH) {
        const std::size_t to = std::min(count, from + STRETCH);
        float lanes[LANES] = {};
        std::size_t i = from;
        for (; i + LANES <= to; i += LANES)
            for (std::size_t j = 0; j < LANES; ++j) lanes[j] += samples_[i + j] * samples_[i + j];
        for (; i < to; ++i) lanes[0] += samples_[i] * samples_[i];
        for (float lane : lanes) before += lane;
        if (countLouder(&samples_[from], to - from, knee) == 0) continue;
        for (i = from; i < to; ++i)
            if (std::abs(samples_[i]) > knee) {
                const double v = samples_[i] * gain;
                const double bent = bend(v);
                lost += v * v - bent * bent;
            }
    }
    before *= gain * gain;
    return before > 0.0 ? (before - lost) / before : 1.0;
}

void MixBuffer::softLimit(double gain) {
    for (float& s : samples_) s = static_cast<float>(bend(s * gain));
}

void MixBuffer::addEcho(std::int64_t delay, double feedback, double level, double cutoff) {
    const auto count = static_cast<std::int64_t>(frames_);
    if (delay <= 0 || delay >= count || level <= 0.0) return;
    const auto fb = static_cast<float>(feedback);
    const bool stereo = channels_ == 2;
    // The repeats lines, each repeat a little darker than the one before. Mono has one,
    // wet[n] = dark(dry[n − delay] + feedback·wet[n − delay]); stereo bounces between two,
    // the odd repeats on the left and the even ones on the right, fed by the middle of the mix.
    // Only the last `delay` samples of each are ever looked back at, so each is a ring that
    // long: its slot holds what was written one delay ago until the new value replaces it.
    const auto ring = static_cast<std::size_t>(delay);
    std::vector<float> dryRing(ring, 0.0f), nearRing(ring, 0.0f), farRing(stereo ? ring : 0, 0.0f);
    OnePoleFilter darkNear(cutoff), darkFar(cutoff);
    const auto own = static_cast<float>(stereo ? level * std::sqrt(2.0 * ECHO_SIDE_SHARE) : level);
    const auto other = static_cast<float>(level * std::sqrt(2.0 * (1.0 - ECHO_SIDE_SHARE)));
    float* left = data(0);
    float* right = stereo ? data(1) : left;
    std::size_t slot = 0;
    // Runs the lines over [from, to), a chunk at a time: a chunk never reaches back into
    // itself, so each filter takes all of it at once. `mix` adds the repeats in.
    auto run = [&](std::size_t from, std::size_t to, bool mix) {
        constexpr std::size_t CHUNK = 64;
        float nearIn[CHUNK], farIn[CHUNK];
        for (std::size_t n = from; n < to;) {
            const std::size_t m = std::min({CHUNK, to - n, ring - slot});
            float* dry = &dryRing[slot];
            float* near = &nearRing[slot];
            float* far = stereo ? &farRing[slot] : near;
            for (std::size_t i = 0; i < m; ++i) {
                nearIn[i] = dry[i] + fb * far[i];
                farIn[i] = fb * near[i];
            }
            darkNear.lowpass(nearIn, static_cast<int>(m));
            if (stereo) darkFar.lowpass(farIn, static_cast<int>(m));
            for (std::size_t i = 0; i < m; ++i) {
                dry[i] = stereo ? 0.5f * (left[n + i] + right[n + i]) : left[n + i];
                near[i] = nearIn[i];
                if (stereo) far[i] = farIn[i];
            }
            if (mix) {
                for (std::size_t i = 0; i < m; ++i) left[n + i] += own * nearIn[i] + (stereo ? other * farIn[i] : 0.0f);
                if (stereo)
                    for (std::size_t i = 0; i < m; ++i) right[n + i] += other * nearIn[i] + own * farIn[i];
            }
            n += m;
            slot = (slot + m) % ring;
        }
    };
    // A loop first runs over the delays before its end, unheard, so those repeats are already
    // sounding as they come round into its beginning.
    if (circular_) run(static_cast<std::size_t>(std::max<std::int64_t>(0, count - ECHO_WARM_REPEATS * delay)), frames_, false);
    run(0, frames_, true);
}

// The samples scaled by `gain` into 16 bits, through the soft limiter if `limited`. A block of
// frames at a time: scaled, the rare samples past the knee bent, then rounded and interleaved.
Ptr<pf::SoundData> MixBuffer::convert(const std::string& name, double gain, bool limited) const {
    auto sound = std::make_shared<pf::SoundData>();
    sound->name = name;
    sound->sampleRate = SAMPLE_RATE;
    sound->channels = channels_;
    sound->samples.resize(samples_.size());
    constexpr std::size_t BLOCK = 256;
    const auto scale = static_cast<float>(limited ? gain : gain * FULL_SCALE);
    const auto full = static_cast<float>(FULL_SCALE);
    const auto knee = static_cast<float>(LIMIT_KNEE);
    // Clamped to full scale, then rounded half away from zero by adding a signed half.
    auto rounded = [full](float v) {
        const float held = v < -full ? -full : v > full ? full : v;
        return static_cast<std::int16_t>(held + std::copysign(0.5f, held));
    };
    float block[2][BLOCK];
    std::int16_t* out = sound->samples.data();
    for (std::size_t from = 0; from < frames_; from += BLOCK) {
        const std::size_t n = std::min(BLOCK, frames_ - from);
        for (int c = 0; c < channels_; ++c) {
            const float* plane = samples_.data() + static_cast<std::size_t>(c) * frames_ + from;
            float* scaled = block[c];
            for (std::size_t i = 0; i < n; ++i) scaled[i] = plane[i] * scale;
            if (!limited) continue;
            if (countLouder(scaled, n, knee) > 0)
                for (std::size_t i = 0; i < n; ++i)
                    if (std::abs(scaled[i]) > knee) scaled[i] = static_cast<float>(bend(scaled[i]));
            for (std::size_t i = 0; i < n; ++i) scaled[i] *= full;
        }
        if (channels_ == 1) {
            for (std::size_t i = 0; i < n; ++i) out[from + i] = rounded(block[0][i]);
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            out[2 * (from + i)] = rounded(block[0][i]);
            out[2 * (from + i) + 1] = rounded(block[1][i]);
        }
    }
    return sound;
}

Ptr<pf::SoundData> MixBuffer::toSoundData(const std::string& name, double gain) const { return convert(name, gain, false); }

Ptr<pf::SoundData> MixBuffer::toLimitedSoundData(const std::string& name, double gain) const { return convert(name, gain, true); }

std::int64_t MixBuffer::secondsToSamples(double seconds) { return std::llround(seconds * SAMPLE_RATE); }

}  // namespace assets::audio
