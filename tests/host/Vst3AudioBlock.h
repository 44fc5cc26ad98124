#pragma once

#include <pluginterfaces/vst/ivstaudioprocessor.h>

#include <vector>

//==============================================================================
/**
    One block of 32-bit audio on a single input bus and a single output bus,
    held in separate buffers as most hosts hold them.
*/
class Vst3AudioBlock
{
public:
    //==============================================================================
    Vst3AudioBlock (int numChannels, int numSamples);

    Vst3AudioBlock (const Vst3AudioBlock&) = delete;
    Vst3AudioBlock& operator= (const Vst3AudioBlock&) = delete;

    int getNumChannels() const noexcept { return static_cast<int> (inputs.size()); }
    int getNumSamples() const noexcept { return numSamples; }

    std::vector<float>& getInput (int channel);
    const std::vector<float>& getOutput (int channel) const;

    /** Points the process data at this block's buses. The outputs are filled with
        NaN first, so that a plug-in that leaves them untouched cannot pass.
    */
    void attachTo (Steinberg::Vst::ProcessData& data);

private:
    //==============================================================================
    const int numSamples;
    std::vector<std::vector<float>> inputs, outputs;
    std::vector<float*> inputPointers, outputPointers;
    Steinberg::Vst::AudioBusBuffers inputBus {}, outputBus {};
};
