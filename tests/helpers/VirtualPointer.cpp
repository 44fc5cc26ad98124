/*
 * Drives the X server's pointer through the XTest extension over a display connection of its own,
 * opened at construction and closed at destruction. Each fake event is followed by XSync, so the
 * server has handled it before the call returns, and then by a short sleep for the receiving
 * window. clickAt and dragVertically are built from moveTo, press and release.
 */
#include "helpers/VirtualPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

namespace
{
void pause (int milliseconds = 15)
{
    std::this_thread::sleep_for (std::chrono::milliseconds (milliseconds));
}
} // namespace

VirtualPointer::VirtualPointer()
    : display (XOpenDisplay (nullptr))
{
}

VirtualPointer::~VirtualPointer()
{
    if (display != nullptr)
        XCloseDisplay (display);
}

void VirtualPointer::flush()
{
    XSync (display, False);
    pause();
}

void VirtualPointer::moveTo (int screenX, int screenY, int pauseMilliseconds)
{
    // A screen of -1 tells XTest to use the current screen.
    XTestFakeMotionEvent (display, -1, screenX, screenY, CurrentTime);
    XSync (display, False);
    pause (pauseMilliseconds);
}

void VirtualPointer::press()
{
    XTestFakeButtonEvent (display, Button1, True, CurrentTime);
    flush();
}

void VirtualPointer::release()
{
    XTestFakeButtonEvent (display, Button1, False, CurrentTime);
    flush();
}

void VirtualPointer::clickAt (int screenX, int screenY)
{
    moveTo (screenX, screenY);
    press();
    release();
}

void VirtualPointer::dragVertically (int screenX, int screenY, int distance, int steps)
{
    moveTo (screenX, screenY);
    press();

    // Integer steps: a distance of 60 over 6 steps lands at +10, +20 and so on up to +60, ending
    // exactly at the full distance.
    for (auto step = 1; step <= steps; ++step)
        moveTo (screenX, screenY + distance * step / steps);

    release();
}

void VirtualPointer::wakeWindow (unsigned long windowId)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowId;
    // With only_if_exists set to False, the atom is created if it is absent, so the message always
    // has a type.
    event.xclient.message_type = XInternAtom (display, "SOLVANTA_TEST_WAKE", False);
    event.xclient.format = 32;

    XSendEvent (display, windowId, False, NoEventMask, &event);
    XSync (display, False);
}
