#pragma once

#include "helpers/AudioBlocks.h"
#include "helpers/ProcessorProbe.h"

#include <gtest/gtest.h>

namespace testhelpers
{
constexpr double sampleRate = 44100.0;
constexpr int blockSize = 512;

// A prepared stereo processor beside a reference reverberator driven the way the
// processor's own is: initial settings at construction, then the sample rate.
class ProcessorFixture : public testing::Test
{
protected:
    ProcessorFixture()
    {
        reference.setParameters (initialParameters());
        processor.prepareToPlay (sampleRate, blockSize);
        reference.setSampleRate (sampleRate);
    }

    static juce::Reverb::Parameters initialParameters()
    {
        juce::Reverb::Parameters p;
        p.roomSize = 0.5f;
        p.damping = 0.5f;
        p.wetLevel = 0.5f;
        p.dryLevel = 0.75f;
        p.width = 0.5f;
        p.freezeMode = 0.25f;
        return p;
    }

    void process (juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    juce::AudioBuffer<float> processReference (const juce::AudioBuffer<float>& input)
    {
        auto output = copyOf (input);
        reference.processStereo (output.getWritePointer (0), output.getWritePointer (1), output.getNumSamples());
        return output;
    }

    // Marks the reverberator with parameters that no setting holds, so a test can
    // tell whether the next block handed the settings over again.
    void markReverberator()
    {
        juce::Reverb::Parameters marker;
        marker.roomSize = 0.123f;
        SolvantaReverbAudioProcessorProbe::reverbOf (processor).setParameters (marker);
    }

    bool reverberatorStillMarked()
    {
        return juce::exactlyEqual (SolvantaReverbAudioProcessorProbe::reverbOf (processor).getParameters().roomSize, 0.123f);
    }

    SolvantaReverbAudioProcessor processor;
    juce::Reverb reference;
};
} // namespace testhelpers
