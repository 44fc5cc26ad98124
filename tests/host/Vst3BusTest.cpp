/*
 * Checks the plug-in's audio buses as a host sees them: the default of one stereo main bus each
 * way, acceptance of mono and stereo on both sides, and refusal of every other requested layout. A
 * refused request must still leave matching mono or stereo buses that the plug-in can process
 * with. The fixture helpers route requests through setBusArrangements and read back both the
 * arrangement and the bus info, so the two views are compared.
 */
#include "HostedPluginTest.h"
#include "Vst3Text.h"

#include <pluginterfaces/vst/vstspeaker.h>

#include <vector>

namespace Vst = Steinberg::Vst;
namespace Arrangements = Steinberg::Vst::SpeakerArr;

namespace
{
// One parameter set for the refused-layout suite; name becomes the test's name.
struct ArrangementRequest
{
    const char* name;
    std::vector<Vst::SpeakerArrangement> inputs, outputs;
};

// Lets googletest print the request by name in failure messages instead of as raw bytes.
std::ostream& operator<< (std::ostream& stream, const ArrangementRequest& request)
{
    return stream << request.name;
}
} // namespace

//==============================================================================
class Vst3BusTest : public HostedPluginTest
{
protected:
    // Takes the vectors by value so data() yields the mutable pointers the interface wants; an
    // empty vector passes a count of 0, as in the NoBuses case.
    Steinberg::tresult request (std::vector<Vst::SpeakerArrangement> inputs, std::vector<Vst::SpeakerArrangement> outputs)
    {
        return plugin.getProcessor().setBusArrangements (inputs.data(), static_cast<Steinberg::int32> (inputs.size()),
                                                         outputs.data(), static_cast<Steinberg::int32> (outputs.size()));
    }

    Vst::SpeakerArrangement getArrangement (Vst::BusDirection direction)
    {
        // Starts at kEmpty, so a failed query returns a value that matches neither mono nor stereo
        // and fails the caller's check too.
        auto arrangement = Arrangements::kEmpty;
        EXPECT_EQ (plugin.getProcessor().getBusArrangement (direction, 0, arrangement), Steinberg::kResultTrue);
        return arrangement;
    }

    Steinberg::int32 getChannelCount (Vst::BusDirection direction)
    {
        // Zero-initialised, so a failed query reports 0 channels.
        Vst::BusInfo info {};
        EXPECT_EQ (plugin.getComponent().getBusInfo (Vst::kAudio, direction, 0, info), Steinberg::kResultOk);
        return info.channelCount;
    }
};

TEST_F (Vst3BusTest, HasOneDefaultStereoMainBusEachWayAndNoEventBuses)
{
    auto& component = plugin.getComponent();

    EXPECT_EQ (component.getBusCount (Vst::kEvent, Vst::kInput), 0);
    EXPECT_EQ (component.getBusCount (Vst::kEvent, Vst::kOutput), 0);

    // Both directions get identical checks, with SCOPED_TRACE naming which one failed.
    for (const auto& [direction, name] : { std::pair { Vst::kInput, "Input" }, std::pair { Vst::kOutput, "Output" } })
    {
        SCOPED_TRACE (name);
        ASSERT_EQ (component.getBusCount (Vst::kAudio, direction), 1);

        Vst::BusInfo info {};
        ASSERT_EQ (component.getBusInfo (Vst::kAudio, direction, 0, info), Steinberg::kResultOk);

        EXPECT_EQ (Vst3Text::fromString128 (info.name), name);
        EXPECT_EQ (info.mediaType, Vst::kAudio);
        EXPECT_EQ (info.direction, direction);
        EXPECT_EQ (info.busType, Vst::kMain);
        // The main bus must be marked active by default, as a host expects of a freshly created
        // effect.
        EXPECT_NE (info.flags & Vst::BusInfo::kDefaultActive, 0u);
        EXPECT_EQ (info.channelCount, 2);
        EXPECT_EQ (getArrangement (direction), Arrangements::kStereo);
    }
}

