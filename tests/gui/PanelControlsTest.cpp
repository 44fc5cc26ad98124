/*
 * Drives the panel directly, with no editor window, and checks what its controls do to the
 * processor. The five knobs write the five target settings and pick filmstrip frames, and the
 * footswitch flips reverbOn and the pedal picture. A state restore while the panel is open leaves
 * the controls where they are, and the link hands its address to the desktop launcher without
 * changing the saved state. pumpMessages runs the message loop so that queued clicks and updates
 * take effect before each check.
 */
#include "helpers/EditorProbe.h"
#include "helpers/MessagePump.h"

#include "processor/SolvantaReverbAudioProcessor.h"

#include <gtest/gtest.h>

#include <cstdlib>

using testhelpers::pumpMessages;
using testhelpers::pumpMessagesUntil;

namespace
{
// Knob index 0 to 4 maps to room size, width, damping, wet level and dry level. Callers pass only
// 0 to 4.
std::atomic<float>& settingOf (SolvantaReverbAudioProcessor& p, int knob)
{
    std::atomic<float>* settings[] = { &p.targetRoomSize, &p.targetWidth, &p.targetDamping, &p.targetWetLevel, &p.targetDryLevel };
    return *settings[knob];
}

// Counts value-change callbacks, so a test can tell whether the panel pushes a value back to a
// knob after it opens.
struct ListenerCount : juce::Slider::Listener
{
    void sliderValueChanged (juce::Slider*) override { ++calls; }
    int calls = 0;
};

void click (juce::Button& button)
{
    // triggerClick delivers the click through the message queue, so the pump is what makes it
    // reach the button's handlers.
    button.triggerClick();
    pumpMessages (20);
}

// A stand-in for the desktop's browser launcher: records what it is asked to open.
class StandInBrowser
{
public:
    // Writes a shell script named xdg-open into a new temporary folder. The script appends each
    // argument as a line to opened.txt. The folder is then put first on PATH, so a lookup of the
    // launcher by name finds this script.
    StandInBrowser()
    {
        folder.createDirectory();
        const auto launcher = folder.getChildFile ("xdg-open");
        launcher.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record.getFullPathName() + "'\n", false, false, "\n");
        launcher.setExecutePermission (true);

        setenv ("PATH", (folder.getFullPathName() + ":" + previousPath).toRawUTF8(), 1);
    }

    ~StandInBrowser()
    {
        // PATH is put back before the folder is deleted, so no later lookup points into a removed
        // folder.
        setenv ("PATH", previousPath.toRawUTF8(), 1);
        folder.deleteRecursively();
    }

    juce::String opened() const { return record.loadFileAsString().trim(); }

private:
    // Declaration order matters here. record needs folder, and previousPath is read before the
    // constructor body changes PATH.
    juce::File folder { juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("stand-in-browser", {}, false) };
    juce::File record { folder.getChildFile ("opened.txt") };
    juce::String previousPath { juce::SystemStats::getEnvironmentVariable ("PATH", {}) };
};
} // namespace

TEST (PanelControls, MovingAKnobStoresItsSettingAndPicksItsFrame)
{
    SolvantaReverbAudioProcessor processor;
    AppGUI panel (processor);
    pumpMessages (20);

    for (auto knob = 0; knob < 5; ++knob)
    {
        // The values are 0.11, 0.31, 0.51, 0.71 and 0.91. For knob 3, 301 × 0.51 = 153.51, so the
        // expected frame is 153.
        const auto value = 0.11 + 0.2 * knob; // none of these is a starting setting
        EditorProbe::knobOf (panel, knob).setValue (value, juce::sendNotificationSync);

        EXPECT_FLOAT_EQ (settingOf (processor, knob).load(), (float) value) << "knob " << knob + 1;
        EXPECT_EQ (EditorProbe::currentFrameIndexOf (EditorProbe::lookOf (panel, knob)), (int) (301.0f * (float) value)) << "knob " << knob + 1;

        // The later knobs still hold their starting settings, so one of them matching value would
        // mean this knob wrote the wrong setting.
        for (auto other = knob + 1; other < 5; ++other)
        {
            EXPECT_NE (settingOf (processor, other).load(), (float) value) << "knob " << knob + 1 << " wrote knob " << other + 1;
        }
    }
}

TEST (PanelControls, EchoAfterOpeningWritesTheKnobsValueBack)
{
    struct Case
    {
        float setting;
        int frame;
        double sliderValue;
        int echoes;
        float settingAfter;
    };

    // Each case gives the stored damping, the expected frame, the slider value, the echo count and
    // the setting after pumping. 1.5 shows as 1.0 at frame 300, the last of the 301 frames, and
    // the echo writes 1.0 back. -0.2 shows 0 with no echo, so it stays stored. 0.5 gives frame
    // 150, from 301 × 0.5 = 150.5.
    const Case cases[] = {
        { 0.0f, 0, 0.0, 0, 0.0f },
        { 0.5f, 150, 0.5, 1, 0.5f },
        { 1.0f, 300, 1.0, 1, 1.0f },
        { 1.5f, 300, 1.0, 1, 1.0f },
        { -0.2f, 0, 0.0, 0, -0.2f },
    };

    for (const auto& c : cases)
    {
        SolvantaReverbAudioProcessor processor;
        processor.targetDamping.store (c.setting);

        AppGUI panel (processor);
        auto& knob = EditorProbe::knobOf (panel, 2);
        ListenerCount count;
        // Added after construction, so the listener counts only callbacks delivered by the pump,
        // not those during the panel's construction.
        knob.addListener (&count);

        EXPECT_EQ (EditorProbe::currentFrameIndexOf (EditorProbe::lookOf (panel, 2)), c.frame) << c.setting;
        EXPECT_DOUBLE_EQ (knob.getValue(), c.sliderValue) << c.setting;

        pumpMessages (30);

        EXPECT_EQ (count.calls, c.echoes) << c.setting;
        EXPECT_FLOAT_EQ (processor.targetDamping.load(), c.settingAfter) << c.setting;
        EXPECT_EQ (EditorProbe::currentFrameIndexOf (EditorProbe::lookOf (panel, 2)), c.frame) << c.setting;
        knob.removeListener (&count);
    }
}

