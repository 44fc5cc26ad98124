/*
 * Drives the reverb processor as a host would: fixed host answers, accepted bus layouts, and the
 * hand-over of atomic target settings into a juce::Reverb at the start of each processed block.
 * Most tests compare the output bit for bit with the fixture's reference reverberator fed the same
 * settings. Others compare it with the input, when the switch is off or the host bypasses. The
 * mark helpers show whether a block called setParameters again, so a test can tell whether only
 * changed values trigger a hand-over. The remaining tests cover channel clearing, the
 * floating-point control register and the MIDI buffer.
 */
#include "helpers/ProcessorFixture.h"

#include <xmmintrin.h>

using namespace testhelpers;

namespace
{
// Compares all six fields of two reverb parameter sets.
void expectParametersEqual (const juce::Reverb::Parameters& a, const juce::Reverb::Parameters& b)
{
    EXPECT_FLOAT_EQ (a.roomSize, b.roomSize);
    EXPECT_FLOAT_EQ (a.damping, b.damping);
    EXPECT_FLOAT_EQ (a.wetLevel, b.wetLevel);
    EXPECT_FLOAT_EQ (a.dryLevel, b.dryLevel);
    EXPECT_FLOAT_EQ (a.width, b.width);
    EXPECT_FLOAT_EQ (a.freezeMode, b.freezeMode);
}

// Accepts any layout, so the block step can be shown an output wider than its input.
struct WideOutputProcessor : SolvantaReverbAudioProcessor
{
    bool isBusesLayoutSupported (const BusesLayout&) const override { return true; }
};
} // namespace

//==============================================================================
using ProcessorTest = ProcessorFixture;

TEST_F (ProcessorTest, StartsWithTheInitialSettingsAlreadyInTheReverberator)
{
    // A separate instance, not the fixture's, so no earlier prepare or block has touched it.
    SolvantaReverbAudioProcessor fresh;

    EXPECT_FLOAT_EQ (fresh.targetRoomSize.load(), 0.5f);
    EXPECT_FLOAT_EQ (fresh.targetDamping.load(), 0.5f);
    EXPECT_FLOAT_EQ (fresh.targetWetLevel.load(), 0.5f);
    EXPECT_FLOAT_EQ (fresh.targetDryLevel.load(), 0.75f);
    EXPECT_FLOAT_EQ (fresh.targetWidth.load(), 0.5f);
    EXPECT_FLOAT_EQ (fresh.targetFreezeMode.load(), 0.25f);
    EXPECT_TRUE (fresh.reverbOn.load());

    // Both the processor's record of what it last applied and the reverberator itself must already
    // equal the initial parameters at construction.
    expectParametersEqual (SolvantaReverbAudioProcessorProbe::appliedParametersOf (fresh), initialParameters());
    expectParametersEqual (SolvantaReverbAudioProcessorProbe::reverbOf (fresh).getParameters(), initialParameters());

    markReverberator();
    auto buffer = makeNoise (2, blockSize);
    process (buffer);
    // Since the reverberator already holds the initial settings, the first block finds nothing
    // changed and makes no hand-over.
    EXPECT_TRUE (reverberatorStillMarked()) << "the first block re-applied unchanged settings";
}

TEST_F (ProcessorTest, AnswersTheFixedQuestionsOfAHost)
{
    EXPECT_EQ (processor.getName(), "Solvanta Reverb");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_EQ (processor.getNumPrograms(), 1);

    // Out-of-range indices, negative ones included, must neither fail nor move off the single
    // program, whose name is empty.
    for (auto index : { -1, 0, 1, 7 })
    {
        processor.setCurrentProgram (index);
        EXPECT_EQ (processor.getCurrentProgram(), 0);
        EXPECT_TRUE (processor.getProgramName (index).isEmpty());
    }

    // Releasing twice in a row must be harmless.
    processor.releaseResources();
    processor.releaseResources();
    EXPECT_EQ (processor.getLatencySamples(), 0);
}

