#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace
{
// A plug-in leaves X errors to its host, and hosts keep running through them (an
// atom that only a window manager creates is absent on a bare virtual display).
// Xlib's default handler would end the process instead, so install a host's.
void installHostLikeXErrorHandler()
{
    auto* xlib = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL);

    if (xlib == nullptr)
        return;

    using ErrorHandler = int (*) (void*, void*);
    using SetErrorHandler = ErrorHandler (*) (ErrorHandler);

    if (auto setErrorHandler = reinterpret_cast<SetErrorHandler> (dlsym (xlib, "XSetErrorHandler")))
        setErrorHandler ([] (void*, void*) { return 0; });
}
} // namespace

// Every test binary runs on a message thread of its own, as a host's UI thread would.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    installHostLikeXErrorHandler();
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
