#pragma once

#include "editor/AppGUI.h"

#include <juce_audio_processors/juce_audio_processors.h>

class SolvantaReverbAudioProcessor;

//==============================================================================
/**
    The plug-in window. It shows only the main panel; what it decides is the size:
    a start relative to the primary display's height, fixed limits, a fixed ratio.
*/
class SolvantaReverbAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit SolvantaReverbAudioProcessorEditor (SolvantaReverbAudioProcessor& audioProcessor);
    ~SolvantaReverbAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void applyUserAreaHeight (int userAreaHeight);

    AppGUI mainPanel;

    float defaultPanelWidth = 283.5f;
    float defaultPanelHeight = 500.5f;

    // The quotient is taken in float on purpose: the ratio hosts see is this value.
    double panelAspectRatio = (double) (283.5f / 500.5f);

    friend struct EditorProbe;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SolvantaReverbAudioProcessorEditor)
};
