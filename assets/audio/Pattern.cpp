/*
 * Turns a voice's text into events placed on a running step count. parse splits the text at white
 * space, and addToken sends each token to the method for its kind; notes and drums become events
 * at steps_, while bar lines only check the count. Mistakes are collected in errors_ and parsing
 * goes on, with a bad note, drum or hold still taking its step so that what follows stays in time.
 */
#include "assets/audio/Pattern.h"

#include <cctype>
#include <cmath>

#include "assets/audio/DrumHit.h"

namespace assets::audio {

namespace {

// Semitones above C of the letters A to G.
constexpr int LETTER_SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};

bool isNoteLetter(char c) { return c >= 'A' && c <= 'G'; }

}  // namespace

Pattern Pattern::parse(std::string_view text, int stepsPerBar) {
    Pattern pattern;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        std::size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        if (end > pos) pattern.addToken(text.substr(pos, end - pos), stepsPerBar);
        pos = end;
    }
    // Checks a last bar that has no closing bar line. Text ending in "|" has no steps left over,
    // so that bar isn't checked twice, and empty text gives no error.
    if (pattern.steps_ != pattern.barStart_) pattern.barLine(stepsPerBar);
    return pattern;
}

// Equal temperament around note 69, A4: twelve notes up doubles the frequency, so 81 gives 880 Hz.
double Pattern::noteFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void Pattern::addToken(std::string_view token, int stepsPerBar) {
    // These two return before the step count below: a bar line takes no time, and hold counts its
    // own step.
    if (token == "|") return barLine(stepsPerBar);
    if (token == "-") return hold(token);
    if (token == ".") {
        holding_ = false;
    } else if (isNoteLetter(token[0])) {
        addNote(token);
    } else {
        addDrums(token);
    }
    ++steps_;
}

void Pattern::addNote(std::string_view token) {
    int semitone = LETTER_SEMITONES[token[0] - 'A'];
    std::size_t i = 1;
    for (; i < token.size() && (token[i] == '#' || token[i] == 'b'); ++i) semitone += token[i] == '#' ? 1 : -1;
    // Exactly one digit must be left after the accidentals, so "C" and "C10" are both refused. The
    // length is tested first, which keeps token[i] within the token.
    if (i + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[i]))) {
        holding_ = false;
        return error(token, "is not a note");
    }
    const int octave = token[i] - '0';
    // A4 gives 12 * 5 + 9 = 69 and F#3 gives 12 * 4 + 6 = 54. Accidentals may cross the octave:
    // Cb4 is 59, the same note as B3.
    events_.push_back({.step = steps_, .length = 1, .note = 12 * (octave + 1) + semitone, .drum = 0});
    holding_ = true;
}

void Pattern::addDrums(std::string_view token) {
    holding_ = false;
    // Every symbol is checked before any event is added, so a token with one bad symbol plays none
    // of its drums.
    for (char symbol : token)
        if (!isDrumSymbol(symbol)) return error(token, "holds a symbol that is no drum");
    for (char symbol : token) events_.push_back({.step = steps_, .length = 1, .note = -1, .drum = symbol});
}

void Pattern::hold(std::string_view token) {
    if (holding_) {
        // The last event is the held note, because drums, silence and bad notes all clear
        // holding_. "C4 - -" ends with length 3; a bar line leaves holding_ alone, so a note may
        // run on across it.
        ++events_.back().length;
    } else {
        error(token, "holds no note");
    }
    ++steps_;
}

void Pattern::barLine(int stepsPerBar) {
    const int inBar = steps_ - barStart_;
    if (inBar != stepsPerBar)
        errors_.push_back("bar ending at step " + std::to_string(steps_) + " has " + std::to_string(inBar) + " steps, not " +
                          std::to_string(stepsPerBar));
    // The next bar is counted from here even after a wrong one, so one short bar doesn't make the
    // later ones fail too.
    barStart_ = steps_;
}

// Called before the token's step is counted, so the number reported is the token's own step, from
// 0.
void Pattern::error(std::string_view token, const char* why) {
    errors_.push_back("step " + std::to_string(steps_) + ": '" + std::string(token) + "' " + why);
}

}  // namespace assets::audio
