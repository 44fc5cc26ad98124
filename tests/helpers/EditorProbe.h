#pragma once

#include "editor/EffectBaseImage.h"
#include "editor/FloorImage.h"
#include "editor/KnobImage.h"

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

    // The index of the frame whose pixels the current frame shares, or -1.
    static int currentFrameIndexOf (KnobImage& k)
    {
        for (auto i = 0; i < (int) k.frames.size(); ++i)
            if (k.frames[(size_t) i].isValid() && k.frames[(size_t) i].getPixelData() == k.currentFrame.getPixelData())
                return i;

        return -1;
    }
};
