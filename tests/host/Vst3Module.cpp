/*
 * Loads a VST3 bundle's shared object with dlopen and checks that it exports ModuleEntry,
 * GetPluginFactory and ModuleExit. It then calls ModuleEntry, takes the factory, and hands the
 * host context to IPluginFactory3. Every failure after dlopen closes the handle before throwing.
 * Once ModuleEntry has succeeded, unload() is the only way out, and it releases the factory before
 * calling ModuleExit and dlclose. The factory accessors and findClass assume construction
 * succeeded.
 */
#include "Vst3Module.h"

#include <pluginterfaces/base/funknownimpl.h>

#include <dlfcn.h>
#include <sys/utsname.h>

#include <stdexcept>

namespace
{
using ModuleEntryFunction = bool (*) (void*);
using ModuleExitFunction = bool (*)();
using GetFactoryFunction = Steinberg::IPluginFactory* (*)();

// dlerror returns the most recent loader error and clears it, so this must be called right after
// the failing dlopen.
std::string describeLoaderError()
{
    const auto* error = dlerror();
    return error != nullptr ? error : "unknown error";
}
} // namespace

//==============================================================================
Vst3Module::Vst3Module (const std::filesystem::path& bundlePath, Steinberg::FUnknown* hostContext)
{
    const auto binaryPath = getBinaryPath (bundlePath);
    // RTLD_LOCAL keeps the plug-in's symbols out of the global namespace, and RTLD_LAZY binds its
    // functions on first call.
    handle = dlopen (binaryPath.c_str(), RTLD_LAZY | RTLD_LOCAL);

    if (handle == nullptr)
        throw std::runtime_error ("cannot load " + binaryPath.string() + ": " + describeLoaderError());

    // ModuleEntry must run before the factory is asked for, and only once it has
    // succeeded may ModuleExit be called.
    const auto entry = reinterpret_cast<ModuleEntryFunction> (getSymbol ("ModuleEntry"));
    const auto getFactoryFunction = reinterpret_cast<GetFactoryFunction> (getSymbol ("GetPluginFactory"));

    // unload looks ModuleExit up again and calls it, so its presence is checked now, before
    // ModuleEntry runs.
    if (entry == nullptr || getFactoryFunction == nullptr || getSymbol ("ModuleExit") == nullptr)
    {
        dlclose (handle);
        throw std::runtime_error (binaryPath.string() + " lacks the VST3 entry points");
    }

    if (! entry (handle))
    {
        dlclose (handle);
        throw std::runtime_error ("ModuleEntry failed for " + binaryPath.string());
    }

    // owned() adopts the reference that GetPluginFactory returns instead of adding another one.
    factory = Steinberg::owned (getFactoryFunction());

    if (factory == nullptr)
    {
        unload();
        throw std::runtime_error ("GetPluginFactory returned no factory");
    }

    // Factories without IPluginFactory3 have no setHostContext, so they are left without the host
    // context.
    if (const auto factory3 = getFactory3())
        factory3->setHostContext (hostContext);
}

Vst3Module::~Vst3Module()
{
    unload();
}

void Vst3Module::unload()
{
    // The factory is released before ModuleExit, while the module's code is still loaded to run
    // its release.
    factory = nullptr;
    reinterpret_cast<ModuleExitFunction> (getSymbol ("ModuleExit"))();
    dlclose (handle);
    handle = nullptr;
}

void* Vst3Module::getSymbol (const char* name) const
{
    return dlsym (handle, name);
}

//==============================================================================
Steinberg::IPluginFactory& Vst3Module::getFactory() const
{
    return *factory;
}

Steinberg::IPtr<Steinberg::IPluginFactory2> Vst3Module::getFactory2() const
{
    return Steinberg::U::cast<Steinberg::IPluginFactory2> (factory);
}

Steinberg::IPtr<Steinberg::IPluginFactory3> Vst3Module::getFactory3() const
{
    return Steinberg::U::cast<Steinberg::IPluginFactory3> (factory);
}

std::optional<Steinberg::PClassInfo> Vst3Module::findClass (const std::string& category) const
{
    // Classes are scanned in factory order, so the first match wins; an index whose getClassInfo
    // fails is skipped.
    for (Steinberg::int32 index = 0; index < factory->countClasses(); ++index)
    {
        Steinberg::PClassInfo info {};

        if (factory->getClassInfo (index, &info) == Steinberg::kResultOk && category == info.category)
            return info;
    }

    return std::nullopt;
}

//==============================================================================
std::filesystem::path Vst3Module::getBinaryPath (const std::filesystem::path& bundlePath)
{
    // The machine name from uname, for example x86_64, gives Contents/x86_64-linux/Name.so for a
    // bundle named Name.vst3.
    utsname machine {};
    uname (&machine);

    const auto architecture = std::string (machine.machine) + "-linux";
    return bundlePath / "Contents" / architecture / bundlePath.stem().concat (".so");
}
