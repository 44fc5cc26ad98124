/*
 * Checks how the processor writes and reads its saved state: a fixed 24-byte record of six 4-byte
 * fields. The first five fields are the room size, width, damping, wet and dry targets, and the
 * sixth is the on switch. The helpers turn a save into a byte vector and feed a chosen prefix of a
 * byte vector back. This lets each test restore a truncated, padded or hand-built record from
 * recordBytes and compare the processor's targets with expected values. Restoring only sets the
 * atomic targets; the reverberator takes them up when a block is processed, which the last test
 * checks.
 */
#include "helpers/ProcessorFixture.h"
#include "helpers/StateRecordBytes.h"

#include <cmath>
#include <limits>

using namespace testhelpers;

namespace
{
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

// Returns exactly the bytes getStateInformation wrote into an empty block, so a default save here
// is the whole record and nothing else.
std::vector<std::uint8_t> save (SolvantaReverbAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    const auto* bytes = static_cast<const std::uint8_t*> (block.getData());
    return { bytes, bytes + block.getSize() };
}

void restore (SolvantaReverbAudioProcessor& processor, const std::vector<std::uint8_t>& bytes, size_t count)
{
    // Passes only the first count bytes, so a test can cut a record short or offer bytes beyond
    // it; the size_t is narrowed to the int that setStateInformation takes.
    processor.setStateInformation (bytes.data(), (int) count);
}

// Snapshot of the restorable targets, in the same order as the record's fields, so a whole
// expected state fits in one brace list.
struct Settings
{
    float roomSize, width, damping, wetLevel, dryLevel;
    bool on;
};

Settings settingsOf (const SolvantaReverbAudioProcessor& p)
{
    return { p.targetRoomSize.load(), p.targetWidth.load(), p.targetDamping.load(),
             p.targetWetLevel.load(), p.targetDryLevel.load(), p.reverbOn.load() };
}

// Besides the restorable fields, every call also requires the freeze target to still be 0.25,
// since no record field reaches it; context tags each failure with the case that produced it.
void expectSettings (const SolvantaReverbAudioProcessor& p, const Settings& expected, const std::string& context)
{
    const auto actual = settingsOf (p);
    EXPECT_FLOAT_EQ (actual.roomSize, expected.roomSize) << context;
    EXPECT_FLOAT_EQ (actual.width, expected.width) << context;
    EXPECT_FLOAT_EQ (actual.damping, expected.damping) << context;
    EXPECT_FLOAT_EQ (actual.wetLevel, expected.wetLevel) << context;
    EXPECT_FLOAT_EQ (actual.dryLevel, expected.dryLevel) << context;
    EXPECT_EQ (actual.on, expected.on) << context;
    EXPECT_FLOAT_EQ (p.targetFreezeMode.load(), 0.25f) << context;
}
} // namespace

using StateRecordTest = ProcessorFixture;

TEST_F (StateRecordTest, NewInstanceSavesTheDefaultRecord)
{
    // Pins the whole default record byte for byte, so any change to field order, width or byte
    // order fails here.
    const std::vector<std::uint8_t> expected { 0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00, 0x3f,
                                               0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00, 0x3f,
                                               0x00, 0x00, 0x40, 0x3f, 0x00, 0x00, 0x80, 0x3f };
    EXPECT_EQ (save (processor), expected);

    processor.reverbOn.store (false);
    const auto off = save (processor);
    // With the switch off, the last four bytes, which are the sixth field, must all be zero.
    EXPECT_EQ (std::vector<std::uint8_t> (off.begin() + 20, off.end()), std::vector<std::uint8_t> (4, 0));
}

TEST_F (StateRecordTest, AppendsBehindWhatTheBlockAlreadyHolds)
{
    const char existing[] = "0123456789";
    juce::MemoryBlock block (existing, 10);

    // getStateInformation must append rather than overwrite: the ten bytes already there stay in
    // front and the record follows, 10 + 24 = 34.
    processor.getStateInformation (block);

    ASSERT_EQ (block.getSize(), 34u);
    EXPECT_EQ (std::memcmp (block.getData(), existing, 10), 0);
    EXPECT_EQ (std::memcmp (static_cast<const char*> (block.getData()) + 10, save (processor).data(), 24), 0);
}

TEST_F (StateRecordTest, RoundTripKeepsEveryBit)
{
    const auto record = recordBytes ({ 0.1f, 0.9f, 0.0f, 1.0f, 0.333f, 1.0f });
    // Restoring a whole record and saving again must give it back bit for bit, including 0.333,
    // which no float holds exactly.
    restore (processor, record, record.size());
    EXPECT_EQ (save (processor), record);

    SolvantaReverbAudioProcessor other;
    // A second instance fed the first one's save must end in the same state, so the record carries
    // everything it needs.
    restore (other, save (processor), 24);
    EXPECT_EQ (save (other), record);
}

