#pragma once

#include "editor/AppGUI.h"
#include "editor/EffectBaseImage.h"
#include "editor/FloorImage.h"
#include "editor/KnobImage.h"
#include "editor/SolvantaReverbAudioProcessorEditor.h"

// The editor's private picture handles, seen from the tests: which frame is
// current, which pixels are shared, and what happens when a picture is damaged.
struct EditorProbe
{
    static juce::Image& backgroundOf (FloorImage& f) { return f.backgroundImage; }

    static juce::Image& onImageOf (EffectBaseImage& e) { return e.onImage; }
    static juce::Image& offImageOf (EffectBaseImage& e) { return e.offImage; }
    static juce::Image& currentImageOf (EffectBaseImage& e) { return e.currentImage; }
    static juce::Rectangle<int> pedalBoxOf (const EffectBaseImage& e) { return e.getPedalBox(); }

    static juce::Image& frameOf (KnobImage& k, int index) { return k.frames[(size_t) index]; }
    static const juce::Image& currentFrameOf (const KnobImage& k) { return k.currentFrame; }

    // Knobs 1 to 5 in panel order: room size, width, damping, wet level, dry level.
    static juce::Slider& knobOf (AppGUI& panel, int knob) { return panel.getKnobs()[(size_t) knob].slider; }
    static KnobImage& lookOf (AppGUI& panel, int knob) { return panel.getKnobs()[(size_t) knob].look; }
    static juce::ImageButton& onOffButtonOf (AppGUI& panel) { return panel.onOffButton; }
    static juce::HyperlinkButton& websiteLinkOf (AppGUI& panel) { return panel.websiteLink; }
    static EffectBaseImage& pedalOf (AppGUI& panel) { return panel.effectBaseImage; }
    static FloorImage& floorOf (AppGUI& panel) { return panel.floorImage; }

    static AppGUI& mainPanelOf (SolvantaReverbAudioProcessorEditor& editor) { return editor.mainPanel; }

    // The starting size the editor would choose for a primary display of this user-area height.
    static juce::Point<int> startingSizeFor (SolvantaReverbAudioProcessorEditor& editor, int userAreaHeight)
    {
        editor.defaultPanelWidth = 283.5f;
        editor.defaultPanelHeight = 500.5f;
        editor.applyUserAreaHeight (userAreaHeight);
        return { (int) editor.defaultPanelWidth, (int) editor.defaultPanelHeight };
    }

    static bool showsOnPicture (AppGUI& panel)
    {
        auto& pedal = panel.effectBaseImage;
        return pedal.currentImage.getPixelData() == pedal.onImage.getPixelData();
    }

    // The index of the frame whose pixels the current frame shares, or -1.
    static int currentFrameIndexOf (KnobImage& k)
    {
        for (auto i = 0; i < (int) k.frames.size(); ++i)
            if (k.frames[(size_t) i].isValid() && k.frames[(size_t) i].getPixelData() == k.currentFrame.getPixelData())
                return i;

        return -1;
    }
};
