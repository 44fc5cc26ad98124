#pragma once

#include "Vst3ParamValueQueue.h"

#include <optional>
#include <vector>

//==============================================================================
/** The parameter changes of one block: what the host sends, or what it gets back. */
class Vst3ParameterChanges : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IParameterChanges>>
{
public:
    //==============================================================================
    /** Adds one point to the parameter's queue, creating the queue if needed. */
    void addChange (Steinberg::Vst::ParamID id, Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value);

    /** The value of the parameter's last point, if any. */
    std::optional<Steinberg::Vst::ParamValue> getLastValue (Steinberg::Vst::ParamID id) const;

    void clear();

    //==============================================================================
    Steinberg::int32 PLUGIN_API getParameterCount() override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID& id, Steinberg::int32& index) override;

private:
    //==============================================================================
    std::vector<Steinberg::IPtr<Vst3ParamValueQueue>> queues;
};