TEST_F (StateRecordTest, ShortAndLongRecords)
{
    // Eight fields give 32 bytes, enough for every cut below, including one past the 24-byte
    // record.
    const auto full = recordBytes ({ 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 1.0f, 0.7f, 0.8f });

    struct Case
    {
        size_t count;
        Settings expected;
    };

    // A field is taken only when all four of its bytes are present, and otherwise it reads as
    // zero. So 10 bytes keep two fields, 21 and 23 bytes leave the switch off, and bytes past 24
    // are ignored. Even 0 bytes clears every target instead of keeping the defaults.
    const Case cases[] = {
        { 0, { 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, false } },
        { 10, { 0.1f, 0.2f, 0.0f, 0.0f, 0.0f, false } },
        { 20, { 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, false } },
        { 21, { 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, false } },
        { 23, { 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, false } },
        { 24, { 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, true } },
        { 30, { 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, true } },
    };

    for (const auto& c : cases)
    {
        // A fresh processor per case, so each expected zero comes from the cut record and not from
        // an earlier case.
        SolvantaReverbAudioProcessor p;
        restore (p, full, c.count);
        expectSettings (p, c.expected, std::to_string (c.count) + " bytes");
    }
}

TEST_F (StateRecordTest, SixthFieldTurnsTheReverbOnUnlessItIsZero)
{
    // Only a value equal to zero, of either sign, switches off; NaN, which equals nothing, and -1
    // both switch on.
    const std::pair<float, bool> cases[] = { { 0.5f, true }, { -1.0f, true }, { notANumber, true }, { 1.0f, true },
                                             { 0.0f, false }, { -0.0f, false } };

    for (const auto& [value, on] : cases)
    {
        // Setting the opposite state first makes each case prove that the restore wrote the
        // switch.
        processor.reverbOn.store (! on);
        restore (processor, recordBytes ({ 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, value }), 24);
        EXPECT_EQ (processor.reverbOn.load(), on) << value;
    }
}

TEST_F (StateRecordTest, NegativeSizeReadsNothingAndChangesNothing)
{
    processor.targetDamping.store (0.8f);
    // A negative size leaves the state untouched, unlike size zero, which clears every field; the
    // null pointer with size -1 must not be read.
    processor.setStateInformation (nullptr, -1);
    processor.setStateInformation (recordBytes ({ 0.0f }).data(), -4);

    // Defaults, apart from the damping set just above.
    expectSettings (processor, { 0.5f, 0.5f, 0.8f, 0.5f, 0.75f, true }, "negative size");
}

// A damaged or hand-edited project must not blow up the mix: values that no knob
// can produce are held to the knobs' range, NaN reading as a missing field.
TEST_F (StateRecordTest, ValuesNoKnobCanProduceAreHeldToTheKnobRange)
{
    // Each stored value is paired with the target it must become: finite values beyond the knobs
    // are clamped to 0 or 1, infinities go to the nearer end, and NaN goes to 0 as a missing field
    // would.
    const std::pair<float, float> values[] = { { 2.0f, 1.0f }, { -1.0f, 0.0f }, { infinity, 1.0f }, { -infinity, 0.0f }, { notANumber, 0.0f } };

    // Every one of the five float fields is tried with every value, with the switch on so the
    // corrupted setting actually shapes the audio.
    for (auto field = 0; field < 5; ++field)
    {
        for (const auto& [stored, expected] : values)
        {
            SolvantaReverbAudioProcessor p;
            // Prepared first, so the noise blocks below run through a ready reverberator.
            p.prepareToPlay (sampleRate, blockSize);

            std::vector<float> fields { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f };
            fields[(size_t) field] = stored;
            restore (p, recordBytes (fields), 24);

            const auto context = "field " + std::to_string (field) + " holding " + std::to_string (stored);
            auto expectedSettings = Settings { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, true };
            float* slots[] = { &expectedSettings.roomSize, &expectedSettings.width, &expectedSettings.damping,
                               &expectedSettings.wetLevel, &expectedSettings.dryLevel };
            *slots[field] = expected;
            expectSettings (p, expectedSettings, context);

            juce::MidiBuffer midi;
            // Two hundred blocks give any instability time to grow; the output must stay finite
            // and peak below 16.
            for (auto block = 0; block < 200; ++block)
            {
                auto buffer = makeNoise (2, blockSize, block);
                p.processBlock (buffer, midi);
                ASSERT_TRUE (allFinite (buffer)) << context;
                ASSERT_LT (peakOf (buffer), 16.0f) << context;
            }
        }
    }
}

TEST_F (StateRecordTest, RestoredValuesReachTheReverberatorAtTheNextBlock)
{
    restore (processor, recordBytes ({ 0.9f, 0.1f, 0.2f, 0.3f, 0.4f, 0.0f }), 24);

    auto& reverb = SolvantaReverbAudioProcessorProbe::reverbOf (processor);
    // Right after restore, the reverberator still holds the initial room size of 0.5.
    EXPECT_FLOAT_EQ (reverb.getParameters().roomSize, 0.5f) << "restore must leave the reverberator to the audio thread";

    auto buffer = makeNoise (2, blockSize);
    const auto input = copyOf (buffer);
    process (buffer);

    const auto applied = reverb.getParameters();
    EXPECT_FLOAT_EQ (applied.roomSize, 0.9f);
    EXPECT_FLOAT_EQ (applied.width, 0.1f);
    EXPECT_FLOAT_EQ (applied.damping, 0.2f);
    EXPECT_FLOAT_EQ (applied.wetLevel, 0.3f);
    EXPECT_FLOAT_EQ (applied.dryLevel, 0.4f);
    // The freeze setting is not in the record, so it keeps its 0.25 target.
    EXPECT_FLOAT_EQ (applied.freezeMode, 0.25f);
    // The sixth field was zero, so this first block already passes the input through unchanged,
    // even though it handed the new settings over.
    EXPECT_TRUE (bitIdentical (buffer, input)) << "the restored switch is off";
}
