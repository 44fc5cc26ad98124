#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <vector>

namespace testhelpers
{
// A repeatable burst of noise: the same seed always gives the same samples.
juce::AudioBuffer<float> makeNoise (int numChannels, int numSamples, std::int64_t seed = 1);

// A copy of the buffer's channels, for comparing after processing in place.
juce::AudioBuffer<float> copyOf (const juce::AudioBuffer<float>& buffer);

bool bitIdentical (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b);

float peakOf (const juce::AudioBuffer<float>& buffer);
bool allFinite (const juce::AudioBuffer<float>& buffer);
} // namespace testhelpers
