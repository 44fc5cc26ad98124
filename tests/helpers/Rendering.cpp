/*
 * Paints into offscreen software images and measures them pixel by pixel. render hands a cleared
 * ARGB image to a drawing callback, and renderComponent sends a component's full paint through it.
 * The remaining functions read the image back through read-only bitmap data: the bounds of the
 * visible pixels, whether every pixel is opaque enough, and pixel-for-pixel equality.
 */
#include "helpers/Rendering.h"

namespace testhelpers
{
juce::Image render (int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    // The image starts cleared to transparent, so any pixel the callback never touches keeps alpha
    // 0 and stays outside visibleBounds.
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    draw (g);
    return image;
}

juce::Image renderComponent (juce::Component& component)
{
    // Passing false leaves the component's own alpha level in effect while it paints.
    return render (component.getWidth(), component.getHeight(), [&] (juce::Graphics& g) { component.paintEntireComponent (g, false); });
}

juce::Rectangle<int> visibleBounds (const juce::Image& image, int alphaThreshold)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    // The bounds start inverted, so the first pixel above the threshold sets all four edges. right
    // stays -1 only when no pixel qualified.
    auto left = image.getWidth(), top = image.getHeight(), right = -1, bottom = -1;

    for (auto y = 0; y < image.getHeight(); ++y)
    {
        for (auto x = 0; x < image.getWidth(); ++x)
        {
            if (pixels.getPixelColour (x, y).getAlpha() > alphaThreshold)
            {
                left = juce::jmin (left, x);
                right = juce::jmax (right, x);
                top = juce::jmin (top, y);
                bottom = juce::jmax (bottom, y);
            }
        }
    }

    if (right < 0)
        return {};

    // right and bottom are inclusive, hence the +1; pixels found at x 3 to 5 give a width of 3.
    return { left, top, right - left + 1, bottom - top + 1 };
}

bool fullyOpaque (const juce::Image& image, int minimumAlpha)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

    for (auto y = 0; y < image.getHeight(); ++y)
        for (auto x = 0; x < image.getWidth(); ++x)
            if (pixels.getPixelColour (x, y).getAlpha() < minimumAlpha)
                return false;

    return true;
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    // Images of different size are never the same. Equal images are compared by colour value, not
    // by shared pixel data.
    if (a.getBounds() != b.getBounds())
        return false;

    const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData pb (b, juce::Image::BitmapData::readOnly);

    for (auto y = 0; y < a.getHeight(); ++y)
        for (auto x = 0; x < a.getWidth(); ++x)
            if (pa.getPixelColour (x, y) != pb.getPixelColour (x, y))
                return false;

    return true;
}
} // namespace testhelpers
