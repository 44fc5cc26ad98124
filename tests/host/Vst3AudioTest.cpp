/*
 * Runs audio through the hosted plug-in and checks what comes out: reverberation on stereo and
 * mono buses, bit-exact pass-through under host bypass or a switched-off state, and what it
 * reports about latency, tail and sample size. Each test changes bus layout or state while the
 * plug-in is still inactive, then calls startProcessing, then processes a whole signal.
 */
#include "HostedPluginTest.h"

#include <pluginterfaces/vst/vstspeaker.h>

#include <array>
#include <cstring>

namespace Vst = Steinberg::Vst;

namespace
{
// The burst is 4096 samples, or 8 blocks, and the signal is 12288 samples, or 24 blocks, leaving
// 16 blocks of silence for the tail.
constexpr int burstLength = 8 * 512;
constexpr int signalLength = 24 * 512;

// Record with every setting at its default but the switch off.
const Vst3MemoryStream::Bytes switchedOffRecord {
    0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00, 0x3f,
    0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x40, 0x3f, 0x00, 0x00, 0x00, 0x00
};
} // namespace

//==============================================================================
class Vst3AudioTest : public HostedPluginTest
{
protected:
    void expectReverberation (const Signal& input, const Signal& output)
    {
        // Wet output must differ from the dry burst, so the plug-in is not merely copying input.
        EXPECT_FALSE (isBitIdentical (input, output, 0, burstLength));

        // Well after the input has stopped, the tail still carries a clear part
        // of the burst's energy.
        const auto burstEnergy = getEnergy (input, 0, burstLength);
        // The window runs from sample 6144 to 10240, starting 2048 samples after the burst ends;
        // its energy must exceed 1% of the burst's.
        const auto tailEnergy = getEnergy (output, burstLength + 2048, burstLength + 2048 + 4096);
        EXPECT_GT (tailEnergy, 1.0e-2 * burstEnergy) << "burst " << burstEnergy << ", tail " << tailEnergy;
    }
};

TEST_F (Vst3AudioTest, ReportsNoLatencyAndNoTail)
{
    // Latency and tail are queried after setup, since a plug-in may report them differently once
    // it knows its sample rate and block size.
    ASSERT_EQ (plugin.setupProcessing (sampleRate, blockSize), Steinberg::kResultOk);

    EXPECT_EQ (plugin.getProcessor().getLatencySamples(), 0u);
    EXPECT_EQ (plugin.getProcessor().getTailSamples(), Vst::kNoTail);
}

TEST_F (Vst3AudioTest, ProcessesSinglePrecisionOnly)
{
    auto& processor = plugin.getProcessor();
    EXPECT_EQ (processor.canProcessSampleSize (Vst::kSample32), Steinberg::kResultTrue);
    EXPECT_NE (processor.canProcessSampleSize (Vst::kSample64), Steinberg::kResultTrue);

    // Fields in order are process mode, sample size, block size and rate; a double-precision setup
    // must be refused, not just unadvertised.
    Vst::ProcessSetup doubleSetup { Vst::kRealtime, Vst::kSample64, blockSize, sampleRate };
    EXPECT_NE (processor.setupProcessing (doubleSetup), Steinberg::kResultTrue);
}

TEST_F (Vst3AudioTest, StereoBurstReverberatesAndRingsOn)
{
    startProcessing();
    const auto input = makeNoiseBurst (2, burstLength, signalLength);

    expectReverberation (input, process (input));
}

TEST_F (Vst3AudioTest, MonoBusesReverberate)
{
    const std::array<Vst::SpeakerArrangement, 1> mono { Vst::SpeakerArr::kMono };
    auto inputs = mono, outputs = mono;
    // Arrangements are copied into mutable arrays because setBusArrangements takes non-const
    // pointers, and they are set before startProcessing while the plug-in is inactive.
    ASSERT_EQ (plugin.getProcessor().setBusArrangements (inputs.data(), 1, outputs.data(), 1), Steinberg::kResultTrue);

    startProcessing();
    const auto input = makeNoiseBurst (1, burstLength, signalLength);

    expectReverberation (input, process (input));
}

// A DAW playing back automation: the controller is told first, then the change
// reaches the processor in the block it belongs to.
TEST_F (Vst3AudioTest, HostBypassPassesAudioThroughBitForBitUntilReleased)
{
    // Bypass engages at sample 2048 and releases at sample 8192.
    constexpr int bypassOnBlock = 4;
    constexpr int bypassOffBlock = 16;

    startProcessing();
    plugin.setPlaying (true);
    // Noise for the whole signal, so the reverb has fresh input on both sides of the bypass.
    const auto input = makeNoiseBurst (2, signalLength, signalLength);

    const auto output = process (input, [this] (int blockIndex, Vst3ParameterChanges& changes)
    {
        if (blockIndex != bypassOnBlock && blockIndex != bypassOffBlock)
            return;

        const auto value = blockIndex == bypassOnBlock ? 1.0 : 0.0;
        plugin.getController().setParamNormalized (bypassId, value);
        // Offset 0 applies the change from the first sample of the block.
        changes.addChange (bypassId, 0, value);
    });

    // Checked in three windows: samples 0 to 2048 wet, 2048 to 8192 identical, and the 512 samples
    // after release wet again.
    EXPECT_FALSE (isBitIdentical (input, output, 0, bypassOnBlock * blockSize));
    EXPECT_TRUE (isBitIdentical (input, output, bypassOnBlock * blockSize, bypassOffBlock * blockSize));
    EXPECT_FALSE (isBitIdentical (input, output, bypassOffBlock * blockSize, (bypassOffBlock + 1) * blockSize));
}

TEST_F (Vst3AudioTest, SwitchedOffRecordPassesAudioThroughBitForBit)
{
    ASSERT_EQ (plugin.setState (switchedOffRecord), Steinberg::kResultOk);

    startProcessing();
    const auto input = makeNoiseBurst (2, burstLength, signalLength);

    // Identical over all 24 blocks, including the silent part, so no tail may follow the burst
    // either.
    EXPECT_TRUE (isBitIdentical (input, process (input), 0, signalLength));
}