TEST (ProcessorBusLayout, AcceptsOnlyMatchingMonoOrStereo)
{
    using Set = juce::AudioChannelSet;
    // Two channels that are neither left nor right, so acceptance depends on the channel set
    // itself, not just on a count of two.
    const auto surroundPair = Set::channelSetWithChannels ({ Set::leftSurround, Set::rightSurround });

    struct Case
    {
        const char* name;
        Set input, output;
        bool accepted;
    };

    // Only identical mono or stereo sets on both sides are accepted; a disabled bus on either side
    // is refused.
    const Case cases[] = {
        { "stereo to stereo", Set::stereo(), Set::stereo(), true },
        { "mono to mono", Set::mono(), Set::mono(), true },
        { "mono to stereo", Set::mono(), Set::stereo(), false },
        { "stereo to mono", Set::stereo(), Set::mono(), false },
        { "disabled to mono", Set::disabled(), Set::mono(), false },
        { "disabled to stereo", Set::disabled(), Set::stereo(), false },
        { "stereo to disabled", Set::stereo(), Set::disabled(), false },
        { "disabled to disabled", Set::disabled(), Set::disabled(), false },
        { "two channels other than left and right", surroundPair, surroundPair, false },
        { "LCR", Set::createLCR(), Set::createLCR(), false },
        { "5.1", Set::create5point1(), Set::create5point1(), false },
    };

    SolvantaReverbAudioProcessor processor;

    for (const auto& c : cases)
    {
        // One input and one output bus, the shape a host offers to checkBusesLayoutSupported.
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.accepted) << c.name;
    }
}

//==============================================================================
TEST_F (ProcessorTest, HandsAChangedSettingOverOnceAtTheNextBlock)
{
    // A store only changes the target; the reverberator keeps damping 0.5 until a block runs.
    processor.targetDamping.store (0.9f);
    EXPECT_FLOAT_EQ (SolvantaReverbAudioProcessorProbe::reverbOf (processor).getParameters().damping, 0.5f)
        << "a store must not reach the reverberator before the next block";

    auto buffer = makeNoise (2, blockSize);
    process (buffer);

    auto expected = initialParameters();
    expected.damping = 0.9f;
    // After one block, the reverberator and the applied snapshot agree and differ from the initial
    // parameters only in damping.
    expectParametersEqual (SolvantaReverbAudioProcessorProbe::reverbOf (processor).getParameters(), expected);
    expectParametersEqual (SolvantaReverbAudioProcessorProbe::appliedParametersOf (processor), expected);

    markReverberator();
    process (buffer);
    // The applied snapshot is what the next block compares against, so a block without a change
    // makes no further call.
    EXPECT_TRUE (reverberatorStillMarked()) << "a block without a change handed the settings over again";
}

TEST_F (ProcessorTest, SignedZeroIsNoChangeButNaNIsAlwaysOne)
{
    processor.targetWetLevel.store (0.0f);
    auto buffer = makeNoise (2, blockSize);
    process (buffer);

    // The comparison is by value, and -0.0 equals 0.0, so moving from one to the other hands
    // nothing over.
    processor.targetWetLevel.store (-0.0f);
    markReverberator();
    process (buffer);
    EXPECT_TRUE (reverberatorStillMarked());

    // NaN equals nothing, itself included, so each of the three blocks sees a change and hands the
    // settings over again.
    processor.targetWidth.store (std::numeric_limits<float>::quiet_NaN());

    for (auto block = 0; block < 3; ++block)
    {
        markReverberator();
        process (buffer);
        EXPECT_FALSE (reverberatorStillMarked()) << "block " << block;
    }
}

TEST_F (ProcessorTest, OutputMatchesTheReverberatorWithTheSameSettings)
{
    for (auto block = 0; block < 8; ++block)
    {
        // The change lands before block 3 in both the processor and the reference, so block 3 must
        // already use the new values.
        if (block == 3)
        {
            processor.targetRoomSize.store (0.8f);
            processor.targetWidth.store (1.0f);
            processor.targetDryLevel.store (0.2f);

            auto p = initialParameters();
            p.roomSize = 0.8f;
            p.width = 1.0f;
            p.dryLevel = 0.2f;
            reference.setParameters (p);
        }

        auto buffer = makeNoise (2, blockSize, block);
        const auto expected = processReference (buffer);
        process (buffer);
        // Stops at the first differing block, since the shared tail would carry the difference
        // into every later block.
        ASSERT_TRUE (bitIdentical (buffer, expected)) << "block " << block;
    }
}

