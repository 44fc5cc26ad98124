#include "helpers/AudioBlocks.h"
#include "helpers/ProcessorProbe.h"

#include <climits>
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

    juce::MidiBuffer midi;

    for (auto block = 0; block < 4; ++block)
    {
        auto buffer = testhelpers::makeNoise (2, blockSize, block);
        processor.processBlock (buffer, midi);

        if (! testhelpers::allFinite (buffer))
            fail ("a restored record made the reverb produce a non-finite sample");
    }

    return 0;
}
