#pragma once

#include "editor/EffectBaseImage.h"
#include "editor/FloorImage.h"
#include "editor/KnobImage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>

class SolvantaReverbAudioProcessor;

//==============================================================================
/**
    The main panel: background, pedal, five filmstrip knobs, the footswitch area
    and the web link, laid out as fixed fractions of the panel's size.

    It writes the processor's settings directly and reads them only when it is
    built (and the switch at each footswitch click), so the processor's atomics
    stay the only store of the settings.
*/
class AppGUI : public juce::Component,
               public juce::Slider::Listener,
               public juce::Button::Listener
{
public:
    explicit AppGUI (SolvantaReverbAudioProcessor& processor);
    ~AppGUI() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void sliderValueChanged (juce::Slider* slider) override;
    void buttonClicked (juce::Button* button) override;

private:
    struct Knob
    {
        juce::Slider& slider;
        KnobImage& look;
        std::atomic<float>& setting;
    };

    std::array<Knob, 5> getKnobs();
    void setUpKnob (const Knob& knob);
    void setUpWebsiteLink();

    SolvantaReverbAudioProcessor& audioProcessor;

    FloorImage floorImage;
    juce::Colour linkColour { 0xff526d82 };

    // Declared before the sliders, so every slider goes before the look it draws with.
    KnobImage roomSizeKnobImage, widthKnobImage, dampingKnobImage, wetLevelKnobImage, dryLevelKnobImage;
    juce::Slider roomSizeKnob, widthKnob, dampingKnob, wetLevelKnob, dryLevelKnob;

    juce::ImageButton onOffButton;
    juce::HyperlinkButton websiteLink;
    juce::String websiteText { "varnel-audio.example" };
    juce::URL websiteURL { "https://varnel-audio.example/" };

    EffectBaseImage effectBaseImage;

    friend struct EditorProbe;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppGUI)
};
