/*
 * Builds the pedal panel: five rotary sliders, each tied to one of the processor's atomic settings
 * and drawn by its own filmstrip look, a footswitch area that toggles the processor's switch and
 * swaps the pedal picture, and a link. Slider moves are stored straight into the atomics, which
 * the processor compares at its next block. Every resize recomputes the layout from the panel
 * size, truncating each fraction to whole pixels.
 */
#include "editor/AppGUI.h"

#include "processor/SolvantaReverbAudioProcessor.h"

namespace
{
int truncated (double value)
{
    return (int) value;
}

juce::Font linkFont (float height)
{
    return juce::Font (juce::FontOptions ("Arial", height, juce::Font::bold));
}
} // namespace

//==============================================================================
AppGUI::AppGUI (SolvantaReverbAudioProcessor& processor)
    : audioProcessor (processor)
{
    onOffButton.setButtonText ("ON / OFF");
    onOffButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    onOffButton.addListener (this);

    for (const auto& knob : getKnobs())
        setUpKnob (knob);

    setUpWebsiteLink();

    // The pedal picture starts in the switch's current state; a newly built EffectBaseImage would
    // otherwise show the on picture.
    if (audioProcessor.reverbOn.load())
        effectBaseImage.showOnImage();
    else
        effectBaseImage.showOffImage();

    // Children added later draw on top, so this order stacks floor, pedal, knobs, footswitch area
    // and link from back to front.
    addAndMakeVisible (floorImage);
    addAndMakeVisible (effectBaseImage);

    for (const auto& knob : getKnobs())
        addAndMakeVisible (knob.slider);

    addAndMakeVisible (onOffButton);
    addAndMakeVisible (websiteLink);
}

AppGUI::~AppGUI() = default;

// Rebuilt from references on every call, so the pairing of slider, look and setting is written in
// one place; setUpKnob and sliderValueChanged both walk this list.
std::array<AppGUI::Knob, 5> AppGUI::getKnobs()
{
    return { { { roomSizeKnob, roomSizeKnobImage, audioProcessor.targetRoomSize },
               { widthKnob, widthKnobImage, audioProcessor.targetWidth },
               { dampingKnob, dampingKnobImage, audioProcessor.targetDamping },
               { wetLevelKnob, wetLevelKnobImage, audioProcessor.targetWetLevel },
               { dryLevelKnob, dryLevelKnobImage, audioProcessor.targetDryLevel } } };
}

void AppGUI::setUpKnob (const Knob& knob)
{
    knob.slider.setLookAndFeel (&knob.look);
    knob.look.updateImage (knob.setting.load());
    knob.slider.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    knob.slider.setRange (0.0, 1.0, 0.0);

    // Asynchronous, so the listener hears the starting value once the editor is open
    // and writes it back: a restored setting outside 0 to 1 comes back clamped.
    knob.slider.setValue ((double) knob.setting.load(), juce::sendNotificationAsync);
    knob.slider.addListener (this);
    knob.slider.setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void AppGUI::setUpWebsiteLink()
{
    websiteLink.setButtonText (websiteText);
    websiteLink.setURL (websiteURL);
    websiteLink.setFont (linkFont (16.0f), false, juce::Justification::centred);

    // The link has no parent yet, so this is the default look-and-feel: the colour
    // applies to every link that draws with it, and outlives this panel.
    websiteLink.getLookAndFeel().setColour (juce::HyperlinkButton::textColourId, linkColour);
    websiteLink.addListener (this);
}

//==============================================================================
void AppGUI::paint (juce::Graphics&)
{
}

void AppGUI::resized()
{
    // At the default 283 by 500 panel, side is 48, the room-size knob sits at 43,52, the damping
    // knob's x is 141.5 minus 24.055, truncated to 117, and the footswitch area is at 32,290, 220
    // by 135.
    const auto w = (double) getWidth();
    const auto h = (double) getHeight();

    // The float side and its use in knob 3's position decide single pixels at some widths.
    const auto sideF = (float) (w * 0.17);
    const auto side = (int) sideF;

    floorImage.setBounds (0, 0, getWidth(), getHeight());
    effectBaseImage.setBounds (0, 0, getWidth(), getHeight());

    roomSizeKnob.setBounds (truncated (w * 0.155), truncated (h * 0.105), side, side);
    widthKnob.setBounds (truncated (w * 0.155), truncated (h * 0.225), side, side);
    dampingKnob.setBounds (truncated (w * 0.5 - (double) sideF * 0.5), truncated (h * 0.175), side, side);
    wetLevelKnob.setBounds (truncated (w * 0.675), truncated (h * 0.105), side, side);
    dryLevelKnob.setBounds (truncated (w * 0.675), truncated (h * 0.225), side, side);

    onOffButton.setBounds (truncated (w * 0.115), truncated (h * 0.58), truncated (w * 0.78), truncated (h * 0.27));

    websiteLink.setBounds (truncated (w * 0.5 - w * 0.25), truncated (h * 0.95), truncated (w * 0.5), truncated (h * 0.05));
    // The link font follows the height, 12.5 at a height of 500, and replaces the fixed 16 set at
    // construction.
    websiteLink.setFont (linkFont ((float) (h * 0.025)), false, juce::Justification::centred);
}

//==============================================================================
void AppGUI::sliderValueChanged (juce::Slider* slider)
{
    for (const auto& knob : getKnobs())
    {
        if (slider == &knob.slider)
        {
            // This store is how a knob reaches the audio thread.
            knob.setting.store ((float) knob.slider.getValue());
            knob.look.updateImage ((float) knob.slider.getValue());
        }
    }
}

void AppGUI::buttonClicked (juce::Button* button)
{
    // The link opens its own address; only the footswitch area is handled here.
    if (button != &onOffButton)
        return;

    // Reads the switch itself rather than a local flag, so a state restored while the panel is
    // open is toggled from its current value.
    if (audioProcessor.reverbOn.load())
    {
        audioProcessor.reverbOn.store (false);
        effectBaseImage.showOffImage();
    }
    else
    {
        audioProcessor.reverbOn.store (true);
        effectBaseImage.showOnImage();
    }

    // Swapping the pedal picture does not repaint it, so the panel repaints, which redraws the
    // pedal child too.
    repaint();
}
