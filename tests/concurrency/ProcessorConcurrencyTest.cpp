#include "helpers/AudioBlocks.h"
#include "helpers/ProcessorProbe.h"
#include "helpers/StateRecordBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#if defined(__has_feature)
 #if __has_feature(thread_sanitizer)
// A race fails the run at the first report, not only through the exit code at the end.
extern "C" const char* __tsan_default_options();

extern "C" const char* __tsan_default_options()
{
    return "halt_on_error=1:second_deadlock_stack=1";
}
 #endif
#endif

namespace
{
using Processor = SolvantaReverbAudioProcessor;
using Parameters = juce::Reverb::Parameters;

// The five settings in the order of the state record. Each field's values are
// offset from the others', so a value saved in another field's place shows up.
struct Field
{
    const char* name;
    std::atomic<float> Processor::*setting;
    float Parameters::*parameter;
    float initial;
    float offset;
};

const std::array<Field, 5> fields { {
    { "room size", &Processor::targetRoomSize, &Parameters::roomSize, 0.5f, 0.01f },
    { "width", &Processor::targetWidth, &Parameters::width, 0.5f, 0.02f },
    { "damping", &Processor::targetDamping, &Parameters::damping, 0.5f, 0.03f },
    { "wet level", &Processor::targetWetLevel, &Parameters::wetLevel, 0.5f, 0.04f },
    { "dry level", &Processor::targetDryLevel, &Parameters::dryLevel, 0.75f, 0.05f },
} };

constexpr int valuesPerField = 9;

float knobValue (const Field& field, int index)
{
    return (float) (index + 1) / 10.0f + field.offset;
}

bool isKnownValue (const Field& field, float value)
{
    if (juce::exactlyEqual (value, field.initial))
        return true;

    for (auto index = 0; index < valuesPerField; ++index)
        if (juce::exactlyEqual (value, knobValue (field, index)))
            return true;

    return false;
}

std::array<float, 6> fieldsOf (const juce::MemoryBlock& record)
{
    const auto* bytes = static_cast<const std::uint8_t*> (record.getData());
    return testhelpers::recordFields ({ bytes, bytes + record.getSize() });
}

// Empty if the record holds only values that a writer stored, else what is wrong with it.
std::string problemsWith (const juce::MemoryBlock& record)
{
    if (record.getSize() != 24)
        return "a record of " + std::to_string (record.getSize()) + " bytes";

    std::string problems;
    const auto saved = fieldsOf (record);

    for (size_t i = 0; i < fields.size(); ++i)
        if (! isKnownValue (fields[i], saved[i]))
            problems += std::string (fields[i].name) + " " + std::to_string (saved[i]) + "; ";

    const auto on = saved[5];

    if (! juce::exactlyEqual (on, 0.0f) && ! juce::exactlyEqual (on, 1.0f))
        problems += "switch " + std::to_string (on);

    return problems;
}

double runSeconds()
{
    if (const auto* text = std::getenv ("SOLVANTA_CONCURRENCY_SECONDS"))
        return std::atof (text);

    return 3.0;
}
} // namespace

//==============================================================================
// The host's three threads at once: the audio thread processing blocks, the
// message thread (this one) saving and restoring the state, and the knobs and
// footswitch storing new settings. Run under ThreadSanitizer by the test script.
TEST (ProcessorConcurrency, SavedRecordsHoldStoredValuesAndTheLastSettingsReachTheReverberator)
{
    Processor processor;
    processor.prepareToPlay (44100.0, 64);

    std::atomic<bool> stopKnobs { false }, stopAudio { false };
    std::atomic<long> blocksDone { 0 };

    std::thread audio ([&]
    {
        const auto noise = testhelpers::makeNoise (2, 64);
        auto buffer = testhelpers::copyOf (noise);
        juce::MidiBuffer midi;

        while (! stopAudio.load())
        {
            // Fresh input each block: fed back, the output would grow to infinity.
            for (auto channel = 0; channel < 2; ++channel)
                buffer.copyFrom (channel, 0, noise, channel, 0, noise.getNumSamples());

            processor.processBlock (buffer, midi);
            ++blocksDone;
        }
    });

    std::array<float, fields.size()> lastStored {};
    auto lastOn = true;

    std::thread knobs ([&]
    {
        juce::Random random (7);

        while (! stopKnobs.load())
        {
            const auto& field = fields[(size_t) random.nextInt ((int) fields.size())];
            (processor.*field.setting).store (knobValue (field, random.nextInt (valuesPerField)));
            processor.reverbOn.store (random.nextBool());
        }

        // One more turn of every knob after the last restore: these are the values to arrive.
        for (size_t i = 0; i < fields.size(); ++i)
        {
            lastStored[i] = knobValue (fields[i], random.nextInt (valuesPerField));
            (processor.*fields[i].setting).store (lastStored[i]);
        }

        lastOn = random.nextBool();
        processor.reverbOn.store (lastOn);
    });

    long recordsChecked = 0, badRecords = 0;
    std::string firstProblem;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double> (runSeconds());

    while (std::chrono::steady_clock::now() < end)
    {
        juce::MemoryBlock saved;
        processor.getStateInformation (saved);

        const auto problems = problemsWith (saved);
        ++recordsChecked;

        if (! problems.empty() && badRecords++ == 0)
            firstProblem = problems;

        processor.setStateInformation (saved.getData(), (int) saved.getSize());
    }

    stopKnobs = true;
    knobs.join();

    // The block under way may have read the settings before the last stores; the one after cannot have.
    const auto blocksBefore = blocksDone.load();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds (10);

    while (blocksDone.load() < blocksBefore + 2 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();

    stopAudio = true;
    audio.join();

    EXPECT_EQ (badRecords, 0) << "of " << recordsChecked << " records; the first: " << firstProblem;
    EXPECT_GT (recordsChecked, 100);
    ASSERT_GE (blocksDone.load(), blocksBefore + 2) << "the audio thread stalled";

    const auto applied = SolvantaReverbAudioProcessorProbe::reverbOf (processor).getParameters();
    juce::MemoryBlock finalRecord;
    processor.getStateInformation (finalRecord);
    ASSERT_EQ (finalRecord.getSize(), 24u);

    for (size_t i = 0; i < fields.size(); ++i)
    {
        EXPECT_EQ (applied.*fields[i].parameter, lastStored[i]) << fields[i].name << " in the reverberator";
        EXPECT_EQ (fieldsOf (finalRecord)[i], lastStored[i]) << fields[i].name << " in the saved record";
    }

    EXPECT_EQ (applied.freezeMode, 0.25f);
    EXPECT_EQ (fieldsOf (finalRecord)[5], lastOn ? 1.0f : 0.0f);
}
