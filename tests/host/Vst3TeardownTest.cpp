#include "StderrCapture.h"
#include "Vst3ComponentHandler.h"
#include "Vst3HostApplication.h"
#include "Vst3Instance.h"
#include "Vst3Module.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// One DAW session: load, set up, play a little, then close and unload.
void runSession()
{
    const auto* bundlePath = SOLVANTA_REVERB_VST3_BUNDLE;
    const auto host = Steinberg::owned (new Vst3HostApplication());
    const auto handler = Steinberg::owned (new Vst3ComponentHandler());
    Vst3Module module (bundlePath, host.get());
    Vst3Instance plugin (module, host.get(), handler.get());

    ASSERT_EQ (plugin.setupProcessing (44100.0, 512), Steinberg::kResultOk);
    ASSERT_EQ (plugin.startProcessing(), Steinberg::kResultOk);

    Vst3AudioBlock block (2, 512);
    block.getInput (0).assign (512, 0.25f);
    block.getInput (1).assign (512, -0.25f);

    for (auto count = 0; count < 8; ++count)
        ASSERT_EQ (plugin.process (block), Steinberg::kResultOk);

    EXPECT_NE (block.getOutput (0), block.getInput (0));
}
} // namespace

// JUCE's leak detector and assertions speak only on stderr, and only in a debug
// build of the plug-in; in a release build this still proves a clean unload.
TEST (Vst3TeardownTest, SessionEndsWithoutComplaintsOnStderr)
{
    StderrCapture capture;
    runSession();
    const auto messages = capture.finish();

    EXPECT_EQ (messages.find ("Leaked objects"), std::string::npos);
    EXPECT_EQ (messages.find ("JUCE Assertion failure"), std::string::npos);
}

// A DAW rescanning its plug-ins unloads a module and loads it again.
TEST (Vst3TeardownTest, ModuleWorksAgainAfterItWasUnloaded)
{
    runSession();
    runSession();
}
