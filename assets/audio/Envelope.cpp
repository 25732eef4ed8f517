/*
 * Clamps the envelope's settings once and stores the reciprocals, so reading a level needs no
 * division.
 */
#include "assets/audio/Envelope.h"

#include <algorithm>

namespace assets::audio {

// releaseFrom_ has to be initialised last: rising() reads the attack, decay and sustain members.
Envelope::Envelope(double attack, double decay, double sustain, double gate, double release)
    : attack_(std::max(attack, MIN_EDGE)),
      perAttack_(1.0 / attack_),
      perDecay_(1.0 / std::max(decay, 1e-9)),
      sustain_(std::clamp(sustain, 0.0, 1.0)),
      gate_(std::max(gate, 0.0)),
      release_(std::max(release, MIN_EDGE)),
      perRelease_(1.0 / release_),
      releaseFrom_(rising(gate_)) {}

}  // namespace assets::audio