TEST_F (ProcessorTest, SwitchedOffPassesAudioUntouchedAndTheTailResumes)
{
    auto first = makeNoise (2, blockSize, 1);
    const auto expectedFirst = processReference (first);
    process (first);
    ASSERT_TRUE (bitIdentical (first, expectedFirst));

    // While off, the damping change must still be handed over even though the audio passes
    // straight through.
    processor.reverbOn.store (false);
    processor.targetDamping.store (0.1f);

    for (auto block = 0; block < 4; ++block)
    {
        auto buffer = makeNoise (2, blockSize, 10 + block);
        const auto input = copyOf (buffer);
        process (buffer);
        // Off means output equals input bit for bit in every block.
        EXPECT_TRUE (bitIdentical (buffer, input)) << "block " << block;
    }

    EXPECT_FLOAT_EQ (SolvantaReverbAudioProcessorProbe::reverbOf (processor).getParameters().damping, 0.1f)
        << "settings changed while off must still reach the reverberator";

    // Back on: the reference never saw the blocks while off, so its tail is the one
    // the processor must continue.
    auto p = initialParameters();
    p.damping = 0.1f;
    // The reference gets the damping handed over while off, so both resume with the same settings.
    reference.setParameters (p);

    processor.reverbOn.store (true);
    auto last = makeNoise (2, blockSize, 2);
    const auto expectedLast = processReference (last);
    process (last);
    // Matching the reference shows that the off blocks neither advanced nor cleared the tail.
    EXPECT_TRUE (bitIdentical (last, expectedLast));
}

TEST_F (ProcessorTest, SettingsChangedDuringHostBypassArriveAfterIt)
{
    processor.targetRoomSize.store (0.3f);

    auto buffer = makeNoise (2, blockSize);
    const auto input = copyOf (buffer);
    juce::MidiBuffer midi;
    // The host bypass passes audio through and skips the hand-over, so the reverberator still
    // holds room size 0.5 afterwards.
    processor.processBlockBypassed (buffer, midi);

    EXPECT_TRUE (bitIdentical (buffer, input));
    EXPECT_FLOAT_EQ (SolvantaReverbAudioProcessorProbe::reverbOf (processor).getParameters().roomSize, 0.5f);

    process (buffer);
    // The first normal block after the bypass delivers the change made before it.
    EXPECT_FLOAT_EQ (SolvantaReverbAudioProcessorProbe::reverbOf (processor).getParameters().roomSize, 0.3f);
}

TEST_F (ProcessorTest, PrepareClearsTheTailWhateverTheBlockSize)
{
    auto loud = makeNoise (2, blockSize, 3);
    // Leaves a tail in the reverberator before preparing again.
    process (loud);

    // A small and a large maximum block size; either way, prepareToPlay must empty the
    // reverberator so that silence in gives silence out.
    for (auto maximumBlockSize : { 32, 4096 })
    {
        processor.prepareToPlay (sampleRate, maximumBlockSize);

        juce::AudioBuffer<float> silence (2, blockSize);
        silence.clear();
        process (silence);
        EXPECT_EQ (peakOf (silence), 0.0f) << "tail survived prepareToPlay with " << maximumBlockSize;
    }
}

TEST_F (ProcessorTest, ZeroLengthBlockHandsSettingsOverAndTouchesNothing)
{
    processor.targetWetLevel.store (0.7f);

    juce::AudioBuffer<float> empty (2, 0);
    // A block of zero samples still hands the settings over.
    process (empty);

    EXPECT_FLOAT_EQ (SolvantaReverbAudioProcessorProbe::reverbOf (processor).getParameters().wetLevel, 0.7f);
}

