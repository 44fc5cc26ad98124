/*
 * Host-side IComponentHandler that records what the controller reports: every performEdit in call
 * order, and the union of all restart flags. Writers and readers take the same mutex, so tests can
 * read while the controller is still calling back.
 */
#include "Vst3ComponentHandler.h"

//==============================================================================
std::vector<Vst3ComponentHandler::Edit> Vst3ComponentHandler::getPerformedEdits() const
{
    // Returns a copy made under the lock, so the caller gets a consistent snapshot that later
    // edits cannot change.
    const std::lock_guard<std::mutex> guard (lock);
    return performedEdits;
}

Steinberg::int32 Vst3ComponentHandler::getRestartFlags() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return restartFlags;
}

//==============================================================================
Steinberg::tresult PLUGIN_API Vst3ComponentHandler::beginEdit (Steinberg::Vst::ParamID)
{
    // Gesture start and end are accepted but not recorded; only performEdit leaves a trace.
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API Vst3ComponentHandler::performEdit (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue valueNormalized)
{
    const std::lock_guard<std::mutex> guard (lock);
    // Duplicates are kept, so repeated edits to one parameter show up once per call.
    performedEdits.push_back ({ id, valueNormalized });
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API Vst3ComponentHandler::endEdit (Steinberg::Vst::ParamID)
{
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API Vst3ComponentHandler::restartComponent (Steinberg::int32 flags)
{
    const std::lock_guard<std::mutex> guard (lock);
    // Flags are ORed, e.g. 1 then 2 gives 3; nothing in the class resets them.
    restartFlags |= flags;
    return Steinberg::kResultOk;
}
