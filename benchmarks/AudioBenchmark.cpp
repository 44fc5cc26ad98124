#include "NoiseBlocks.h"
#include "PairedTiming.h"

#include "processor/SolvantaReverbAudioProcessor.h"

namespace
{
constexpr double sampleRate = 44100.0;

// Per timed run: long enough that reading the clock costs nothing measurable,
// short enough that both sides' buffers and reverberators stay in cache.
constexpr int samplesPerRun = 8192;

juce::Reverb::Parameters currentSettingsOf (const SolvantaReverbAudioProcessor& processor)
{
    juce::Reverb::Parameters p;
    p.roomSize = processor.targetRoomSize.load();
    p.damping = processor.targetDamping.load();
    p.wetLevel = processor.targetWetLevel.load();
    p.dryLevel = processor.targetDryLevel.load();
    p.width = processor.targetWidth.load();
    p.freezeMode = processor.targetFreezeMode.load();
    return p;
}

// The block step with the switch on and the settings unchanged, against the
// reverberator it wraps running bare with the same settings on the same noise:
// the ratio is what the plug-in's own work costs on top of the reverb.
void processBlockAgainstBareReverb (benchmark::State& state)
{
    const auto blockSize = (int) state.range (0);

    SolvantaReverbAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);

    juce::Reverb bare;
    bare.setParameters (currentSettingsOf (processor));
    bare.setSampleRate (sampleRate);

    NoiseBlocks processorBlocks (blockSize, samplesPerRun);
    NoiseBlocks bareBlocks (blockSize, samplesPerRun);
    juce::MidiBuffer midi;

    const auto runProcessor = [&]
    {
        for (auto i = 0; i < processorBlocks.getNumBlocks(); ++i)
            processor.processBlock (processorBlocks.getBlock (i), midi);
    };

    const auto runBare = [&]
    {
        for (auto i = 0; i < bareBlocks.getNumBlocks(); ++i)
        {
            auto& block = bareBlocks.getBlock (i);
            bare.processStereo (block.getWritePointer (0), block.getWritePointer (1), block.getNumSamples());
        }
    };

    // Past the parameter smoothing, into the steady state that the timed runs measure.
    for (auto warmUp = 0; warmUp < 8; ++warmUp)
    {
        processorBlocks.refill();
        bareBlocks.refill();
        runProcessor();
        runBare();
    }

    if (! processorBlocks.holdsTheSameSamplesAs (bareBlocks))
    {
        state.SkipWithError ("the processor's output differs from the bare reverberator's: not the same work");
        return;
    }

    PairedTiming timing;

    for (auto _ : state)
    {
        processorBlocks.refill();
        bareBlocks.refill();
        timing.measurePair (runProcessor, runBare);
        state.SetIterationTime (timing.getLastSubjectSeconds());
    }

    const auto blocksPerRun = processorBlocks.getNumBlocks();
    state.SetItemsProcessed (state.iterations() * blocksPerRun * blockSize);
    timing.report (state, "bare", blocksPerRun, "block");
}
} // namespace

BENCHMARK (processBlockAgainstBareReverb)
    ->ArgName ("block")
    ->Arg (32)
    ->Arg (64)
    ->Arg (256)
    ->Arg (512)
    ->Arg (1024)
    ->UseManualTime()
    ->MinTime (2.0)
    ->Unit (benchmark::kMicrosecond);
