#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivsthostapplication.h>

//==============================================================================
/**
    The host context handed to the factory and to every component: it names the
    host and creates no objects for the plug-in.
*/
class Vst3HostApplication : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IHostApplication>>
{
public:
    //==============================================================================
    static constexpr const char* name = "Solvanta Test Host";

    Steinberg::tresult PLUGIN_API getName (Steinberg::Vst::String128 nameOut) override;
    Steinberg::tresult PLUGIN_API createInstance (Steinberg::TUID classId, Steinberg::TUID interfaceId, void** object) override;
};
