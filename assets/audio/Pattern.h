#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace assets::audio {

// A voice's steps written out as text, one token a step, separated by spaces:
//   C4, F#3, Bb5  a note (letter, sharps or flats, octave; A4 is 440 Hz)
//   -             the note before goes on for another step
//   .             silence
//   k, sh         drum hits (the kit's symbols), several at once
//   |             a bar line: checks that the bar before it holds exactly a bar of steps
class Pattern {
public:
    struct Event {
        int step;
        int length;  // in steps
        int note;    // MIDI note number, or -1 for a drum hit
        char drum;
    };

    static Pattern parse(std::string_view text, int stepsPerBar);

    const std::vector<Event>& events() const { return events_; }
    int steps() const { return steps_; }
    // What was wrong with the text; the steps around a mistake play as silence.
    const std::vector<std::string>& errors() const { return errors_; }

    static double noteFrequency(int note);

private:
    void addToken(std::string_view token, int stepsPerBar);
    void addNote(std::string_view token);
    void addDrums(std::string_view token);
    void hold(std::string_view token);
    void barLine(int stepsPerBar);
    void error(std::string_view token, const char* why);

    std::vector<Event> events_;
    std::vector<std::string> errors_;
    int steps_ = 0;
    int barStart_ = 0;
    bool holding_ = false;  // whether a "-" would lengthen the last note
};

}  // namespace assets::audio
