#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

//==============================================================================
/**
    A stretch of stereo noise cut into consecutive blocks that are processed in
    place, as a host hands a plug-in its buffers.

    refill() restores the noise before each timed run, so every run sees fresh
    input: a reverb's output fed back in as input grows without bound.
*/
class NoiseBlocks
{
public:
    NoiseBlocks (int blockSize, int totalSamples);

    void refill();

    /** True if both runs hold bit-identical samples, i.e. both sides did the same work. */
    bool holdsTheSameSamplesAs (const NoiseBlocks& other) const;

    int getNumBlocks() const noexcept { return (int) blocks.size(); }
    juce::AudioBuffer<float>& getBlock (int index) noexcept { return blocks[(size_t) index]; }

private:
    juce::AudioBuffer<float> noise, working;
    std::vector<juce::AudioBuffer<float>> blocks;
};
