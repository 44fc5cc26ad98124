/*
 * Gives the tests a real X11 top-level window to embed a plug-in editor in, plus ways to inspect
 * the result: the children placed in it, where any window sits on screen, and what the screen
 * shows there. The constructor opens a private display connection, maps the window and waits until
 * it is viewable; later calls use that connection and the destructor closes it. Captured pixels
 * become packed 8-bit RGB through the image's channel masks and can be written as a PNG.
 */
#include "X11HostWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <png.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace
{
// A host keeps running through X errors, and a plug-in leaves them to its host:
// on a bare display an atom that only a window manager creates is missing, and
// Xlib's default handler would end the process over it.
int ignoreXError (Display*, XErrorEvent*)
{
    return 0;
}

// Scales one channel of a raw pixel to 0..255 by shifting the masked bits down to bit 0 and
// stretching them over the channel's maximum. With mask 0xF800 the shift is 11 and the maximum 31,
// so channel bits 16 give 16 * 255 / 31 = 131. A zero mask returns early, since the shift loop
// would never find a set bit.
std::uint8_t getChannel (unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;

    auto shift = 0;

    while (((mask >> shift) & 1) == 0)
        ++shift;

    const auto maximum = mask >> shift;
    return static_cast<std::uint8_t> (((pixel & mask) >> shift) * 255 / maximum);
}
} // namespace

//==============================================================================
std::array<std::uint8_t, 3> X11HostWindow::Image::getPixel (int x, int y) const
{
    // Rows are packed without padding, three bytes per pixel: x 2, y 1 in a 10-wide image start at
    // (1 * 10 + 2) * 3 = 36. The caller keeps x and y inside the image.
    const auto offset = (static_cast<std::size_t> (y) * static_cast<std::size_t> (width) + static_cast<std::size_t> (x)) * 3;
    return { rgb[offset], rgb[offset + 1], rgb[offset + 2] };
}

bool X11HostWindow::Image::writePng (const std::string& path) const
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32> (width);
    image.height = static_cast<png_uint_32> (height);
    image.format = PNG_FORMAT_RGB;

    // A row stride of 0 lets libpng derive it from width and format; true only when the file was
    // written.
    return png_image_write_to_file (&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

//==============================================================================
X11HostWindow::X11HostWindow (int screenX, int screenY, int width, int height)
{
    // Installed before the display is opened so errors during the setup below are ignored too; the
    // handler is process-wide.
    XSetErrorHandler (ignoreXError);

    display = XOpenDisplay (nullptr);

    if (display == nullptr)
        throw std::runtime_error ("no X display");

    const auto screen = DefaultScreen (display);
    const auto background = 0x202020ul;
    window = XCreateSimpleWindow (display, RootWindow (display, screen), screenX, screenY,
                                  static_cast<unsigned int> (width), static_cast<unsigned int> (height),
                                  0, BlackPixel (display, screen), background);

    XStoreName (display, window, "Solvanta Test Host");
    XMapWindow (display, window);
    XSync (display, False);

    // Polls for about a second, 200 tries 5 ms apart, until the server reports the window
    // viewable.
    for (auto attempt = 0; attempt < 200; ++attempt)
    {
        XWindowAttributes attributes {};

        if (XGetWindowAttributes (display, window, &attributes) != 0 && attributes.map_state == IsViewable)
            return;

        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }

    // A throwing constructor runs no destructor, so the window and connection are released here.
    XDestroyWindow (display, window);
    XCloseDisplay (display);
    throw std::runtime_error ("the host window does not show");
}

X11HostWindow::~X11HostWindow()
{
    XDestroyWindow (display, window);
    XCloseDisplay (display);
}

//==============================================================================
int X11HostWindow::getScreenHeight() const
{
    return DisplayHeight (display, DefaultScreen (display));
}

void X11HostWindow::resize (int width, int height)
{
    XResizeWindow (display, window, static_cast<unsigned int> (width), static_cast<unsigned int> (height));
    XSync (display, False);
}

std::vector<unsigned long> X11HostWindow::getChildren() const
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int numChildren = 0;
    std::vector<unsigned long> result;

    XSync (display, False);

    // An unknown window leaves the result empty; the children array belongs to Xlib and is
    // released with XFree.
    if (XQueryTree (display, window, &root, &parent, &children, &numChildren) == 0)
        return result;

    result.assign (children, children + numChildren);

    if (children != nullptr)
        XFree (children);

    return result;
}

std::optional<X11HostWindow::Area> X11HostWindow::getScreenArea (unsigned long windowId) const
{
    XSync (display, False);

    XWindowAttributes attributes {};

    // Fails for a window that no longer exists; the lenient handler keeps that error from ending
    // the process.
    if (XGetWindowAttributes (display, windowId, &attributes) == 0)
        return std::nullopt;

    Area area;
    Window child = 0;

    // Translating the window's origin into root coordinates gives its place on the screen.
    if (XTranslateCoordinates (display, windowId, attributes.root, 0, 0, &area.x, &area.y, &child) == 0)
        return std::nullopt;

    area.width = attributes.width;
    area.height = attributes.height;
    return area;
}

X11HostWindow::Image X11HostWindow::capture (const Area& area) const
{
    XSync (display, False);

    Image result;
    const auto root = DefaultRootWindow (display);
    // Reads from the root window, so the result is whatever the screen shows there, including
    // windows stacked above the host's.
    auto* image = XGetImage (display, root, area.x, area.y,
                             static_cast<unsigned int> (area.width), static_cast<unsigned int> (area.height),
                             AllPlanes, ZPixmap);

    // A failed read returns a 0 by 0 image.
    if (image == nullptr)
        return result;

    result.width = area.width;
    result.height = area.height;
    result.rgb.reserve (static_cast<std::size_t> (area.width * area.height * 3));

    for (auto y = 0; y < area.height; ++y)
    {
        for (auto x = 0; x < area.width; ++x)
        {
            const auto pixel = XGetPixel (image, x, y);
            result.rgb.push_back (getChannel (pixel, image->red_mask));
            result.rgb.push_back (getChannel (pixel, image->green_mask));
            result.rgb.push_back (getChannel (pixel, image->blue_mask));
        }
    }

    XDestroyImage (image);
    return result;
}
