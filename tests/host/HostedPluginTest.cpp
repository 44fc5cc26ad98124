/*
 * Signal helpers and a block-by-block process driver for hosted plug-in tests. A Signal is a list
 * of channels, each a vector of floats. process copies each blockSize slice into a Vst3AudioBlock,
 * lets an optional callback fill that block's parameter changes, runs the plug-in and copies the
 * output back. Processing is set up and started through startProcessing.
 */
#include "HostedPluginTest.h"

#include <algorithm>
#include <cstring>
#include <random>

//==============================================================================
HostedPluginTest::Signal HostedPluginTest::makeNoiseBurst (int numChannels, int burstLength, int totalLength)
{
    // The fixed seed makes every burst repeat across runs. Channels draw in turn from one
    // generator, so each channel gets different noise.
    std::minstd_rand generator (1234);
    std::uniform_real_distribution<float> amplitude (-0.5f, 0.5f);

    Signal signal (static_cast<std::size_t> (numChannels), std::vector<float> (static_cast<std::size_t> (totalLength)));

    for (auto& channel : signal)
        std::generate_n (channel.begin(), burstLength, [&] { return amplitude (generator); });

    return signal;
}

double HostedPluginTest::getEnergy (const Signal& signal, int start, int end)
{
    auto energy = 0.0;

    for (const auto& channel : signal)
        for (auto index = start; index < end; ++index)
            energy += static_cast<double> (channel[static_cast<std::size_t> (index)]) * channel[static_cast<std::size_t> (index)];

    return energy;
}

bool HostedPluginTest::isBitIdentical (const Signal& a, const Signal& b, int start, int end)
{
    if (a.size() != b.size())
        return false;

    // Compares only the raw bits in [start, end) of each channel; samples outside that range are
    // not checked.
    const auto length = static_cast<std::size_t> (end - start) * sizeof (float);

    for (std::size_t channel = 0; channel < a.size(); ++channel)
        if (std::memcmp (a[channel].data() + start, b[channel].data() + start, length) != 0)
            return false;

    return true;
}

//==============================================================================
void HostedPluginTest::startProcessing()
{
    // A failing ASSERT here returns from this helper only, not from the calling test.
    ASSERT_EQ (plugin.setupProcessing (sampleRate, blockSize), Steinberg::kResultOk);
    ASSERT_EQ (plugin.startProcessing(), Steinberg::kResultOk);
}

HostedPluginTest::Signal HostedPluginTest::process (const Signal& input, const BeforeBlock& beforeBlock)
{
    const auto numChannels = static_cast<int> (input.size());
    // The length is taken from the first channel, so the input must have at least one channel.
    const auto length = static_cast<int> (input.front().size());

    Signal output (input.size(), std::vector<float> (input.front().size()));
    Vst3AudioBlock block (numChannels, blockSize);

    // Each block copies exactly blockSize samples, so the length should be a multiple of
    // blockSize; for example, 2048 samples at 512 per block gives blocks 0 to 3.
    for (auto start = 0, blockIndex = 0; start < length; start += blockSize, ++blockIndex)
    {
        // A fresh change list for each block means the callback's changes apply only to that
        // block, and blockIndex tells the callback which block it is.
        auto changes = Steinberg::owned (new Vst3ParameterChanges());

        if (beforeBlock)
            beforeBlock (blockIndex, *changes);

        for (auto channel = 0; channel < numChannels; ++channel)
            std::copy_n (input[static_cast<std::size_t> (channel)].begin() + start, blockSize, block.getInput (channel).begin());

        EXPECT_EQ (plugin.process (block, changes.get()), Steinberg::kResultOk) << "block " << blockIndex;

        for (auto channel = 0; channel < numChannels; ++channel)
            std::copy_n (block.getOutput (channel).begin(), blockSize, output[static_cast<std::size_t> (channel)].begin() + start);
    }

    return output;
}
