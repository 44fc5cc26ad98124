#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

//==============================================================================
/**
    The effect: one juce::Reverb run in place on the main bus.

    The editor's knobs and footswitch and the state reader only store into the
    public atomics below; processBlock is the one place where they reach the
    reverberator, so the audio thread never waits on the message thread.
*/
class SolvantaReverbAudioProcessor : public juce::AudioProcessor
{
public:
    //==============================================================================
    SolvantaReverbAudioProcessor();
    ~SolvantaReverbAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;

    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    //==============================================================================
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    //==============================================================================
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    //==============================================================================
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

private:
    //==============================================================================
    juce::CriticalSection stateLock;

public:
    std::atomic<bool> reverbOn { true };

private:
    juce::Reverb reverb;
    juce::Reverb::Parameters appliedParameters;

public:
    // Written by the editor and the state reader, read at the start of every block.
    std::atomic<float> targetRoomSize { 0.5f };
    std::atomic<float> targetDamping { 0.5f };
    std::atomic<float> targetWetLevel { 0.5f };
    std::atomic<float> targetDryLevel { 0.75f };
    std::atomic<float> targetWidth { 0.5f };
    std::atomic<float> targetFreezeMode { 0.25f }; // below the reverberator's freeze threshold

private:
    //==============================================================================
    void applySettingsIfChanged();

    // Lets the tests look at the reverberator that the block step feeds.
    friend struct SolvantaReverbAudioProcessorProbe;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SolvantaReverbAudioProcessor)
};
