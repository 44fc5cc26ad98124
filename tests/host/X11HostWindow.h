#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

//==============================================================================
/**
    The host's own top-level window, in which a plug-in's view embeds its editor,
    on a connection to the X server of its own.

    Without a window manager the window appears exactly where it is put. Creating
    one also installs the lenient X error handler hosts install.
*/
class X11HostWindow
{
public:
    //==============================================================================
    struct Area
    {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /** Pixels as the screen shows them, three bytes (red, green, blue) each. */
    struct Image
    {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgb;

        std::array<std::uint8_t, 3> getPixel (int x, int y) const;
        bool writePng (const std::string& path) const;
    };

    //==============================================================================
    /** Maps the window at the given screen position; throws std::runtime_error
        without a display.
    */
    X11HostWindow (int screenX, int screenY, int width, int height);
    ~X11HostWindow();

    X11HostWindow (const X11HostWindow&) = delete;
    X11HostWindow& operator= (const X11HostWindow&) = delete;

    //==============================================================================
    unsigned long getId() const { return window; }
    int getScreenHeight() const;

    void resize (int width, int height);

    /** The windows others have put into this one, such as a view's editor. */
    std::vector<unsigned long> getChildren() const;

    /** Where any window is on the screen, and its size; nothing once it is gone. */
    std::optional<Area> getScreenArea (unsigned long windowId) const;

    /** What the screen shows of the area, as a user sees it. */
    Image capture (const Area& area) const;

private:
    //==============================================================================
    struct _XDisplay* display = nullptr;
    unsigned long window = 0;
};
