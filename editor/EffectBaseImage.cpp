/*
 * Holds the pedal's on and off pictures, both taken from the shared image cache at construction,
 * and draws whichever is current, scaled into a box with a margin. Switching only reassigns the
 * handle and leaves the repaint to the caller.
 */
#include "editor/EffectBaseImage.h"

#include <BinaryData.h>

EffectBaseImage::EffectBaseImage()
    : onImage (juce::ImageCache::getFromMemory (BinaryData::SolvantaReverb0On_png, BinaryData::SolvantaReverb0On_pngSize)),
      offImage (juce::ImageCache::getFromMemory (BinaryData::SolvantaReverb0Off_png, BinaryData::SolvantaReverb0Off_pngSize)),
      currentImage (onImage)
{
}

EffectBaseImage::~EffectBaseImage() = default;

void EffectBaseImage::paint (juce::Graphics& g)
{
    // An image that failed to decode is invalid, and then nothing is drawn.
    if (! currentImage.isValid())
        return;

    const auto box = getPedalBox();
    g.drawImageWithin (currentImage, box.getX(), box.getY(), box.getWidth(), box.getHeight(),
                       juce::RectanglePlacement::centred, false);
}

void EffectBaseImage::resized()
{
}

void EffectBaseImage::showOnImage()
{
    currentImage = onImage;
}

void EffectBaseImage::showOffImage()
{
    currentImage = offImage;
}

// The widths of each step are deliberate: the float margin and the double 0.9
// decide on which pixel the box edges land at the editor's sizes.
juce::Rectangle<int> EffectBaseImage::getPedalBox() const
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto margin = 1.0f - imageScale;

    // At 283 by 500, with a margin of about 0.1, x is 14, y is 30 and the box is 254 by 450.
    const auto x = (int) ((double) ((float) w * margin) * 0.5);
    const auto y = (int) ((double) h * 0.6 * (double) margin);
    const auto width = (int) ((double) w * 0.9);
    const auto height = (int) ((double) h * 0.9);

    return { x, y, width, height };
}
