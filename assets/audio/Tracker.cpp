#include "assets/audio/Tracker.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "assets/audio/DrumHit.h"
#include "assets/audio/Envelope.h"
#include "assets/audio/Pattern.h"
#include "assets/audio/Voice.h"

namespace assets::audio {

namespace {

// A played-once tune rings out and then keeps this much silence.
constexpr double ONCE_SILENCE = 0.1;
// Each echo repeat is this share of the one before, and darker.
constexpr double ECHO_FEEDBACK = 0.35;
constexpr double ECHO_CUTOFF = 2400.0;
// A note that an intro's last bar line cuts short fades over at most this long: a longer fade
// would leave the intro's last moments nearly silent just before its loop comes in.
constexpr double INTRO_END_FADE = 0.1;

// Enough of a tone to tell most apart; equal tones are then told by comparing them whole.
struct ToneHash {
    std::size_t operator()(const Tone& t) const {
        std::size_t h = std::hash<double>()(t.freq);
        for (const double v : {t.gate, t.release, t.gain, t.lowpass, t.freqEnd}) h = h * 1000003u ^ std::hash<double>()(v);
        return h * 31u + static_cast<std::size_t>(t.wave) * 7u + t.seed;
    }
};

std::int64_t stepStart(const Tune& tune, int step) { return std::llround(step * Tracker::stepSamples(tune)); }

}  // namespace

double Tracker::stepSamples(const Tune& tune) { return SAMPLE_RATE * 60.0 / (tune.tempo * tune.stepsPerBeat); }

std::int64_t Tracker::barsLength(const Tune& tune) { return stepStart(tune, tune.bars * tune.stepsPerBar()); }

void Tracker::placeLine(const Tune& tune, const TuneLine& line, std::vector<Placed>& out) {
    const Pattern pattern = Pattern::parse(line.steps, tune.stepsPerBar());
    const int first = line.bar * tune.stepsPerBar();
    for (const Pattern::Event& event : pattern.events()) {
        const std::int64_t start = stepStart(tune, first + event.step);
        if (event.note < 0) {
            for (const DrumHit& hit : drumKit())
                if (hit.symbol == event.drum)
                    out.push_back({.tone = hit.tone, .start = start, .level = line.level, .pan = line.pan});
            continue;
        }
        const Instrument& voice = instrument(line.instrument);
        const std::int64_t length = stepStart(tune, first + event.step + event.length) - start;
        Tone tone = voice.tone;
        tone.freq = Pattern::noteFrequency(event.note);
        tone.gate = voice.legato * static_cast<double>(length) / SAMPLE_RATE;
        out.push_back({.tone = tone, .start = start, .level = line.level, .pan = line.pan});
    }
}

std::vector<Tracker::Placed> Tracker::place(const Tune& tune, std::optional<Role> only) {
    std::vector<Placed> placed;
    for (const TuneLine& line : tune.lines)
        if (!only || roleOf(line.instrument) == *only) placeLine(tune, line, placed);
    return placed;
}

std::int64_t Tracker::endOf(const Placed& placed) {
    const Tone& t = placed.tone;
    return placed.start + MixBuffer::secondsToSamples(Envelope(t.attack, t.decay, t.sustain, t.gate, t.release).length());
}

// Shortens a note so that its release is over by `end`: an intro must stop dead on its bar
// line without cutting a note off mid-sound.
void Tracker::fitInto(Placed& placed, std::int64_t end) {
    if (endOf(placed) <= end) return;
    Tone& tone = placed.tone;
    const double room = std::max(0.0, static_cast<double>(end - placed.start) / SAMPLE_RATE);
    tone.release = std::min({tone.release, INTRO_END_FADE, std::max(room, Envelope::MIN_EDGE)});
    tone.gate = std::max(0.0, room - tone.release);
}

std::int64_t Tracker::lengthOf(const Tune& tune, const std::vector<Placed>& placed) {
    std::int64_t length = barsLength(tune);
    if (tune.kind != TuneKind::Once) return length;
    for (const Placed& p : placed) length = std::max(length, endOf(p));
    return length + MixBuffer::secondsToSamples(ONCE_SILENCE);
}

std::int64_t Tracker::length(const Tune& tune) {
    // Only a played-once tune needs its notes placed: it lasts until its last one rings out.
    return tune.kind == TuneKind::Once ? lengthOf(tune, place(tune, std::nullopt)) : barsLength(tune);
}

Ptr<pf::SoundData> Tracker::outline(const Tune& tune) {
    auto sound = std::make_shared<pf::SoundData>();
    sound->name = tune.name;
    sound->sampleRate = SAMPLE_RATE;
    sound->channels = CHANNELS;
    sound->outlineFrames = static_cast<std::size_t>(length(tune));
    return sound;
}

MixBuffer Tracker::render(const Tune& tune, std::optional<Role> only) {
    std::vector<Placed> placed = place(tune, only);
    const std::int64_t length = lengthOf(tune, placed);
    if (tune.kind == TuneKind::Intro)
        for (Placed& p : placed) fitInto(p, length);
    MixBuffer mix(static_cast<std::size_t>(length), tune.kind == TuneKind::Loop, CHANNELS);
    // Each distinct note is made once and added in wherever it sounds.
    std::unordered_map<Tone, std::vector<Voice::Placement>, ToneHash> places;
    std::vector<const Tone*> order;
    for (const Placed& p : placed) {
        auto [found, fresh] = places.try_emplace(p.tone);
        if (fresh) order.push_back(&found->first);
        found->second.push_back({.start = p.start, .level = p.level, .pan = p.pan});
    }
    for (const Tone* tone : order) Voice::renderAt(*tone, mix, places.at(*tone));
    if (tune.kind == TuneKind::Loop && tune.echoBeats > 0.0)
        mix.addEcho(std::llround(tune.echoBeats * tune.stepsPerBeat * stepSamples(tune)), ECHO_FEEDBACK, tune.echoLevel,
                    ECHO_CUTOFF);
    return mix;
}

// Every track is brought to its own loudness rather than its peak: an intro is levelled to
// its loop's loudness, so the join keeps an even level however sparse the intro is.
Ptr<pf::SoundData> Tracker::makeTrack(const Tune& tune, const Tune* partner) {
    const MixBuffer mix = render(tune);
    const double target = tune.kind == TuneKind::Intro && partner ? partner->loudness : tune.loudness;
    double gain = mix.loudnessGain(target);
    // The limiter takes a little off the loudest tracks: one trial makes up for the energy it
    // took. Only the rare tallest peaks are bent, so the loss is spread like the music itself.
    const double kept = mix.limiterKeeps(gain);
    if (kept > 0.0) gain /= std::sqrt(kept);
    return mix.toLimitedSoundData(tune.name, gain);
}

}  // namespace assets::audio
