#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace testhelpers
{
// Draws into a cleared software image of the given size.
juce::Image render (int width, int height, const std::function<void (juce::Graphics&)>& draw);

juce::Image renderComponent (juce::Component& component);

// The smallest rectangle holding every pixel whose alpha is above the threshold (empty if none).
juce::Rectangle<int> visibleBounds (const juce::Image& image, int alphaThreshold = 0);

bool fullyOpaque (const juce::Image& image, int minimumAlpha = 255);
bool samePixels (const juce::Image& a, const juce::Image& b);
} // namespace testhelpers
