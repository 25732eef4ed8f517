#pragma once

namespace assets::audio {

// Attack, decay, sustain and release around a gate: the level rises linearly from zero,
// falls along a curve to the sustain level, holds until the gate closes and then fades along
// a curve to exactly zero, so every note starts and ends in silence. A gate that closes early
// releases from wherever the level has got to. Attack and release never go below
// MIN_EDGE: a sharper edge would click.
class Envelope {
public:
    static constexpr double MIN_EDGE = 0.002;

    Envelope(double attack, double decay, double sustain, double gate, double release);

    double level(double t) const {
        if (t <= 0.0) return 0.0;
        if (t < gate_) return rising(t);
        const double left = 1.0 - (t - gate_) * perRelease_;
        return left > 0.0 ? releaseFrom_ * left * left : 0.0;
    }
    // From the start to the end of the release.
    double length() const { return gate_ + release_; }

private:
    // The level while the gate is open.
    double rising(double t) const {
        if (t < attack_) return t * perAttack_;
        const double left = 1.0 - (t - attack_) * perDecay_;
        return left > 0.0 ? sustain_ + (1.0 - sustain_) * left * left : sustain_;
    }

    double attack_;
    double perAttack_;
    double perDecay_;  // 1 / decay, or a huge number for no decay at all
    double sustain_;
    double gate_;
    double release_;
    double perRelease_;
    double releaseFrom_;
};

}  // namespace assets::audio
