/*
 * Implements a single-threaded run loop for plug-in views. runFor and runUntil call runOnce
 * repeatedly, and runOnce polls the registered descriptors until the next timer or deadline, then
 * fires every timer that is due. Handlers are held by reference-counted pointers and removed by
 * handler, so a handler registered on several descriptors loses all of them at once. resizeView
 * records each request, passes the size to the window callback, and answers with the view's
 * onSize.
 */
#include "Vst3PlugFrame.h"

#include <poll.h>

#include <algorithm>
#include <utility>

namespace
{
// Takes every entry registered with this handler out of the list.
template <typename Entries, typename Handler>
Steinberg::tresult eraseEntriesOf (Entries& entries, Handler* handler)
{
    // remove_if moves the kept entries forward. If nothing matched, the handler was never
    // registered and the call returns kInvalidArgument.
    const auto removed = std::remove_if (entries.begin(), entries.end(), [handler] (const auto& e) { return e.handler == handler; });

    if (removed == entries.end())
        return Steinberg::kInvalidArgument;

    entries.erase (removed, entries.end());
    return Steinberg::kResultOk;
}
} // namespace

//==============================================================================
Vst3PlugFrame::Vst3PlugFrame (ResizeWindow resizeWindowToUse)
    : resizeWindow (std::move (resizeWindowToUse))
{
}

void Vst3PlugFrame::runFor (int milliseconds)
{
    // The do-while makes at least one pass, so runFor(0) still services descriptors that are
    // already readable and timers that are already due.
    const auto deadline = Clock::now() + std::chrono::milliseconds (milliseconds);

    do
        runOnce (deadline);
    while (Clock::now() < deadline);
}

bool Vst3PlugFrame::runUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds (timeoutMilliseconds);

    while (! condition())
    {
        if (Clock::now() >= deadline)
            return false;

        // Each wait is capped at 10 ms, so the condition is checked again about that often even
        // when no events arrive.
        runOnce (std::min (deadline, Clock::now() + std::chrono::milliseconds (10)));
    }

    return true;
}

void Vst3PlugFrame::runOnce (Clock::time_point deadline)
{
    auto wakeUp = deadline;

    for (const auto& timer : timers)
        wakeUp = std::min (wakeUp, timer.due);

    // With the deadline 50 ms away and a timer due in 20 ms, poll waits 20 ms; an overdue timer
    // gives a negative wait, which is clamped to 0 so poll returns at once.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds> (wakeUp - Clock::now());
    dispatchReadableDescriptors (static_cast<int> (std::max<std::chrono::milliseconds::rep> (0, wait.count())));
    fireDueTimers();
}

void Vst3PlugFrame::dispatchReadableDescriptors (int timeoutMilliseconds)
{
    // Handlers register and unregister from inside their own callbacks, so work
    // on a copy and skip whatever has gone in the meantime.
    const auto handlers = eventHandlers;

    std::vector<pollfd> descriptors;

    for (const auto& entry : handlers)
        descriptors.push_back ({ entry.fd, POLLIN, 0 });

    // With no handlers, poll simply sleeps for the timeout, which is how the loop waits for
    // timers; a timeout or an error skips dispatching.
    if (poll (descriptors.data(), descriptors.size(), timeoutMilliseconds) <= 0)
        return;

    // POLLHUP and POLLERR are dispatched as well, so a descriptor that is closed or has failed
    // still reaches its handler.
    for (std::size_t index = 0; index < handlers.size(); ++index)
        if ((descriptors[index].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && isRegistered (handlers[index]))
            handlers[index].handler->onFDIsSet (handlers[index].fd);
}

void Vst3PlugFrame::fireDueTimers()
{
    // Timers fired here may register or unregister timers, so the loop walks a copy and finds each
    // handler in the live list before firing it.
    const auto due = timers;

    for (const auto& timer : due)
    {
        const auto now = Clock::now();

        if (timer.due > now)
            continue;

        const auto registered = std::find_if (timers.begin(), timers.end(), [&] (const Timer& t) { return t.handler == timer.handler; });

        if (registered == timers.end())
            continue;

        // The next due time is counted from now rather than from the old due time, so a late timer
        // does not fire repeatedly to catch up.
        registered->due = now + registered->interval;
        // The copy's pointer keeps the handler alive through this call, even if the handler
        // unregisters itself.
        timer.handler->onTimer();
    }
}

bool Vst3PlugFrame::isRegistered (const EventHandler& entry) const
{
    return std::any_of (eventHandlers.begin(), eventHandlers.end(), [&] (const EventHandler& e)
    {
        // Both handler and descriptor must match, so an entry is skipped once its handler has
        // unregistered, even if the handler then registered again on another descriptor.
        return e.handler == entry.handler && e.fd == entry.fd;
    });
}

//==============================================================================
Steinberg::tresult PLUGIN_API Vst3PlugFrame::resizeView (Steinberg::IPlugView* view, Steinberg::ViewRect* newSize)
{
    if (view == nullptr || newSize == nullptr)
        return Steinberg::kInvalidArgument;

    // Every request is kept for getResizeRequests, including one the view later refuses.
    resizeRequests.push_back (*newSize);

    if (resizeWindow)
        resizeWindow (newSize->getWidth(), newSize->getHeight());

    // The window has already been resized by the time the view answers, and the view's onSize
    // result is returned to the plug-in.
    return view->onSize (newSize);
}

Steinberg::tresult PLUGIN_API Vst3PlugFrame::registerEventHandler (Steinberg::Linux::IEventHandler* handler, Steinberg::Linux::FileDescriptor fd)
{
    if (handler == nullptr || fd < 0)
        return Steinberg::kInvalidArgument;

    eventHandlers.push_back ({ handler, fd });
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API Vst3PlugFrame::unregisterEventHandler (Steinberg::Linux::IEventHandler* handler)
{
    return eraseEntriesOf (eventHandlers, handler);
}

Steinberg::tresult PLUGIN_API Vst3PlugFrame::registerTimer (Steinberg::Linux::ITimerHandler* handler, Steinberg::Linux::TimerInterval milliseconds)
{
    // A zero interval is refused along with a null handler.
    if (handler == nullptr || milliseconds == 0)
        return Steinberg::kInvalidArgument;

    // The interval in milliseconds is converted to the clock's own duration, and the first firing
    // is one interval from now.
    const auto interval = std::chrono::duration_cast<Clock::duration> (std::chrono::milliseconds (static_cast<std::chrono::milliseconds::rep> (milliseconds)));
    timers.push_back ({ handler, interval, Clock::now() + interval });
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API Vst3PlugFrame::unregisterTimer (Steinberg::Linux::ITimerHandler* handler)
{
    return eraseEntriesOf (timers, handler);
}
