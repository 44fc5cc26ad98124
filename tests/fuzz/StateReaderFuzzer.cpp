#include "helpers/ProcessorProbe.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int blockSize = 256;

[[noreturn]] void fail (const char* what)
{
    std::fputs (what, stderr);
    std::fputc ('\n', stderr);
    std::abort();
}

void fillWithNoise (juce::AudioBuffer<float>& buffer, juce::Random& random)
{
    for (auto channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (auto i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);
}

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (auto channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (auto i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return false;

    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size);

// Any bytes at all, as a host may hand back from a damaged or foreign project:
// every setting must come out within the knobs' range, and the reverb must
// then produce only finite samples.
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    SolvantaReverbAudioProcessor processor;
    processor.prepareToPlay (44100.0, blockSize);
    processor.setStateInformation (data, (int) juce::jmin (size, (std::size_t) INT_MAX));

    for (const auto* setting : { &processor.targetRoomSize, &processor.targetWidth, &processor.targetDamping,
                                 &processor.targetWetLevel, &processor.targetDryLevel })
    {
        const auto value = setting->load();

        if (! (value >= 0.0f && value <= 1.0f))
            fail ("a restored setting lies outside 0..1 or is NaN");
    }

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random (1);

    for (auto block = 0; block < 4; ++block)
    {
        fillWithNoise (buffer, random);
        processor.processBlock (buffer, midi);

        if (! allFinite (buffer))
            fail ("a restored record made the reverb produce a non-finite sample");
    }

    return 0;
}
