/*
 * Keeps one queue per parameter ID, in the order each ID was first added. The host fills it
 * through addChange, and a plug-in reads it or, when it is the output list, adds to it through
 * addParameterData. getLastValue reads back the final point for an ID, and clear drops every
 * queue.
 */
#include "Vst3ParameterChanges.h"

//==============================================================================
void Vst3ParameterChanges::addChange (Steinberg::Vst::ParamID id, Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value)
{
    // addParameterData and addPoint need somewhere to write their indices, which are not used
    // here.
    Steinberg::int32 queueIndex = 0;
    Steinberg::int32 pointIndex = 0;
    addParameterData (id, queueIndex)->addPoint (sampleOffset, value, pointIndex);
}

std::optional<Steinberg::Vst::ParamValue> Vst3ParameterChanges::getLastValue (Steinberg::Vst::ParamID id) const
{
    for (const auto& queue : queues)
    {
        Steinberg::int32 sampleOffset = 0;
        Steinberg::Vst::ParamValue value = 0.0;

        // On an empty queue the index is -1, getPoint refuses it, and the search moves on to the
        // next queue.
        if (queue->getParameterId() == id && queue->getPoint (queue->getPointCount() - 1, sampleOffset, value) == Steinberg::kResultTrue)
            return value;
    }

    return std::nullopt;
}

void Vst3ParameterChanges::clear()
{
    queues.clear();
}

//==============================================================================
Steinberg::int32 PLUGIN_API Vst3ParameterChanges::getParameterCount()
{
    return static_cast<Steinberg::int32> (queues.size());
}

Steinberg::Vst::IParamValueQueue* PLUGIN_API Vst3ParameterChanges::getParameterData (Steinberg::int32 index)
{
    if (index < 0 || index >= getParameterCount())
        return nullptr;

    return queues[static_cast<std::size_t> (index)].get();
}

Steinberg::Vst::IParamValueQueue* PLUGIN_API Vst3ParameterChanges::addParameterData (const Steinberg::Vst::ParamID& id, Steinberg::int32& index)
{
    // The linear search keeps one queue per ID, so repeated adds for the same ID return the same
    // queue.
    for (std::size_t position = 0; position < queues.size(); ++position)
    {
        if (queues[position]->getParameterId() == id)
        {
            index = static_cast<Steinberg::int32> (position);
            return queues[position].get();
        }
    }

    // A new queue's index is the count before the push, so the first new ID gets 0.
    index = getParameterCount();
    queues.push_back (Steinberg::owned (new Vst3ParamValueQueue (id)));
    return queues.back().get();
}
