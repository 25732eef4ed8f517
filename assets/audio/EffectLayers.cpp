/*
 * Holds the game's sound effects as a compile-time table and hands it out through one accessor as
 * a read-only view. Rows of a sound sit together in order of start time, but it is the repeated
 * symbol that ties them into one effect. Where sustain is 0, gate equals attack plus decay, as in
 * 0.001 + 0.035 = 0.036, so changing either time means changing gate too; sustained layers have a
 * longer gate. Each noise layer carries its own seed, different from every other in the table.
 * Designated initializers must follow the order in which the fields are declared.
 */
#include "assets/audio/EffectLayer.h"

namespace assets::audio {

namespace {

// Every sound effect of the game, one tone a line; lines of the same symbol sound together.
// clang-format off
constexpr EffectLayer EFFECT_LAYERS[] = {
    // buttonclickmp3: a soft wooden tick
    {.sound = "buttonclickmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 1250, .freqEnd = 900, .slide = 0.02, .attack = 0.001, .decay = 0.035, .sustain = 0.0, .gate = 0.036, .release = 0.005, .gain = 0.8}},
    {.sound = "buttonclickmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 2900, .attack = 0.001, .decay = 0.012, .sustain = 0.0, .gate = 0.013, .release = 0.004, .gain = 0.25}},
    {.sound = "buttonclickmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.006, .sustain = 0.0, .gate = 0.007, .release = 0.003, .gain = 0.3, .lowpass = 3000, .seed = 3}},
    // windowbuttonmp3: two quick blips stepping up, lighter than the wooden click
    {.sound = "windowbuttonmp3", .at = 0.0, .tone = {.wave = Wave::Triangle, .freq = 660, .attack = 0.002, .decay = 0.03, .sustain = 0.0, .gate = 0.032, .release = 0.008, .gain = 0.7}},
    {.sound = "windowbuttonmp3", .at = 0.055, .tone = {.wave = Wave::Triangle, .freq = 990, .freqEnd = 1100, .attack = 0.002, .decay = 0.06, .sustain = 0.0, .gate = 0.062, .release = 0.012, .gain = 0.8}},
    {.sound = "windowbuttonmp3", .at = 0.055, .tone = {.wave = Wave::Sine, .freq = 1980, .attack = 0.001, .decay = 0.02, .sustain = 0.0, .gate = 0.021, .release = 0.005, .gain = 0.2}},
    // equipmp3: a bright scrape up the metal, then the buckle latching with a ring
    {.sound = "equipmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.02, .decay = 0.08, .sustain = 0.0, .gate = 0.1, .release = 0.01, .gain = 0.5, .lowpass = 3000, .lowpassEnd = 9000, .highpass = 2000, .seed = 5}},
    {.sound = "equipmp3", .at = 0.1, .tone = {.wave = Wave::Square, .duty = 0.4, .freq = 240, .freqEnd = 170, .attack = 0.001, .decay = 0.04, .sustain = 0.0, .gate = 0.041, .release = 0.01, .gain = 0.5, .lowpass = 1800}},
    {.sound = "equipmp3", .at = 0.1, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.012, .sustain = 0.0, .gate = 0.013, .release = 0.004, .gain = 0.4, .lowpass = 6000, .seed = 6}},
    {.sound = "equipmp3", .at = 0.1, .tone = {.wave = Wave::Sine, .freq = 1760, .attack = 0.002, .decay = 0.2, .sustain = 0.0, .gate = 0.202, .release = 0.04, .gain = 0.3, .tremoloRate = 30, .tremoloDepth = 0.3}},
    // unequipmp3: the strap loosening: a soft slide down and a dull drop
    {.sound = "unequipmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.04, .decay = 0.12, .sustain = 0.0, .gate = 0.16, .release = 0.02, .gain = 0.6, .lowpass = 2600, .lowpassEnd = 500, .highpass = 200, .tremoloRate = 25, .tremoloDepth = 0.4, .seed = 9}},
    {.sound = "unequipmp3", .at = 0.15, .tone = {.wave = Wave::Triangle, .freq = 300, .freqEnd = 180, .slide = 0.05, .attack = 0.002, .decay = 0.08, .sustain = 0.0, .gate = 0.082, .release = 0.02, .gain = 0.7}},
    {.sound = "unequipmp3", .at = 0.15, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.002, .decay = 0.03, .sustain = 0.0, .gate = 0.032, .release = 0.01, .gain = 0.3, .lowpass = 900, .seed = 10}},
    // gaingoldmp3: the two-note coin chime
    {.sound = "gaingoldmp3", .at = 0.0, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 987.77, .attack = 0.002, .decay = 0.05, .sustain = 0.5, .gate = 0.07, .release = 0.02, .gain = 0.4, .lowpass = 6000}},
    {.sound = "gaingoldmp3", .at = 0.07, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 1318.51, .attack = 0.002, .decay = 0.25, .sustain = 0.0, .gate = 0.252, .release = 0.05, .gain = 0.4, .lowpass = 6000}},
    {.sound = "gaingoldmp3", .at = 0.07, .tone = {.wave = Wave::Sine, .freq = 2637.02, .attack = 0.002, .decay = 0.18, .sustain = 0.0, .gate = 0.182, .release = 0.04, .gain = 0.15}},
    // trademp3: a till: the drawer sliding out, then a ringing bell chord
    {.sound = "trademp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.01, .decay = 0.08, .sustain = 0.0, .gate = 0.09, .release = 0.01, .gain = 0.5, .lowpass = 1600, .highpass = 300, .tremoloRate = 60, .tremoloDepth = 0.5, .seed = 13}},
    {.sound = "trademp3", .at = 0.09, .tone = {.wave = Wave::Sine, .freq = 140, .freqEnd = 90, .attack = 0.002, .decay = 0.05, .sustain = 0.0, .gate = 0.052, .release = 0.01, .gain = 0.6}},
    {.sound = "trademp3", .at = 0.11, .tone = {.wave = Wave::Sine, .freq = 1567.98, .attack = 0.002, .decay = 0.35, .sustain = 0.0, .gate = 0.352, .release = 0.05, .gain = 0.3, .tremoloRate = 14, .tremoloDepth = 0.3}},
    {.sound = "trademp3", .at = 0.11, .tone = {.wave = Wave::Sine, .freq = 2093.0, .attack = 0.002, .decay = 0.32, .sustain = 0.0, .gate = 0.322, .release = 0.05, .gain = 0.3, .tremoloRate = 14, .tremoloDepth = 0.3}},
    {.sound = "trademp3", .at = 0.11, .tone = {.wave = Wave::Sine, .freq = 2637.02, .attack = 0.002, .decay = 0.28, .sustain = 0.0, .gate = 0.282, .release = 0.05, .gain = 0.25}},
    // stairsmp3: footsteps going down, each a little lower
    {.sound = "stairsmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 190, .freqEnd = 95.0, .slide = 0.05, .attack = 0.002, .decay = 0.06, .sustain = 0.0, .gate = 0.062, .release = 0.01, .gain = 0.7}},
    {.sound = "stairsmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.002, .decay = 0.03, .sustain = 0.0, .gate = 0.032, .release = 0.01, .gain = 0.3, .lowpass = 1500, .seed = 17}},
    {.sound = "stairsmp3", .at = 0.11, .tone = {.wave = Wave::Sine, .freq = 170, .freqEnd = 85.0, .slide = 0.05, .attack = 0.002, .decay = 0.06, .sustain = 0.0, .gate = 0.062, .release = 0.01, .gain = 0.7}},
    {.sound = "stairsmp3", .at = 0.11, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.002, .decay = 0.03, .sustain = 0.0, .gate = 0.032, .release = 0.01, .gain = 0.3, .lowpass = 1500, .seed = 18}},
    {.sound = "stairsmp3", .at = 0.22, .tone = {.wave = Wave::Sine, .freq = 150, .freqEnd = 75.0, .slide = 0.05, .attack = 0.002, .decay = 0.06, .sustain = 0.0, .gate = 0.062, .release = 0.01, .gain = 0.7}},
    {.sound = "stairsmp3", .at = 0.22, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.002, .decay = 0.03, .sustain = 0.0, .gate = 0.032, .release = 0.01, .gain = 0.3, .lowpass = 1500, .seed = 19}},
    {.sound = "stairsmp3", .at = 0.33, .tone = {.wave = Wave::Sine, .freq = 130, .freqEnd = 65.0, .slide = 0.05, .attack = 0.002, .decay = 0.06, .sustain = 0.0, .gate = 0.062, .release = 0.01, .gain = 0.7}},
    {.sound = "stairsmp3", .at = 0.33, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.002, .decay = 0.03, .sustain = 0.0, .gate = 0.032, .release = 0.01, .gain = 0.3, .lowpass = 1500, .seed = 20}},
    // dropontosellwindowmp3: a soft plop on the counter and two coins settling
    {.sound = "dropontosellwindowmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 300, .freqEnd = 190, .slide = 0.04, .attack = 0.002, .decay = 0.05, .sustain = 0.0, .gate = 0.052, .release = 0.01, .gain = 0.6}},
    {.sound = "dropontosellwindowmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.002, .decay = 0.03, .sustain = 0.0, .gate = 0.032, .release = 0.01, .gain = 0.25, .lowpass = 1800, .seed = 21}},
    {.sound = "dropontosellwindowmp3", .at = 0.05, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 1567.98, .attack = 0.002, .decay = 0.1, .sustain = 0.0, .gate = 0.102, .release = 0.02, .gain = 0.4, .lowpass = 6000}},
    {.sound = "dropontosellwindowmp3", .at = 0.12, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 1864.66, .attack = 0.002, .decay = 0.08, .sustain = 0.0, .gate = 0.082, .release = 0.02, .gain = 0.3, .lowpass = 6000}},
    // airstrikemp3: a whoosh: a gust swelling up through the middle of the range and passing away
    {.sound = "airstrikemp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.16, .decay = 0.1, .sustain = 0.0, .gate = 0.26, .release = 0.04, .gain = 0.9, .lowpass = 400, .lowpassEnd = 2400, .highpass = 300, .seed = 25}},
    {.sound = "airstrikemp3", .at = 0.14, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.05, .decay = 0.22, .sustain = 0.0, .gate = 0.27, .release = 0.06, .gain = 0.8, .lowpass = 2400, .lowpassEnd = 500, .highpass = 250, .seed = 27}},
    // earthstrikemp3: the ground cracks, heaves up into a rolling rumble and settles in a patter of stones
    {.sound = "earthstrikemp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.025, .sustain = 0.0, .gate = 0.026, .release = 0.01, .gain = 0.35, .lowpass = 2500, .highpass = 500, .seed = 33}},
    {.sound = "earthstrikemp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.14, .decay = 0.3, .sustain = 0.0, .gate = 0.44, .release = 0.05, .gain = 0.9, .lowpass = 250, .lowpassEnd = 110, .tremoloRate = 11, .tremoloDepth = 0.7, .seed = 31}},
    {.sound = "earthstrikemp3", .at = 0.05, .tone = {.wave = Wave::Sine, .freq = 62, .freqEnd = 34, .slide = 0.3, .attack = 0.09, .decay = 0.25, .sustain = 0.0, .gate = 0.34, .release = 0.05, .gain = 0.8, .tremoloRate = 7, .tremoloDepth = 0.4}},
    {.sound = "earthstrikemp3", .at = 0.22, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.015, .sustain = 0.0, .gate = 0.016, .release = 0.006, .gain = 0.4, .lowpass = 4000, .highpass = 1200, .seed = 34}},
    {.sound = "earthstrikemp3", .at = 0.29, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.015, .sustain = 0.0, .gate = 0.016, .release = 0.006, .gain = 0.35, .lowpass = 4000, .highpass = 1200, .seed = 35}},
    {.sound = "earthstrikemp3", .at = 0.34, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.015, .sustain = 0.0, .gate = 0.016, .release = 0.006, .gain = 0.3, .lowpass = 3500, .highpass = 1200, .seed = 36}},
    {.sound = "earthstrikemp3", .at = 0.41, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.015, .sustain = 0.0, .gate = 0.016, .release = 0.006, .gain = 0.25, .lowpass = 3500, .highpass = 1200, .seed = 37}},
    {.sound = "earthstrikemp3", .at = 0.47, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.015, .sustain = 0.0, .gate = 0.016, .release = 0.006, .gain = 0.2, .lowpass = 3000, .highpass = 1200, .seed = 38}},
    // firestrikemp3: a flickering flame with bright crackles popping all through it
    {.sound = "firestrikemp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.05, .decay = 0.35, .sustain = 0.0, .gate = 0.4, .release = 0.06, .gain = 0.5, .lowpass = 1400, .lowpassEnd = 500, .highpass = 150, .tremoloRate = 17, .tremoloDepth = 0.7, .seed = 39}},
    {.sound = "firestrikemp3", .at = 0.03, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.006, .sustain = 0.0, .gate = 0.007, .release = 0.003, .gain = 0.9, .lowpass = 9000, .highpass = 2500, .seed = 41}},
    {.sound = "firestrikemp3", .at = 0.06, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.004, .sustain = 0.0, .gate = 0.005, .release = 0.003, .gain = 0.7, .lowpass = 9000, .highpass = 2500, .seed = 42}},
    {.sound = "firestrikemp3", .at = 0.1, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.008, .sustain = 0.0, .gate = 0.009, .release = 0.003, .gain = 0.85, .lowpass = 9000, .highpass = 2500, .seed = 43}},
    {.sound = "firestrikemp3", .at = 0.13, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.005, .sustain = 0.0, .gate = 0.006, .release = 0.003, .gain = 0.6, .lowpass = 9000, .highpass = 2500, .seed = 44}},
    {.sound = "firestrikemp3", .at = 0.18, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.007, .sustain = 0.0, .gate = 0.008, .release = 0.003, .gain = 0.8, .lowpass = 9000, .highpass = 2500, .seed = 45}},
    {.sound = "firestrikemp3", .at = 0.215, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.004, .sustain = 0.0, .gate = 0.005, .release = 0.003, .gain = 0.65, .lowpass = 9000, .highpass = 2500, .seed = 46}},
    {.sound = "firestrikemp3", .at = 0.26, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.009, .sustain = 0.0, .gate = 0.01, .release = 0.003, .gain = 0.75, .lowpass = 9000, .highpass = 2500, .seed = 47}},
    {.sound = "firestrikemp3", .at = 0.3, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.005, .sustain = 0.0, .gate = 0.006, .release = 0.003, .gain = 0.55, .lowpass = 9000, .highpass = 2500, .seed = 48}},
    {.sound = "firestrikemp3", .at = 0.355, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.006, .sustain = 0.0, .gate = 0.007, .release = 0.003, .gain = 0.6, .lowpass = 9000, .highpass = 2500, .seed = 49}},
    {.sound = "firestrikemp3", .at = 0.42, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.004, .sustain = 0.0, .gate = 0.005, .release = 0.003, .gain = 0.45, .lowpass = 9000, .highpass = 2500, .seed = 50}},
    // waterstrikemp3: a low splash and a few rising bubbles
    {.sound = "waterstrikemp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.005, .decay = 0.2, .sustain = 0.0, .gate = 0.205, .release = 0.04, .gain = 0.8, .lowpass = 3500, .lowpassEnd = 500, .highpass = 250, .seed = 51}},
    {.sound = "waterstrikemp3", .at = 0.1, .tone = {.wave = Wave::Sine, .freq = 500, .freqEnd = 1100, .attack = 0.002, .decay = 0.06, .sustain = 0.0, .gate = 0.062, .release = 0.01, .gain = 0.5}},
    {.sound = "waterstrikemp3", .at = 0.17, .tone = {.wave = Wave::Sine, .freq = 700, .freqEnd = 1400, .attack = 0.002, .decay = 0.06, .sustain = 0.0, .gate = 0.062, .release = 0.01, .gain = 0.45}},
    {.sound = "waterstrikemp3", .at = 0.25, .tone = {.wave = Wave::Sine, .freq = 600, .freqEnd = 1250, .attack = 0.002, .decay = 0.06, .sustain = 0.0, .gate = 0.062, .release = 0.01, .gain = 0.4}},
    {.sound = "waterstrikemp3", .at = 0.31, .tone = {.wave = Wave::Sine, .freq = 850, .freqEnd = 1600, .attack = 0.002, .decay = 0.05, .sustain = 0.0, .gate = 0.052, .release = 0.01, .gain = 0.3}},
    // arrowclickmp3: a crisp double click
    {.sound = "arrowclickmp3", .at = 0.0, .tone = {.wave = Wave::Square, .freq = 2200, .attack = 0.001, .decay = 0.012, .sustain = 0.0, .gate = 0.013, .release = 0.004, .gain = 0.5, .lowpass = 8000}},
    {.sound = "arrowclickmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 3300, .attack = 0.001, .decay = 0.008, .sustain = 0.0, .gate = 0.009, .release = 0.004, .gain = 0.3}},
    {.sound = "arrowclickmp3", .at = 0.035, .tone = {.wave = Wave::Square, .freq = 2600, .attack = 0.001, .decay = 0.01, .sustain = 0.0, .gate = 0.011, .release = 0.004, .gain = 0.35, .lowpass = 8000}},
    // chestopenmp3: a creaking lid, then the thunk of it falling open
    {.sound = "chestopenmp3", .at = 0.0, .tone = {.wave = Wave::Saw, .freq = 140, .freqEnd = 230, .attack = 0.03, .decay = 0.05, .sustain = 0.8, .gate = 0.3, .release = 0.04, .gain = 0.7, .lowpass = 1400, .highpass = 150, .vibratoRate = 7, .vibratoDepth = 0.5, .tremoloRate = 28, .tremoloDepth = 0.8}},
    {.sound = "chestopenmp3", .at = 0.33, .tone = {.wave = Wave::Sine, .freq = 120, .freqEnd = 55, .slide = 0.08, .attack = 0.002, .decay = 0.15, .sustain = 0.0, .gate = 0.152, .release = 0.02, .gain = 1.0}},
    {.sound = "chestopenmp3", .at = 0.33, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.002, .decay = 0.06, .sustain = 0.0, .gate = 0.062, .release = 0.01, .gain = 0.5, .lowpass = 900, .seed = 61}},
    {.sound = "chestopenmp3", .at = 0.33, .tone = {.wave = Wave::Triangle, .freq = 260, .attack = 0.002, .decay = 0.05, .sustain = 0.0, .gate = 0.052, .release = 0.01, .gain = 0.3}},
    // enemyexplosionmp3: a deep boom at once, its rumble darkening over a falling tone
    {.sound = "enemyexplosionmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 4000, .freqEnd = 150, .attack = 0.002, .decay = 0.5, .sustain = 0.0, .gate = 0.502, .release = 0.06, .gain = 0.8, .lowpass = 3000, .lowpassEnd = 250, .seed = 71}},
    {.sound = "enemyexplosionmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 90, .freqEnd = 30, .attack = 0.002, .decay = 0.5, .sustain = 0.0, .gate = 0.502, .release = 0.06, .gain = 1.0}},
    {.sound = "enemyexplosionmp3", .at = 0.0, .tone = {.wave = Wave::Square, .freq = 300, .freqEnd = 40, .attack = 0.002, .decay = 0.35, .sustain = 0.0, .gate = 0.352, .release = 0.05, .gain = 0.3, .lowpass = 1200}},
    // openbagmp3: cloth rustling open, then a few coins
    {.sound = "openbagmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.01, .decay = 0.12, .sustain = 0.0, .gate = 0.13, .release = 0.01, .gain = 0.5, .lowpass = 5000, .highpass = 1200, .tremoloRate = 40, .tremoloDepth = 0.6, .seed = 81}},
    {.sound = "openbagmp3", .at = 0.08, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 2093.0, .attack = 0.002, .decay = 0.05, .sustain = 0.0, .gate = 0.052, .release = 0.01, .gain = 0.3, .lowpass = 7000}},
    {.sound = "openbagmp3", .at = 0.13, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 2637.02, .attack = 0.002, .decay = 0.05, .sustain = 0.0, .gate = 0.052, .release = 0.01, .gain = 0.3, .lowpass = 7000}},
    {.sound = "openbagmp3", .at = 0.18, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 2349.32, .attack = 0.002, .decay = 0.08, .sustain = 0.0, .gate = 0.082, .release = 0.02, .gain = 0.3, .lowpass = 7000}},
    // showwindowmp3: a paper rustle sweeping up
    {.sound = "showwindowmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.06, .decay = 0.12, .sustain = 0.0, .gate = 0.18, .release = 0.03, .gain = 0.9, .lowpass = 2000, .lowpassEnd = 8000, .highpass = 1200, .tremoloRate = 45, .tremoloDepth = 0.7, .seed = 91}},
    {.sound = "showwindowmp3", .at = 0.04, .tone = {.wave = Wave::Noise, .freq = 9000, .attack = 0.03, .decay = 0.1, .sustain = 0.0, .gate = 0.13, .release = 0.02, .gain = 0.3, .lowpass = 6000, .highpass = 2500, .seed = 93}},
    // snapbackmp3: a springy return and a tick as it lands
    {.sound = "snapbackmp3", .at = 0.0, .tone = {.wave = Wave::Triangle, .freq = 900, .freqEnd = 350, .slide = 0.12, .attack = 0.003, .decay = 0.15, .sustain = 0.0, .gate = 0.153, .release = 0.01, .gain = 0.7, .vibratoRate = 18, .vibratoDepth = 1.0}},
    {.sound = "snapbackmp3", .at = 0.13, .tone = {.wave = Wave::Sine, .freq = 1300, .attack = 0.001, .decay = 0.015, .sustain = 0.0, .gate = 0.016, .release = 0.005, .gain = 0.4}},
    // swaptabmp3: a soft page flick
    {.sound = "swaptabmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.012, .decay = 0.05, .sustain = 0.0, .gate = 0.062, .release = 0.012, .gain = 0.45, .lowpass = 3200, .lowpassEnd = 1400, .highpass = 700, .seed = 97}},
    {.sound = "swaptabmp3", .at = 0.05, .tone = {.wave = Wave::Triangle, .freq = 1200, .attack = 0.002, .decay = 0.02, .sustain = 0.0, .gate = 0.022, .release = 0.006, .gain = 0.4}},
    // swordmp3: a quick swish through the air and a short, bright glint of steel
    {.sound = "swordmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.03, .decay = 0.09, .sustain = 0.0, .gate = 0.12, .release = 0.015, .gain = 0.8, .lowpass = 900, .lowpassEnd = 5500, .highpass = 600, .seed = 101}},
    {.sound = "swordmp3", .at = 0.09, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.01, .sustain = 0.0, .gate = 0.011, .release = 0.004, .gain = 0.3, .lowpass = 9000, .highpass = 3000, .seed = 102}},
    {.sound = "swordmp3", .at = 0.09, .tone = {.wave = Wave::Sine, .freq = 2640, .attack = 0.002, .decay = 0.09, .sustain = 0.0, .gate = 0.092, .release = 0.02, .gain = 0.16, .tremoloRate = 22, .tremoloDepth = 0.3}},
    {.sound = "swordmp3", .at = 0.09, .tone = {.wave = Wave::Sine, .freq = 3960, .attack = 0.002, .decay = 0.05, .sustain = 0.0, .gate = 0.052, .release = 0.015, .gain = 0.08}},
    // wingsmp3: a flapping sweep rising three octaves
    {.sound = "wingsmp3", .at = 0.0, .tone = {.wave = Wave::Triangle, .freq = 220, .freqEnd = 1760, .attack = 0.1, .decay = 0.1, .sustain = 0.8, .gate = 0.75, .release = 0.15, .gain = 0.6, .tremoloRate = 9, .tremoloDepth = 0.6}},
    {.sound = "wingsmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.1, .decay = 0.1, .sustain = 0.8, .gate = 0.75, .release = 0.15, .gain = 0.5, .lowpass = 800, .lowpassEnd = 5000, .highpass = 300, .tremoloRate = 9, .tremoloDepth = 0.8, .seed = 103}},
    {.sound = "wingsmp3", .at = 0.6, .tone = {.wave = Wave::Sine, .freq = 1760, .freqEnd = 3520, .attack = 0.002, .decay = 0.25, .sustain = 0.0, .gate = 0.252, .release = 0.05, .gain = 0.2}},
    // statgemmp3: a rising sparkle
    {.sound = "statgemmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 1046.5, .attack = 0.002, .decay = 0.12, .sustain = 0.0, .gate = 0.122, .release = 0.03, .gain = 0.5}},
    {.sound = "statgemmp3", .at = 0.05, .tone = {.wave = Wave::Sine, .freq = 1318.51, .attack = 0.002, .decay = 0.12, .sustain = 0.0, .gate = 0.122, .release = 0.03, .gain = 0.5}},
    {.sound = "statgemmp3", .at = 0.1, .tone = {.wave = Wave::Sine, .freq = 1567.98, .attack = 0.002, .decay = 0.12, .sustain = 0.0, .gate = 0.122, .release = 0.03, .gain = 0.5}},
    {.sound = "statgemmp3", .at = 0.15, .tone = {.wave = Wave::Sine, .freq = 2093.0, .attack = 0.002, .decay = 0.12, .sustain = 0.0, .gate = 0.122, .release = 0.03, .gain = 0.5}},
    {.sound = "statgemmp3", .at = 0.2, .tone = {.wave = Wave::Sine, .freq = 2637.02, .attack = 0.002, .decay = 0.12, .sustain = 0.0, .gate = 0.122, .release = 0.03, .gain = 0.5}},
    {.sound = "statgemmp3", .at = 0.2, .tone = {.wave = Wave::Triangle, .freq = 2093.0, .attack = 0.01, .decay = 0.15, .sustain = 0.0, .gate = 0.16, .release = 0.03, .gain = 0.2, .vibratoRate = 12, .vibratoDepth = 0.3}},
    // ArtifactJinglemp3: a quick run of bells up two octaves into a shimmering chord
    {.sound = "ArtifactJinglemp3", .at = 0.000, .tone = {.wave = Wave::Sine, .freq = 783.99, .attack = 0.002, .decay = 0.25, .sustain = 0.0, .gate = 0.252, .release = 0.05, .gain = 0.35}},
    {.sound = "ArtifactJinglemp3", .at = 0.045, .tone = {.wave = Wave::Sine, .freq = 987.77, .attack = 0.002, .decay = 0.25, .sustain = 0.0, .gate = 0.252, .release = 0.05, .gain = 0.35}},
    {.sound = "ArtifactJinglemp3", .at = 0.090, .tone = {.wave = Wave::Sine, .freq = 1174.66, .attack = 0.002, .decay = 0.25, .sustain = 0.0, .gate = 0.252, .release = 0.05, .gain = 0.35}},
    {.sound = "ArtifactJinglemp3", .at = 0.135, .tone = {.wave = Wave::Sine, .freq = 1567.98, .attack = 0.002, .decay = 0.25, .sustain = 0.0, .gate = 0.252, .release = 0.05, .gain = 0.35}},
    {.sound = "ArtifactJinglemp3", .at = 0.180, .tone = {.wave = Wave::Sine, .freq = 1975.53, .attack = 0.002, .decay = 0.25, .sustain = 0.0, .gate = 0.252, .release = 0.05, .gain = 0.35}},
    {.sound = "ArtifactJinglemp3", .at = 0.225, .tone = {.wave = Wave::Sine, .freq = 2349.32, .attack = 0.002, .decay = 0.25, .sustain = 0.0, .gate = 0.252, .release = 0.05, .gain = 0.35}},
    {.sound = "ArtifactJinglemp3", .at = 0.270, .tone = {.wave = Wave::Sine, .freq = 3135.96, .attack = 0.002, .decay = 0.25, .sustain = 0.0, .gate = 0.252, .release = 0.05, .gain = 0.35}},
    {.sound = "ArtifactJinglemp3", .at = 0.32, .tone = {.wave = Wave::Triangle, .freq = 1567.98, .attack = 0.05, .decay = 0.2, .sustain = 0.6, .gate = 0.5, .release = 0.3, .gain = 0.3, .tremoloRate = 9, .tremoloDepth = 0.6}},
    {.sound = "ArtifactJinglemp3", .at = 0.32, .tone = {.wave = Wave::Triangle, .freq = 1975.53, .attack = 0.05, .decay = 0.2, .sustain = 0.6, .gate = 0.5, .release = 0.3, .gain = 0.25, .tremoloRate = 9, .tremoloDepth = 0.6}},
    {.sound = "ArtifactJinglemp3", .at = 0.32, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.05, .decay = 0.4, .sustain = 0.0, .gate = 0.45, .release = 0.1, .gain = 0.12, .highpass = 7000, .tremoloRate = 17, .tremoloDepth = 0.8, .seed = 107}},
    // medalgainedmp3: a brass fanfare: up the C major chord to a held top C
    {.sound = "medalgainedmp3", .at = 0.0, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 523.25, .attack = 0.008, .decay = 0.08, .sustain = 0.6, .gate = 0.1, .release = 0.03, .gain = 0.4, .lowpass = 4000}},
    {.sound = "medalgainedmp3", .at = 0.12, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 659.26, .attack = 0.008, .decay = 0.08, .sustain = 0.6, .gate = 0.1, .release = 0.03, .gain = 0.4, .lowpass = 4000}},
    {.sound = "medalgainedmp3", .at = 0.24, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 783.99, .attack = 0.008, .decay = 0.08, .sustain = 0.6, .gate = 0.1, .release = 0.03, .gain = 0.4, .lowpass = 4000}},
    {.sound = "medalgainedmp3", .at = 0.36, .tone = {.wave = Wave::Square, .duty = 0.25, .freq = 1046.5, .attack = 0.01, .decay = 0.15, .sustain = 0.7, .gate = 0.5, .release = 0.2, .gain = 0.4, .lowpass = 4000, .vibratoRate = 5.5, .vibratoDepth = 0.15}},
    {.sound = "medalgainedmp3", .at = 0.36, .tone = {.wave = Wave::Triangle, .freq = 659.26, .attack = 0.01, .decay = 0.15, .sustain = 0.7, .gate = 0.5, .release = 0.2, .gain = 0.35}},
    {.sound = "medalgainedmp3", .at = 0.36, .tone = {.wave = Wave::Triangle, .freq = 783.99, .attack = 0.01, .decay = 0.15, .sustain = 0.7, .gate = 0.5, .release = 0.2, .gain = 0.35}},
    {.sound = "medalgainedmp3", .at = 0.36, .tone = {.wave = Wave::Triangle, .freq = 130.81, .attack = 0.01, .decay = 0.15, .sustain = 0.7, .gate = 0.5, .release = 0.2, .gain = 0.6}},
    {.sound = "medalgainedmp3", .at = 0.36, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.003, .decay = 0.4, .sustain = 0.0, .gate = 0.403, .release = 0.05, .gain = 0.2, .highpass = 5000, .seed = 111}},
    // healmp3: a soft shimmer gliding up an octave
    {.sound = "healmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 523.25, .freqEnd = 1046.5, .attack = 0.1, .decay = 0.1, .sustain = 0.8, .gate = 0.45, .release = 0.2, .gain = 0.5, .vibratoRate = 6, .vibratoDepth = 0.3}},
    {.sound = "healmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 659.26, .freqEnd = 1318.51, .attack = 0.1, .decay = 0.1, .sustain = 0.8, .gate = 0.45, .release = 0.2, .gain = 0.35, .vibratoRate = 6, .vibratoDepth = 0.3}},
    {.sound = "healmp3", .at = 0.2, .tone = {.wave = Wave::Sine, .freq = 2093.0, .attack = 0.002, .decay = 0.12, .sustain = 0.0, .gate = 0.122, .release = 0.03, .gain = 0.15}},
    {.sound = "healmp3", .at = 0.3, .tone = {.wave = Wave::Sine, .freq = 2637.02, .attack = 0.002, .decay = 0.12, .sustain = 0.0, .gate = 0.122, .release = 0.03, .gain = 0.15}},
    {.sound = "healmp3", .at = 0.4, .tone = {.wave = Wave::Sine, .freq = 3135.96, .attack = 0.002, .decay = 0.12, .sustain = 0.0, .gate = 0.122, .release = 0.03, .gain = 0.15}},
    // bitemp3: two crunching snaps of a jaw
    {.sound = "bitemp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.002, .decay = 0.075, .sustain = 0.0, .gate = 0.077, .release = 0.01, .gain = 0.7, .lowpass = 2500, .highpass = 300, .seed = 121}},
    {.sound = "bitemp3", .at = 0.0, .tone = {.wave = Wave::Square, .duty = 0.4, .freq = 160, .freqEnd = 90, .attack = 0.002, .decay = 0.05, .sustain = 0.0, .gate = 0.052, .release = 0.01, .gain = 0.5, .lowpass = 1200}},
    {.sound = "bitemp3", .at = 0.09, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.002, .decay = 0.075, .sustain = 0.0, .gate = 0.077, .release = 0.01, .gain = 0.7, .lowpass = 2500, .highpass = 300, .seed = 123}},
    {.sound = "bitemp3", .at = 0.09, .tone = {.wave = Wave::Square, .duty = 0.4, .freq = 130, .freqEnd = 70, .attack = 0.002, .decay = 0.05, .sustain = 0.0, .gate = 0.052, .release = 0.01, .gain = 0.5, .lowpass = 1200}},
    // enemyswordmp3: a clanging blade
    {.sound = "enemyswordmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.05, .sustain = 0.0, .gate = 0.051, .release = 0.01, .gain = 0.6, .lowpass = 9000, .highpass = 2000, .seed = 131}},
    {.sound = "enemyswordmp3", .at = 0.0, .tone = {.wave = Wave::Square, .freq = 1750, .freqEnd = 1700, .attack = 0.002, .decay = 0.25, .sustain = 0.0, .gate = 0.252, .release = 0.03, .gain = 0.25, .lowpass = 7000}},
    {.sound = "enemyswordmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 2630, .attack = 0.002, .decay = 0.22, .sustain = 0.0, .gate = 0.222, .release = 0.03, .gain = 0.25}},
    {.sound = "enemyswordmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 4150, .attack = 0.002, .decay = 0.15, .sustain = 0.0, .gate = 0.152, .release = 0.03, .gain = 0.15}},
    // enemyclubmp3: a heavy, woody knock and its rebound
    {.sound = "enemyclubmp3", .at = 0.0, .tone = {.wave = Wave::Triangle, .freq = 210, .freqEnd = 120, .slide = 0.06, .attack = 0.001, .decay = 0.1, .sustain = 0.0, .gate = 0.101, .release = 0.015, .gain = 1.0}},
    {.sound = "enemyclubmp3", .at = 0.0, .tone = {.wave = Wave::Sine, .freq = 120, .freqEnd = 80, .attack = 0.002, .decay = 0.08, .sustain = 0.0, .gate = 0.082, .release = 0.015, .gain = 0.6}},
    {.sound = "enemyclubmp3", .at = 0.0, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.04, .sustain = 0.0, .gate = 0.041, .release = 0.01, .gain = 0.6, .lowpass = 2200, .highpass = 400, .seed = 141}},
    {.sound = "enemyclubmp3", .at = 0.0, .tone = {.wave = Wave::Square, .duty = 0.3, .freq = 520, .freqEnd = 420, .attack = 0.001, .decay = 0.03, .sustain = 0.0, .gate = 0.031, .release = 0.008, .gain = 0.3, .lowpass = 2500}},
    {.sound = "enemyclubmp3", .at = 0.11, .tone = {.wave = Wave::Triangle, .freq = 180, .freqEnd = 110, .slide = 0.04, .attack = 0.001, .decay = 0.05, .sustain = 0.0, .gate = 0.051, .release = 0.01, .gain = 0.45}},
    {.sound = "enemyclubmp3", .at = 0.11, .tone = {.wave = Wave::Noise, .freq = 0, .attack = 0.001, .decay = 0.02, .sustain = 0.0, .gate = 0.021, .release = 0.006, .gain = 0.3, .lowpass = 2000, .highpass = 400, .seed = 142}},
};
// clang-format on

}  // namespace

// The array converts to a span that takes its length from the type, so a row added to the table is
// counted with no other edit. Nothing is copied or allocated, and since the table has static
// storage the view and its symbol pointers stay valid for the whole run. The span covers all
// sounds at once, so a caller has to pick out the rows of one symbol: "bitemp3" gives four, two at
// 0.0 and two at 0.09, and an unknown symbol gives none. Compare symbols by their text, because ==
// on const char* compares addresses, and equal literals need not share one.
std::span<const EffectLayer> effectLayers() { return EFFECT_LAYERS; }

}  // namespace assets::audio
