#pragma once

#include "Vst3ComponentHandler.h"
#include "Vst3HostApplication.h"
#include "Vst3Instance.h"
#include "Vst3Module.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

//==============================================================================
/**
    Loads the built bundle and sets up one instance of the reverb, inactive, as a
    DAW does when the plug-in is put on a track.
*/
class HostedPluginTest : public testing::Test
{
protected:
    //==============================================================================
    using Signal = std::vector<std::vector<float>>;
    using BeforeBlock = std::function<void (int blockIndex, Vst3ParameterChanges& changes)>;

    /** 'byps': the id JUCE gives the bypass it adds for a plug-in without one. */
    static constexpr Steinberg::Vst::ParamID bypassId = 1652125811;

    static constexpr double sampleRate = 44100.0;
    static constexpr int blockSize = 512;

    static const char* getBundlePath() { return SOLVANTA_REVERB_VST3_BUNDLE; }

    //==============================================================================
    /** Deterministic noise for the first burstLength samples, then silence. */
    static Signal makeNoiseBurst (int numChannels, int burstLength, int totalLength);

    static double getEnergy (const Signal& signal, int start, int end);
    static bool isBitIdentical (const Signal& a, const Signal& b, int start, int end);

    /** setupProcessing at 44.1 kHz with 512-sample blocks, then activation. */
    void startProcessing();

    /** Runs the signal, whose length must be a whole number of blocks, through the
        plug-in block by block; beforeBlock may add parameter changes to a block.
    */
    Signal process (const Signal& input, const BeforeBlock& beforeBlock = {});

    //==============================================================================
    Steinberg::IPtr<Vst3HostApplication> host = Steinberg::owned (new Vst3HostApplication());
    Steinberg::IPtr<Vst3ComponentHandler> handler = Steinberg::owned (new Vst3ComponentHandler());
    Vst3Module module { getBundlePath(), host.get() };
    Vst3Instance plugin { module, host.get(), handler.get() };
};
