/*
 * Checks the plug-in's saved state chunk, which the tests split into a fixed-size record at the
 * front and a trailer the wrapper appends after it. One test pins the default chunk and the
 * trailer's framing, one carries a bypass setting into a second instance, and a parameterised
 * suite restores hand-built records, with or without a trailer, and reads them back.
 */
#include "HostedPluginTest.h"

#include "helpers/StateRecordBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace
{
using Bytes = Vst3MemoryStream::Bytes;

// Six floats at four bytes each, as many values as a StateCase carries.
constexpr std::size_t recordSize = 24;

Bytes getRecord (const Bytes& chunk)
{
    // Clamps to the chunk's length, so a chunk shorter than a record yields all of it instead of
    // reading past its end.
    return { chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t> (std::min (recordSize, chunk.size())) };
}

Bytes getTrailer (const Bytes& chunk)
{
    // Needs a chunk at least recordSize bytes long; everything after the record is returned as it
    // stands.
    return { chunk.begin() + static_cast<std::ptrdiff_t> (recordSize), chunk.end() };
}

struct StateCase
{
    const char* name;
    std::array<float, 6> values;
    bool withTrailer;
};

std::ostream& operator<< (std::ostream& stream, const StateCase& stateCase)
{
    return stream << stateCase.name;
}
} // namespace

//==============================================================================
class Vst3StateTest : public HostedPluginTest
{
};

TEST_F (Vst3StateTest, DefaultChunkIsTheDefaultRecordFollowedByTheWrapperTrailer)
{
    const Bytes defaultRecord {
        0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00, 0x3f,
        0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x40, 0x3f, 0x00, 0x00, 0x80, 0x3f
    };

    const auto chunk = plugin.getState();
    ASSERT_GT (chunk.size(), recordSize);
    EXPECT_EQ (getRecord (chunk), defaultRecord);

    // The wrapper's trailer opens with eight zero bytes and closes with its tag,
    // so anything the processor wrote past its record would show up here.
    const auto trailer = getTrailer (chunk);
    const std::string tag = "JUCEPrivateData";
    ASSERT_GT (trailer.size(), 8 + tag.size());
    EXPECT_EQ (Bytes (trailer.begin(), trailer.begin() + 8), Bytes (8, 0));
    EXPECT_EQ (std::string (trailer.end() - static_cast<std::ptrdiff_t> (tag.size()), trailer.end()), tag);
}

TEST_F (Vst3StateTest, ChunkWithBypassOnRestoresTheBypassInAnotherInstance)
{
    plugin.getController().setParamNormalized (bypassId, 1.0);
    const auto chunk = plugin.getState();

    Vst3Instance restored (module, host.get(), handler.get());
    // A fresh instance starts with bypass off, so reading 1.0 after setState can only come from
    // the chunk.
    ASSERT_DOUBLE_EQ (restored.getController().getParamNormalized (bypassId), 0.0);
    ASSERT_EQ (restored.setState (chunk), Steinberg::kResultOk);

    EXPECT_DOUBLE_EQ (restored.getController().getParamNormalized (bypassId), 1.0);
    // Saving again must give the very bytes that were restored, trailer included.
    EXPECT_EQ (restored.getState(), chunk);
}

//==============================================================================
class Vst3StateRestoreTest : public Vst3StateTest,
                             public testing::WithParamInterface<StateCase>
{
};

TEST_P (Vst3StateRestoreTest, ReadsBackTheRestoredRecord)
{
    const auto record = testhelpers::recordBytes ({ GetParam().values.begin(), GetParam().values.end() });
    auto chunk = record;

    // A bare record shows the processor restores from its own bytes alone; the trailer is borrowed
    // from the current state.
    if (GetParam().withTrailer)
    {
        const auto trailer = getTrailer (plugin.getState());
        chunk.insert (chunk.end(), trailer.begin(), trailer.end());
    }

    ASSERT_EQ (plugin.setState (chunk), Steinberg::kResultOk);

    // Only the record part of the new state is compared, so cases without a trailer pass whatever
    // trailer the saved state carries.
    EXPECT_EQ (getRecord (plugin.getState()), record);
}

INSTANTIATE_TEST_SUITE_P (
    Records,
    Vst3StateRestoreTest,
    testing::Values (
        StateCase { "SwitchedOnWithTrailer", { 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 1.0f }, true },
        StateCase { "SwitchedOnBare", { 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 1.0f }, false },
        StateCase { "SwitchedOffWithTrailer", { 0.9f, 0.1f, 0.8f, 0.25f, 1.0f, 0.0f }, true },
        StateCase { "ExtremesBare", { 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f }, false }),
    [] (const testing::TestParamInfo<StateCase>& testInfo) { return std::string (testInfo.param.name); });
