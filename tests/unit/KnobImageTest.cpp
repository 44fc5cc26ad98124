/*
 * Checks how KnobImage turns a value into one of the 301 filmstrip frames, where it draws that
 * frame, what it does without a usable frame, and that instances share one decoded set of frames.
 * EditorProbe reaches the chosen index and the stored frames.
 */
#include "helpers/EditorProbe.h"
#include "helpers/Rendering.h"

#include <gtest/gtest.h>

#include <limits>

using namespace testhelpers;

namespace
{
// The slider and its arguments stay fixed; the tests change what is drawn only through
// updateImage.
void drawKnob (KnobImage& look, juce::Graphics& g, int x, int y, int width, int height)
{
    juce::Slider slider;
    look.drawRotarySlider (g, x, y, width, height, 0.5f, 0.0f, 1.0f, slider);
}
} // namespace

TEST (KnobImage, PicksTheFrameForEachValue)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();

    // The rows agree with frame = value * 301 rounded down and clamped to 0..300: 0.25 gives
    // 75.25, so 75, and 0.997 gives 300.1, so 300. Values below 0, above 1, infinite or NaN land
    // on the first or last frame.
    const std::pair<float, int> cases[] = {
        { 0.0f, 0 }, { 0.25f, 75 }, { 0.5f, 150 }, { 0.996f, 299 }, { 0.997f, 300 }, { 1.0f, 300 },
        { -0.001f, 0 }, { -5.0f, 0 }, { -infinity, 0 },
        { 2.0f, 300 }, { 1.0e7f, 300 }, { infinity, 300 },
        { std::numeric_limits<float>::quiet_NaN(), 0 },
    };

    KnobImage look;

    for (const auto& [value, frame] : cases)
    {
        look.updateImage (value);
        EXPECT_EQ (EditorProbe::currentFrameIndexOf (look), frame) << value;
    }

    // Both values fall within frame 150's span, from 150/301 up to 151/301.
    look.updateImage (0.4985f);
    const auto first = EditorProbe::currentFrameIndexOf (look);
    look.updateImage (0.5015f);
    EXPECT_EQ (EditorProbe::currentFrameIndexOf (look), first);
}

TEST (KnobImage, DrawsTheFrameOverTheWholeAreaFromTheOrigin)
{
    KnobImage look;
    look.updateImage (0.5f);

    // The same bounds are expected for both origins, so the frame lands at 0,0 whatever x and y
    // are passed.
    for (const auto& origin : { juce::Point<int> { 0, 0 }, { 20, 30 } })
    {
        const auto image = render (100, 100, [&] (juce::Graphics& g) { drawKnob (look, g, origin.x, origin.y, 48, 48); });
        const auto visible = visibleBounds (image);

        // The rim's teeth touch the frame's edges, so the knob spans the whole 48 by 48 area.
        EXPECT_LE (visible.getX(), 1) << origin.toString();
        EXPECT_LE (visible.getY(), 1) << origin.toString();
        EXPECT_GE (visible.getRight(), 47) << origin.toString();
        EXPECT_GE (visible.getBottom(), 47) << origin.toString();
        EXPECT_LE (visible.getRight(), 48) << origin.toString();
        EXPECT_LE (visible.getBottom(), 48) << origin.toString();
    }
}

TEST (KnobImage, DrawsNothingUntilAValidFrameIsChosen)
{
    KnobImage look;
    const auto draw = [&] { return visibleBounds (render (48, 48, [&] (juce::Graphics& g) { drawKnob (look, g, 0, 0, 48, 48); })); };

    EXPECT_TRUE (draw().isEmpty()) << "before the first updateImage";

    // Blanks frame 150, the one 0.5 selects, so the draw meets an invalid image.
    EditorProbe::frameOf (look, 150) = juce::Image();
    look.updateImage (0.5f);
    EXPECT_TRUE (draw().isEmpty()) << "a damaged frame";

    look.updateImage (0.6f);
    EXPECT_FALSE (draw().isEmpty()) << "another frame draws again";
}

TEST (KnobImage, LooksBuiltOneAfterAnotherShareOneDecodedFilmstrip)
{
    KnobImage looks[5];

    for (auto frame = 0; frame < 301; ++frame)
    {
        const auto pixels = EditorProbe::frameOf (looks[0], frame).getPixelData();
        ASSERT_NE (pixels, nullptr) << frame;

        // Each instance must hold the first one's pixel data pointer, so no frame was decoded
        // twice.
        for (auto& look : looks)
            ASSERT_EQ (EditorProbe::frameOf (look, frame).getPixelData(), pixels) << frame;
    }
}
