#pragma once

// Real pointer input through the X server's test extension, as if a user moved
// the mouse: the events reach windows exactly as a user's would.
class VirtualPointer
{
public:
    VirtualPointer();
    ~VirtualPointer();

    bool isConnected() const { return display != nullptr; }

    // Each call returns once the server has handled the event; the pause after it
    // gives the receiving window's event loop time to see it.
    void moveTo (int screenX, int screenY, int pauseMilliseconds = 15);
    void press();
    void release();
    void clickAt (int screenX, int screenY);
    void dragVertically (int screenX, int screenY, int distance, int steps);

    // Sends the window a client message that means nothing to it, as window managers
    // and other clients on a desktop constantly do: its owner wakes up and reads
    // whatever events it has queued.
    void wakeWindow (unsigned long windowId);

private:
    void flush();

    struct _XDisplay* display = nullptr;

    VirtualPointer (const VirtualPointer&) = delete;
    VirtualPointer& operator= (const VirtualPointer&) = delete;
};
