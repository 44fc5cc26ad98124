/*
 * Takes all filmstrip frames from the shared image cache, picks one when a value is set, and
 * paints that frame stretched over the slider's bounds.
 */
#include "editor/KnobImage.h"

#include <KnobFilmstrip.h>

#include <cmath>

// Keeps the frames array and the filmstrip table the same length, so the constructor's indexing
// stays in bounds.
static_assert (KnobFilmstrip::numFrames == 301);

KnobImage::KnobImage()
{
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = juce::ImageCache::getFromMemory (KnobFilmstrip::frames[i].data, KnobFilmstrip::frames[i].size);
}

void KnobImage::updateImage (float value)
{
    const auto offset = value - minValue;
    const auto range = maxValue - minValue;
    const auto stepScale = frameScale / range;
    // With the 0 to 1 range, 0.5 gives position 150.5 and frame 150, and 1.0 gives 301, clamped to
    // frame 300.
    const auto position = stepScale * offset;

    currentFrame = frames[(size_t) frameIndexFor (position)];
}

int KnobImage::frameIndexFor (float position)
{
    constexpr auto lastFrame = numFrames - 1;

    // NaN and negative positions show the first frame.
    if (std::isnan (position) || position < 0.0f)
        return 0;

    if (position >= (float) lastFrame)
        return lastFrame;

    return (int) position;
}

void KnobImage::drawRotarySlider (juce::Graphics& g, int, int, int width, int height,
                                  float, float, float, juce::Slider&)
{
    if (! currentFrame.isValid())
        return;

    g.drawImage (currentFrame, 0, 0, width, height, 0, 0, currentFrame.getWidth(), currentFrame.getHeight(), false);
}
