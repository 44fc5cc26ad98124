/*
 * Sizes the plug-in window and fills it with the main panel. The starting size comes from the
 * primary display when that display is tall enough, and the host may then resize only within fixed
 * limits at a fixed ratio.
 */
#include "editor/SolvantaReverbAudioProcessorEditor.h"

#include "processor/SolvantaReverbAudioProcessor.h"

SolvantaReverbAudioProcessorEditor::SolvantaReverbAudioProcessorEditor (SolvantaReverbAudioProcessor& audioProcessor)
    : AudioProcessorEditor (audioProcessor),
      mainPanel (audioProcessor)
{
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        applyUserAreaHeight (display->userArea.getHeight());

    addAndMakeVisible (mainPanel);

    // With the ratio at about 0.5664, the limits run from 200 by 353 to 1200 by 2118.
    setResizeLimits (200, (int) (200.0 / panelAspectRatio), 1200, (int) (1200.0 / panelAspectRatio));
    getConstrainer()->setFixedAspectRatio (panelAspectRatio);

    // Set directly, not through the constrainer: small and very large displays
    // open outside the limits, which apply only to what the host proposes later.
    setSize ((int) defaultPanelWidth, (int) defaultPanelHeight);
}

SolvantaReverbAudioProcessorEditor::~SolvantaReverbAudioProcessorEditor()
{
}

void SolvantaReverbAudioProcessorEditor::applyUserAreaHeight (int userAreaHeight)
{
    // A 1000-pixel user area gives 650 and a 368 by 650 window; 400 gives 260, which is not above
    // 300, so 283 by 500 stays.
    const auto candidateHeight = (float) ((double) (float) userAreaHeight * 0.65);

    if (candidateHeight > 300.0f)
    {
        defaultPanelHeight = candidateHeight;
        defaultPanelWidth = (float) ((double) candidateHeight * panelAspectRatio);
    }
}

void SolvantaReverbAudioProcessorEditor::paint (juce::Graphics&)
{
}

void SolvantaReverbAudioProcessorEditor::resized()
{
    mainPanel.setBounds (0, 0, getWidth(), getHeight());
}
