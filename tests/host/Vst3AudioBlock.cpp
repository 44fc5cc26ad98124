/*
 * Owns equal-sized input and output channel buffers for one audio block, plus the raw pointer
 * arrays that VST3 bus buffers need. attachTo wires both buses and the sample count into a
 * ProcessData, so it is called before each process call that uses the block.
 */
#include "Vst3AudioBlock.h"

#include <algorithm>
#include <limits>

//==============================================================================
Vst3AudioBlock::Vst3AudioBlock (int numChannels, int numSamplesIn)
    : numSamples (numSamplesIn),
      inputs (static_cast<std::size_t> (numChannels), std::vector<float> (static_cast<std::size_t> (numSamplesIn))),
      outputs (inputs)
{
    // The pointer arrays are built once here and stay valid only while no channel vector is
    // resized or reallocated.
    for (auto& channel : inputs)
        inputPointers.push_back (channel.data());

    for (auto& channel : outputs)
        outputPointers.push_back (channel.data());
}

std::vector<float>& Vst3AudioBlock::getInput (int channel)
{
    return inputs.at (static_cast<std::size_t> (channel));
}

const std::vector<float>& Vst3AudioBlock::getOutput (int channel) const
{
    return outputs.at (static_cast<std::size_t> (channel));
}

//==============================================================================
void Vst3AudioBlock::attachTo (Steinberg::Vst::ProcessData& data)
{
    for (auto& channel : outputs)
        std::fill (channel.begin(), channel.end(), std::numeric_limits<float>::quiet_NaN());

    // Both buses take the block's channel count, and clearing the silence flags tells the plug-in
    // that every channel carries signal.
    inputBus.numChannels = getNumChannels();
    inputBus.silenceFlags = 0;
    inputBus.channelBuffers32 = inputPointers.data();

    outputBus.numChannels = getNumChannels();
    outputBus.silenceFlags = 0;
    outputBus.channelBuffers32 = outputPointers.data();

    // Exactly one bus each way, matching the single main bus the tests configure.
    data.numSamples = numSamples;
    data.numInputs = 1;
    data.inputs = &inputBus;
    data.numOutputs = 1;
    data.outputs = &outputBus;
}
