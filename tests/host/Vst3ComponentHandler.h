#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

#include <mutex>
#include <vector>

//==============================================================================
/**
    Records what a controller tells its host: parameter edits and restart
    requests.

    A JUCE controller may call back from its own message thread, so the record
    is locked.
*/
class Vst3ComponentHandler : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IComponentHandler>>
{
public:
    //==============================================================================
    struct Edit
    {
        Steinberg::Vst::ParamID id;
        Steinberg::Vst::ParamValue value;
    };

    std::vector<Edit> getPerformedEdits() const;
    Steinberg::int32 getRestartFlags() const;

    //==============================================================================
    Steinberg::tresult PLUGIN_API beginEdit (Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue valueNormalized) override;
    Steinberg::tresult PLUGIN_API endEdit (Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API restartComponent (Steinberg::int32 flags) override;

private:
    //==============================================================================
    mutable std::mutex lock;
    std::vector<Edit> performedEdits;
    Steinberg::int32 restartFlags = 0;
};
