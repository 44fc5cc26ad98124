#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

//==============================================================================
/**
    Draws a rotary slider as one frame of the knob filmstrip.

    The frame is chosen by updateImage, not at paint time, so painting is a single
    scaled image draw. Every look shares the decoded frames through the image cache.
*/
class KnobImage : public juce::LookAndFeel_V3
{
public:
    KnobImage();

    void updateImage (float value);

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider& slider) override;

    float minValue = 0.0f;
    float maxValue = 1.0f;

private:
    static constexpr int numFrames = 301;

    static int frameIndexFor (float position);

    float frameScale = 301.0f;
    juce::Image currentFrame;
    std::array<juce::Image, numFrames> frames;

    friend struct EditorProbe;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobImage)
};
