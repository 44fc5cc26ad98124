/*
 * Inspects the edit controller: its only parameter must be the bypass the wrapper adds, with
 * bypass and automation flags and a default of off, and its unit info must expose one program list
 * holding one program, attached to the root unit.
 */
#include "HostedPluginTest.h"
#include "Vst3Text.h"

#include <pluginterfaces/vst/ivstunits.h>

namespace Vst = Steinberg::Vst;

//==============================================================================
class Vst3ControllerTest : public HostedPluginTest
{
};

// The reverb has no parameters of its own; the wrapper adds the host bypass.
TEST_F (Vst3ControllerTest, ExposesOnlyTheHostBypass)
{
    auto& controller = plugin.getController();
    ASSERT_EQ (controller.getParameterCount(), 1);

    Vst::ParameterInfo info {};
    ASSERT_EQ (controller.getParameterInfo (0, info), Steinberg::kResultOk);

    EXPECT_EQ (Vst3Text::fromString128 (info.title), "Bypass");
    EXPECT_EQ (info.id, bypassId);
    EXPECT_NE (info.flags & Vst::ParameterInfo::kIsBypass, 0);
    EXPECT_NE (info.flags & Vst::ParameterInfo::kCanAutomate, 0);
    // A step count of 1 means two states, so the bypass is a switch.
    EXPECT_EQ (info.stepCount, 1);
    EXPECT_DOUBLE_EQ (info.defaultNormalizedValue, 0.0);
    EXPECT_DOUBLE_EQ (controller.getParamNormalized (bypassId), 0.0);
}

TEST_F (Vst3ControllerTest, OffersOneProgramListWithOneProgram)
{
    // The program lists come from a separate interface on the controller; a null result means the
    // controller offers no unit info.
    const auto units = plugin.queryController<Vst::IUnitInfo>();
    ASSERT_NE (units, nullptr);
    ASSERT_EQ (units->getProgramListCount(), 1);

    Vst::ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), Steinberg::kResultTrue);
    EXPECT_EQ (list.programCount, 1);

    Vst::UnitInfo root {};
    ASSERT_EQ (units->getUnitInfo (0, root), Steinberg::kResultTrue);
    EXPECT_EQ (root.id, Vst::kRootUnitId);
    // Unit index 0 must be the root unit, and it must name the single list, tying that list to the
    // whole plug-in.
    EXPECT_EQ (root.programListId, list.id);
}
