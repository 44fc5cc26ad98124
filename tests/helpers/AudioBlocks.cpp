/*
 * Builds and inspects float audio buffers for tests: seeded noise, deep copies, and checks of raw
 * bytes, peak magnitude and finiteness. Each function walks every channel and sample and keeps no
 * state between calls, so they can be called in any order.
 */
#include "helpers/AudioBlocks.h"

#include <cmath>
#include <cstring>

namespace testhelpers
{
juce::AudioBuffer<float> makeNoise (int numChannels, int numSamples, std::int64_t seed)
{
    // The same seed gives the same noise on every run, so tests can repeat exactly.
    juce::Random random (seed);
    juce::AudioBuffer<float> buffer (numChannels, numSamples);

    for (auto channel = 0; channel < numChannels; ++channel)
        for (auto i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);

    return buffer;
}

juce::AudioBuffer<float> copyOf (const juce::AudioBuffer<float>& buffer)
{
    juce::AudioBuffer<float> copy;
    copy.makeCopyOf (buffer);
    return copy;
}

bool bitIdentical (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    // Buffers of different shape never count as identical. memcmp compares raw bits, so 0.0 and
    // -0.0 differ, and NaNs with equal bit patterns match.
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;

    for (auto channel = 0; channel < a.getNumChannels(); ++channel)
        if (std::memcmp (a.getReadPointer (channel), b.getReadPointer (channel), sizeof (float) * (size_t) a.getNumSamples()) != 0)
            return false;

    return true;
}

float peakOf (const juce::AudioBuffer<float>& buffer)
{
    // Starting at zero means an empty buffer reports 0, and the result is never negative.
    auto peak = 0.0f;

    for (auto channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (auto i = 0; i < buffer.getNumSamples(); ++i)
            peak = juce::jmax (peak, std::abs (buffer.getSample (channel, i)));

    return peak;
}

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (auto channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (auto i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return false;

    return true;
}
} // namespace testhelpers
