/*
 * Draws the floor picture from the shared image cache, stretched over the full bounds whatever its
 * aspect ratio, or nothing if decoding failed.
 */
#include "editor/FloorImage.h"

#include <BinaryData.h>

FloorImage::FloorImage()
    : backgroundImage (juce::ImageCache::getFromMemory (BinaryData::Floor_png, BinaryData::Floor_pngSize))
{
}

FloorImage::~FloorImage() = default;

void FloorImage::paint (juce::Graphics& g)
{
    if (! backgroundImage.isValid())
        return;

    g.drawImage (backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, false);
}

void FloorImage::resized()
{
}
