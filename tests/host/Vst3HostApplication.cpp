#include "Vst3HostApplication.h"

#include <cstring>

//==============================================================================
Steinberg::tresult PLUGIN_API Vst3HostApplication::getName (Steinberg::Vst::String128 nameOut)
{
    const auto length = std::strlen (name);

    for (std::size_t index = 0; index <= length; ++index)
        nameOut[index] = static_cast<Steinberg::Vst::TChar> (name[index]);

    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API Vst3HostApplication::createInstance (Steinberg::TUID, Steinberg::TUID, void** object)
{
    // Component and controller are connected directly, so the plug-in never
    // needs host-made messages.
    *object = nullptr;
    return Steinberg::kNotImplemented;
}