TEST (PanelControls, FootswitchTogglesTheReverbAndThePedalPicture)
{
    SolvantaReverbAudioProcessor processor;
    AppGUI panel (processor);
    auto& footswitch = EditorProbe::onOffButtonOf (panel);

    // A fresh processor has reverbOn true, so the panel starts on the on picture.
    ASSERT_TRUE (EditorProbe::showsOnPicture (panel));

    click (footswitch);
    EXPECT_FALSE (processor.reverbOn.load());
    EXPECT_FALSE (EditorProbe::showsOnPicture (panel));

    click (footswitch);
    EXPECT_TRUE (processor.reverbOn.load());
    EXPECT_TRUE (EditorProbe::showsOnPicture (panel));
}

TEST (PanelControls, PanelBuiltWhileOffShowsTheOffPicture)
{
    SolvantaReverbAudioProcessor processor;
    processor.reverbOn.store (false);
    AppGUI panel (processor);

    EXPECT_FALSE (EditorProbe::showsOnPicture (panel));
}

TEST (PanelControls, StateRestoredWhileOpenMovesNothingUntilTheUserActs)
{
    SolvantaReverbAudioProcessor processor;
    AppGUI panel (processor);
    pumpMessages (30);

    // Six floats in native byte layout, in record order: room size, width, damping, wet level, dry
    // level, then the switch as 0 for off.
    const float record[] = { 0.9f, 0.8f, 0.7f, 0.6f, 0.1f, 0.0f };
    processor.setStateInformation (record, (int) sizeof (record));
    pumpMessages (30);

    // The knobs stay at their starting positions of 0.5, with dry level at 0.75, even though the
    // settings behind them changed.
    for (auto knob = 0; knob < 5; ++knob)
        EXPECT_DOUBLE_EQ (EditorProbe::knobOf (panel, knob).getValue(), knob == 4 ? 0.75 : 0.5) << "knob " << knob + 1;

    EXPECT_TRUE (EditorProbe::showsOnPicture (panel)) << "the picture waits for the next click";
    EXPECT_FLOAT_EQ (processor.targetRoomSize.load(), 0.9f);

    // Moving one knob writes only its own setting over the restored values.
    EditorProbe::knobOf (panel, 0).setValue (0.2, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (processor.targetRoomSize.load(), 0.2f);
    EXPECT_FLOAT_EQ (processor.targetWidth.load(), 0.8f) << "other restored settings stay";

    click (EditorProbe::onOffButtonOf (panel));
    EXPECT_TRUE (processor.reverbOn.load()) << "the click stores the opposite of the restored value";
    EXPECT_TRUE (EditorProbe::showsOnPicture (panel));

    click (EditorProbe::onOffButtonOf (panel));
    EXPECT_FALSE (processor.reverbOn.load());
    EXPECT_FALSE (EditorProbe::showsOnPicture (panel));
}

TEST (PanelControls, LinkOpensTheMakersSiteAndChangesNoSetting)
{
    // Built before the panel so PATH is in place for the click, and destroyed last so PATH is
    // restored after the panel is gone.
    StandInBrowser browser;
    SolvantaReverbAudioProcessor processor;
    juce::MemoryBlock before;
    // The state is saved before the panel exists and again after its scope ends. Equal bytes show
    // that opening the panel, any echo, the click and closing left every setting as it was.
    processor.getStateInformation (before);

    {
        AppGUI panel (processor);
        pumpMessages (30);

        auto& link = EditorProbe::websiteLinkOf (panel);
        EXPECT_EQ (link.getButtonText(), "varnel-audio.example");
        EXPECT_EQ (link.getURL().toString (false), "https://varnel-audio.example/");
        EXPECT_EQ (link.findColour (juce::HyperlinkButton::textColourId), juce::Colour (0xff526d82));

        click (link);

        // The launcher runs as a separate process, so the test polls until it writes the record or
        // the limit runs out.
        EXPECT_TRUE (pumpMessagesUntil ([&] { return browser.opened().isNotEmpty(); }, 5000));
        EXPECT_EQ (browser.opened(), "https://varnel-audio.example/");
        EXPECT_TRUE (EditorProbe::showsOnPicture (panel));
    }

    juce::MemoryBlock after;
    processor.getStateInformation (after);
    EXPECT_EQ (before, after);

    EXPECT_EQ (juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::HyperlinkButton::textColourId), juce::Colour (0xff526d82))
        << "the link colour stays on the default look-and-feel";
}