TEST_F (ProcessorTest, MonoBufferRunsTheMonoReverberator)
{
    juce::AudioProcessor::BusesLayout mono;
    mono.inputBuses.add (juce::AudioChannelSet::mono());
    mono.outputBuses.add (juce::AudioChannelSet::mono());
    // The layout is set to mono before prepare, so the processor takes the mono path on channel 0.
    ASSERT_TRUE (processor.setBusesLayout (mono));
    processor.prepareToPlay (sampleRate, blockSize);

    for (auto block = 0; block < 4; ++block)
    {
        auto buffer = makeNoise (1, blockSize, block);
        auto expected = copyOf (buffer);
        // The expected output is the reference's mono run on a copy of the same noise.
        reference.processMono (expected.getWritePointer (0), blockSize);

        process (buffer);
        ASSERT_TRUE (bitIdentical (buffer, expected)) << "block " << block;
    }

    // Switched off, mono audio passes through unchanged too.
    processor.reverbOn.store (false);
    auto buffer = makeNoise (1, blockSize, 9);
    const auto input = copyOf (buffer);
    process (buffer);
    EXPECT_TRUE (bitIdentical (buffer, input));
}

TEST (ProcessorClearing, OutputChannelsWithoutAnInputAreSilenced)
{
    // Accepts mono in and stereo out, which the real processor refuses, so the second output
    // channel has no input.
    WideOutputProcessor processor;
    juce::AudioProcessor::BusesLayout monoToStereo;
    monoToStereo.inputBuses.add (juce::AudioChannelSet::mono());
    monoToStereo.outputBuses.add (juce::AudioChannelSet::stereo());
    ASSERT_TRUE (processor.setBusesLayout (monoToStereo));
    processor.prepareToPlay (sampleRate, blockSize);
    juce::MidiBuffer midi;

    processor.reverbOn.store (false);
    auto off = makeNoise (2, blockSize);
    const auto input = copyOf (off);
    processor.processBlock (off, midi);

    EXPECT_EQ (std::memcmp (off.getReadPointer (0), input.getReadPointer (0), sizeof (float) * blockSize), 0);
    // Channel 0 passes through unchanged, while channel 1, which has no input, is cleared to zero
    // even with the switch off.
    EXPECT_EQ (off.getMagnitude (1, 0, blockSize), 0.0f);

    // Switched on, the reverberator must see silence on the second channel.
    juce::Reverb reference;
    // The reference starts from the settings the processor last applied.
    reference.setParameters (SolvantaReverbAudioProcessorProbe::appliedParametersOf (processor));
    reference.setSampleRate (sampleRate);

    processor.reverbOn.store (true);
    auto on = makeNoise (2, blockSize, 5);
    auto expected = copyOf (on);
    // Clearing channel 1 before the stereo run matches the silenced channel the processor hands
    // its reverberator.
    expected.clear (1, 0, blockSize);
    reference.processStereo (expected.getWritePointer (0), expected.getWritePointer (1), blockSize);
    processor.processBlock (on, midi);

    EXPECT_TRUE (bitIdentical (on, expected));
}

TEST_F (ProcessorTest, RestoresTheFloatingPointControlRegister)
{
    constexpr unsigned int flushToZeroAndDenormalsAreZero = 0x8040;
    constexpr unsigned int roundTowardZero = 0x6000;
    const auto original = _mm_getcsr();

    // Three starting modes: the two flags cleared, both set, and cleared with the rounding mode
    // changed; in each, process must leave the register as it found it.
    for (auto mode : { original & ~flushToZeroAndDenormalsAreZero,
                       original | flushToZeroAndDenormalsAreZero,
                       (original & ~flushToZeroAndDenormalsAreZero) | roundTowardZero })
    {
        auto buffer = makeNoise (2, blockSize);

        _mm_setcsr (mode);
        const auto before = _mm_getcsr();
        process (buffer);
        const auto after = _mm_getcsr();
        // The original register is put back before the check, so a failure cannot leak a changed
        // mode into later tests.
        _mm_setcsr (original);

        EXPECT_EQ (after, before) << std::hex << mode;
    }
}

TEST_F (ProcessorTest, LeavesTheMidiBufferAlone)
{
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.5f), 3);
    const auto before = midi.getNumEvents();

    auto buffer = makeNoise (2, blockSize);
    processor.processBlock (buffer, midi);

    EXPECT_EQ (midi.getNumEvents(), before);
    // The note event at sample 3 must still be there with its note number, so the processor
    // neither clears nor rewrites MIDI.
    EXPECT_EQ ((*midi.begin()).getMessage().getNoteNumber(), 60);
}
