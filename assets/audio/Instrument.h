#pragma once

#include "assets/audio/Tone.h"

namespace assets::audio {

enum class InstrumentId {
    Drums,   // plays the drum kit's hits, not notes
    Brass,   // a bright square with a little vibrato: fanfares
    Flute,   // a breathy triangle: stately airs
    Reed,    // a dark, filtered saw: low earthy tunes
    Warble,  // a triangle with a slow, wide vibrato: murky water
    Ghost,   // a trembling sine that swells and fades: hushed halls
    Lava,    // a thin, biting square: urgent riffs
    Pluck,   // a short square pluck: bouncy, staccato tunes
    Lament,  // a soft triangle with a long fade: the last phrase
    RoundBass,
    SoftBass,  // a filtered square
    DeepBass,  // a low, dark square
    MudBass,   // a heavily filtered saw
    PumpBass,  // a punchy saw for driving eighths
    Pad,       // a slow, dark saw holding the chords under a tune
    Choir,     // a breathy triangle swelling in and out: the hushed tracks' chords
};

// What a voice does in the arrangement; the balance between the roles is what the mix is
// judged by (the lead on top, the bass under it, the drums well below both).
enum class Role {
    Lead,
    Bass,
    Pad,
    Drums,
};

// A melodic voice: the tone every note starts from (its pitch and gate come from the note)
// and the share of each note's length that the gate stays open.
struct Instrument {
    InstrumentId id;
    Role role;
    Tone tone;
    double legato = 0.9;
};

// The instrument of that id; Drums and unknown ids give the first melodic one.
const Instrument& instrument(InstrumentId id);
Role roleOf(InstrumentId id);

}  // namespace assets::audio
