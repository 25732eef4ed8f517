#pragma once
#include <functional>

#include "assets/pixel/Accents.h"
#include "platform/Container.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

// The dim "Paused" sheet over the whole device screen while the Back key holds the game.
// It lies above everything and takes every tap, so the tap that resumes reaches nothing else.
class PauseCover : public pf::Container {
public:
    static constexpr std::uint32_t SHADE_RGB = 0x000000;
    static constexpr double SHADE_ALPHA = 0.6;
    static constexpr std::uint32_t TEXT_RGB = assets::pixel::rgbOf(assets::pixel::PARCHMENT);
    static constexpr double TEXT_SIZE = 36;

    // onTap runs when the cover is clicked.
    explicit PauseCover(std::function<void()> onTap);

    // Covers a device screen of that size, the text in its middle.
    void fit(int deviceWidth, int deviceHeight);

    Ptr<pf::Shape> shade;
    Ptr<pf::TextField> label;
};
