#pragma once

#include "processor/SolvantaReverbAudioProcessor.h"

// The processor's private reverberator, seen from the tests: a test can mark it
// with parameters that no setting holds and see whether the next block replaced them.
struct SolvantaReverbAudioProcessorProbe
{
    static juce::Reverb& reverbOf (SolvantaReverbAudioProcessor& p) { return p.reverb; }
    static const juce::Reverb::Parameters& appliedParametersOf (const SolvantaReverbAudioProcessor& p) { return p.appliedParameters; }
};
