#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

//==============================================================================
/** The panel's background: the floor picture stretched over the whole component. */
class FloorImage : public juce::Component
{
public:
    FloorImage();
    ~FloorImage() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::Image backgroundImage;

    friend struct EditorProbe;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FloorImage)
};
