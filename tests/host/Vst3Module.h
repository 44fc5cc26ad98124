#pragma once

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>

#include <filesystem>
#include <optional>
#include <string>

//==============================================================================
/**
    A loaded VST3 bundle: its shared object, opened and entered as a Linux host
    does, and the class factory it exports, which is given the host context.

    Unloading runs in the reverse order: the factory is released, ModuleExit is
    called, then the object is closed.
*/
class Vst3Module
{
public:
    //==============================================================================
    /** Loads the binary inside the bundle; throws std::runtime_error on failure. */
    Vst3Module (const std::filesystem::path& bundlePath, Steinberg::FUnknown* hostContext);
    ~Vst3Module();

    Vst3Module (const Vst3Module&) = delete;
    Vst3Module& operator= (const Vst3Module&) = delete;

    //==============================================================================
    Steinberg::IPluginFactory& getFactory() const;

    /** The factory's newer interfaces, or null where it has none. */
    Steinberg::IPtr<Steinberg::IPluginFactory2> getFactory2() const;
    Steinberg::IPtr<Steinberg::IPluginFactory3> getFactory3() const;

    /** The first exported class of the given category, such as "Audio Module Class". */
    std::optional<Steinberg::PClassInfo> findClass (const std::string& category) const;

    /** Where the loader looks for the binary of a bundle on this machine. */
    static std::filesystem::path getBinaryPath (const std::filesystem::path& bundlePath);

private:
    //==============================================================================
    void* handle = nullptr;
    Steinberg::IPtr<Steinberg::IPluginFactory> factory;

    void* getSymbol (const char* name) const;
    void unload();
};
