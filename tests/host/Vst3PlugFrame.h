#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/gui/iplugview.h>

#include <chrono>
#include <functional>
#include <vector>

//==============================================================================
/**
    What a Linux host hands a plug-in's view: the frame that resizes the host's
    window, and the run loop in which the view's file descriptors and timers are
    serviced.

    The loop runs only inside runFor() and runUntil(), on the calling thread,
    which a plug-in takes for the host's UI thread.
*/
class Vst3PlugFrame : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::IPlugFrame, Steinberg::Linux::IRunLoop>>
{
public:
    //==============================================================================
    /** Called with the size a view asks for, before the view is told it has it. */
    using ResizeWindow = std::function<void (int width, int height)>;

    explicit Vst3PlugFrame (ResizeWindow resizeWindow);

    //==============================================================================
    void runFor (int milliseconds);

    /** Runs the loop until the condition holds or the time is up; returns the condition. */
    bool runUntil (const std::function<bool()>& condition, int timeoutMilliseconds);

    //==============================================================================
    std::vector<Steinberg::ViewRect> getResizeRequests() const { return resizeRequests; }
    std::size_t getNumEventHandlers() const { return eventHandlers.size(); }

    //==============================================================================
    Steinberg::tresult PLUGIN_API resizeView (Steinberg::IPlugView* view, Steinberg::ViewRect* newSize) override;

    Steinberg::tresult PLUGIN_API registerEventHandler (Steinberg::Linux::IEventHandler* handler, Steinberg::Linux::FileDescriptor fd) override;
    Steinberg::tresult PLUGIN_API unregisterEventHandler (Steinberg::Linux::IEventHandler* handler) override;
    Steinberg::tresult PLUGIN_API registerTimer (Steinberg::Linux::ITimerHandler* handler, Steinberg::Linux::TimerInterval milliseconds) override;
    Steinberg::tresult PLUGIN_API unregisterTimer (Steinberg::Linux::ITimerHandler* handler) override;

private:
    //==============================================================================
    using Clock = std::chrono::steady_clock;

    struct EventHandler
    {
        Steinberg::IPtr<Steinberg::Linux::IEventHandler> handler;
        Steinberg::Linux::FileDescriptor fd;
    };

    struct Timer
    {
        Steinberg::IPtr<Steinberg::Linux::ITimerHandler> handler;
        Clock::duration interval;
        Clock::time_point due;
    };

    ResizeWindow resizeWindow;
    std::vector<Steinberg::ViewRect> resizeRequests;
    std::vector<EventHandler> eventHandlers;
    std::vector<Timer> timers;

    void runOnce (Clock::time_point deadline);
    void dispatchReadableDescriptors (int timeoutMilliseconds);
    void fireDueTimers();
    bool isRegistered (const EventHandler& entry) const;
};
