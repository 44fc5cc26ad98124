#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

//==============================================================================
/**
    The effect pedal, drawn in its on or its off state, scaled into a box that
    leaves a margin around it and centred there.

    Switching states swaps an image handle: no pixels are copied or decoded.
*/
class EffectBaseImage : public juce::Component
{
public:
    EffectBaseImage();
    ~EffectBaseImage() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void showOnImage();
    void showOffImage();

private:
    juce::Rectangle<int> getPedalBox() const;

    float imageScale = 0.9f;
    juce::Image onImage;
    juce::Image offImage;
    juce::Image currentImage;

    friend struct EditorProbe;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectBaseImage)
};
