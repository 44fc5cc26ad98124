#pragma once

#include <BinaryData.h>

#include <array>

// One embedded PNG: its bytes and their count, as the image cache takes them.
struct EmbeddedPicture
{
    const char* data;
    int size;
};

namespace KnobFilmstrip
{
constexpr int numFrames = 301;

// Frame i shows the knob's pointer at (210 + i) degrees clockwise from straight up.
extern const std::array<EmbeddedPicture, numFrames> frames;
} // namespace KnobFilmstrip