TEST_F (Vst3BusTest, AcceptsMonoAndStereoOnBothSides)
{
    // Mono is requested first and stereo second on the same instance, so the stereo pass also
    // checks switching back from mono.
    for (const auto& [arrangement, channels] : { std::pair { Arrangements::kMono, 1 }, std::pair { Arrangements::kStereo, 2 } })
    {
        SCOPED_TRACE (channels);
        ASSERT_EQ (request ({ arrangement }, { arrangement }), Steinberg::kResultTrue);

        EXPECT_EQ (getArrangement (Vst::kInput), arrangement);
        EXPECT_EQ (getArrangement (Vst::kOutput), arrangement);
        EXPECT_EQ (getChannelCount (Vst::kInput), channels);
        EXPECT_EQ (getChannelCount (Vst::kOutput), channels);
    }
}

//==============================================================================
class Vst3RefusedArrangementTest : public Vst3BusTest,
                                   public testing::WithParamInterface<ArrangementRequest>
{
};

// Whatever the plug-in falls back to must be a layout it can run with.
TEST_P (Vst3RefusedArrangementTest, IsRefusedAndLeavesASupportedLayout)
{
    // Any result other than kResultTrue counts as refusal, including error codes.
    ASSERT_NE (request (GetParam().inputs, GetParam().outputs), Steinberg::kResultTrue);

    const auto input = getArrangement (Vst::kInput);
    const auto output = getArrangement (Vst::kOutput);
    // The fallback must be mono or stereo and the same width both ways.
    EXPECT_TRUE (input == Arrangements::kMono || input == Arrangements::kStereo) << input;
    EXPECT_EQ (output, input);

    // Expected width derives from the arrangement, e.g. 1 for kMono and 2 for kStereo.
    const auto channels = Arrangements::getChannelCount (input);
    EXPECT_EQ (getChannelCount (Vst::kInput), channels);
    EXPECT_EQ (getChannelCount (Vst::kOutput), channels);

    // Processing one block at the fallback width proves the layout left behind actually runs.
    startProcessing();
    Vst3AudioBlock block (channels, blockSize);
    EXPECT_EQ (plugin.process (block), Steinberg::kResultOk);
}

// Each request becomes its own test named after its name field, covering mismatched widths,
// surround layouts, empty arrangements, no buses and two buses per side.
INSTANTIATE_TEST_SUITE_P (
    OtherLayouts,
    Vst3RefusedArrangementTest,
    testing::Values (
        ArrangementRequest { "MonoToStereo", { Arrangements::kMono }, { Arrangements::kStereo } },
        ArrangementRequest { "StereoToMono", { Arrangements::kStereo }, { Arrangements::kMono } },
        ArrangementRequest { "FivePointOne", { Arrangements::k51 }, { Arrangements::k51 } },
        ArrangementRequest { "StereoSurround", { Arrangements::kStereoSurround }, { Arrangements::kStereoSurround } },
        ArrangementRequest { "StereoCenter", { Arrangements::kStereoCenter }, { Arrangements::kStereoCenter } },
        ArrangementRequest { "StereoSide", { Arrangements::kStereoSide }, { Arrangements::kStereoSide } },
        ArrangementRequest { "CentreAndLfe", { Arrangements::kStereoCLfe }, { Arrangements::kStereoCLfe } },
        ArrangementRequest { "StereoWide", { Arrangements::kStereoWide }, { Arrangements::kStereoWide } },
        ArrangementRequest { "EmptyArrangements", { Arrangements::kEmpty }, { Arrangements::kEmpty } },
        ArrangementRequest { "NoBuses", {}, {} },
        ArrangementRequest { "TwoBusesEachWay", { Arrangements::kStereo, Arrangements::kStereo }, { Arrangements::kStereo, Arrangements::kStereo } }),
    [] (const testing::TestParamInfo<ArrangementRequest>& testInfo) { return std::string (testInfo.param.name); });
