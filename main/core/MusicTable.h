#pragma once
#include <span>

// What a track does when it has played to its end.
enum class TrackEnd {
    Repeat,       // a loop: starts again from its beginning
    RunIntoLoop,  // an intro: its area's loop follows
    Silence,      // plays once
};

struct MusicTrack {
    int id;
    const char* track;  // the asset library's sound symbol
    TrackEnd atEnd;
    const char* loop;  // the loop an intro runs into; nullptr for the others
};

// Every music id in id order.
std::span<const MusicTrack> musicTable();
// The record of a music id, or nullptr for an id outside the table.
const MusicTrack* findMusicTrack(int id);
