/*
 * Wraps a JUCE reverberator as a mono or stereo effect whose settings live in atomics written by
 * the editor and by state restore. Each block first hands any changed settings to the
 * reverberator, then processes in place only while the switch is on; when it is off, the input
 * passes through untouched. State is a fixed record of six floats, written and read in the same
 * order under one lock, and the five restored settings are forced into 0 to 1.
 */
#include "processor/SolvantaReverbAudioProcessor.h"

#include "editor/SolvantaReverbAudioProcessorEditor.h"

#include <cmath>

namespace
{
// A restored record comes from outside: a value that no knob can produce would
// push the comb feedback past unity or poison the filters with NaN.
float readSetting (juce::InputStream& stream)
{
    const auto value = stream.readFloat();
    // For example, 1.5 becomes 1, -0.2 becomes 0 and NaN becomes 0.
    return std::isnan (value) ? 0.0f : juce::jlimit (0.0f, 1.0f, value);
}
} // namespace

//==============================================================================
SolvantaReverbAudioProcessor::SolvantaReverbAudioProcessor()
    : AudioProcessor (BusesProperties().withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                       .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    // The same hand-over as at every block: the initial settings go to the reverberator
    // now, so the first block finds nothing changed. (Should the reverberator's own
    // defaults ever equal them, it already runs with these values.)
    applySettingsIfChanged();
}

SolvantaReverbAudioProcessor::~SolvantaReverbAudioProcessor() = default;

//==============================================================================
const juce::String SolvantaReverbAudioProcessor::getName() const
{
    return "Solvanta Reverb";
}

void SolvantaReverbAudioProcessor::prepareToPlay (double sampleRate, int)
{
    reverb.setSampleRate (sampleRate);
}

void SolvantaReverbAudioProcessor::releaseResources()
{
}

void SolvantaReverbAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Runs before processing, so a knob moved since the last block is heard in this one.
    applySettingsIfChanged();

    juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = buffer.getNumChannels();
    const auto lastOutputToClear = juce::jmin (getTotalNumOutputChannels(), numChannels);

    // Clears outputs that have no matching input; with an accepted layout the input and output
    // sets are equal, so this clears nothing.
    for (auto channel = getTotalNumInputChannels(); channel < lastOutputToClear; ++channel)
        buffer.clear (channel, 0, numSamples);

    // When switched off, the buffer is left as it came in. Settings are still applied above, so
    // switching back on uses the latest ones.
    if (! reverbOn.load())
        return;

    // Channels past the first two are left as they came in, and a buffer with no channels is not
    // touched.
    if (numChannels >= 2)
        reverb.processStereo (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples);
    else if (numChannels == 1)
        reverb.processMono (buffer.getWritePointer (0), numSamples);
}

void SolvantaReverbAudioProcessor::applySettingsIfChanged()
{
    // A NaN never compares equal, so a NaN setting is handed over at every block;
    // +0.0 and -0.0 compare equal and count as no change.
    const auto differs = [] (float setting, float applied) { return ! juce::exactlyEqual (setting, applied); };

    // Each setting is compared with the copy last handed over, not with the reverberator, and any
    // one change resends all six.
    const auto changed = differs (targetRoomSize.load(), appliedParameters.roomSize)
                      || differs (targetDamping.load(), appliedParameters.damping)
                      || differs (targetWetLevel.load(), appliedParameters.wetLevel)
                      || differs (targetDryLevel.load(), appliedParameters.dryLevel)
                      || differs (targetWidth.load(), appliedParameters.width)
                      || differs (targetFreezeMode.load(), appliedParameters.freezeMode);

    if (! changed)
        return;

    // Each atomic is read again here, so a value changed after the comparison is taken now, and
    // the next block finds it equal.
    appliedParameters.roomSize = targetRoomSize.load();
    appliedParameters.damping = targetDamping.load();
    appliedParameters.wetLevel = targetWetLevel.load();
    appliedParameters.dryLevel = targetDryLevel.load();
    appliedParameters.width = targetWidth.load();
    appliedParameters.freezeMode = targetFreezeMode.load();
    reverb.setParameters (appliedParameters);
}

double SolvantaReverbAudioProcessor::getTailLengthSeconds() const
{
    return 0.0;
}

bool SolvantaReverbAudioProcessor::acceptsMidi() const
{
    return false;
}

bool SolvantaReverbAudioProcessor::producesMidi() const
{
    return false;
}

bool SolvantaReverbAudioProcessor::isMidiEffect() const
{
    return false;
}

//==============================================================================
juce::AudioProcessorEditor* SolvantaReverbAudioProcessor::createEditor()
{
    return new SolvantaReverbAudioProcessorEditor (*this);
}

bool SolvantaReverbAudioProcessor::hasEditor() const
{
    return true;
}

//==============================================================================
int SolvantaReverbAudioProcessor::getNumPrograms()
{
    return 1;
}

int SolvantaReverbAudioProcessor::getCurrentProgram()
{
    return 0;
}

void SolvantaReverbAudioProcessor::setCurrentProgram (int)
{
}

const juce::String SolvantaReverbAudioProcessor::getProgramName (int)
{
    return {};
}

void SolvantaReverbAudioProcessor::changeProgramName (int, const juce::String&)
{
}

//==============================================================================
void SolvantaReverbAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // Same lock as setStateInformation, so a save never captures a half-restored record.
    const juce::ScopedLock lock (stateLock);
    // Appends after whatever destData already holds; the floats go out in the order
    // setStateInformation reads them.
    juce::MemoryOutputStream stream (destData, true);

    stream.writeFloat (targetRoomSize.load());
    stream.writeFloat (targetWidth.load());
    stream.writeFloat (targetDamping.load());
    stream.writeFloat (targetWetLevel.load());
    stream.writeFloat (targetDryLevel.load());
    stream.writeFloat (reverbOn.load() ? 1.0f : 0.0f);
}

void SolvantaReverbAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (sizeInBytes < 0)
        return;

    const juce::ScopedLock lock (stateLock);
    juce::MemoryInputStream stream (data, (size_t) sizeInBytes, false);

    // If the record is shorter than six floats, JUCE's readFloat yields 0 once the stream runs
    // out, so missing settings become 0 and the switch reads off.
    targetRoomSize.store (readSetting (stream));
    targetWidth.store (readSetting (stream));
    targetDamping.store (readSetting (stream));
    targetWetLevel.store (readSetting (stream));
    targetDryLevel.store (readSetting (stream));
    // Any nonzero value, NaN included, turns the switch on.
    reverbOn.store (! juce::exactlyEqual (stream.readFloat(), 0.0f));
}

//==============================================================================
bool SolvantaReverbAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // Mono to mono and stereo to stereo pass; mismatched or wider layouts are refused.
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return output == layouts.getMainInputChannelSet();
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new SolvantaReverbAudioProcessor();
}
