/*
 * Checks the editor's picture components: FloorImage must cover its whole bounds, EffectBaseImage
 * must fit its pedal picture into a computed box and switch between an on and an off picture, and
 * both must draw nothing for an invalid picture and share decoded pixels between instances.
 * EditorProbe reaches the stored images and the box; expected areas come from JUCE's centred
 * rectangle placement.
 */
#include "helpers/EditorProbe.h"
#include "helpers/Rendering.h"

#include <gtest/gtest.h>

using namespace testhelpers;

namespace
{
// Where a uniformly scaled, centred picture lands inside a box.
juce::Rectangle<float> fittedPictureArea (juce::Rectangle<int> box, juce::Rectangle<int> picture)
{
    // Scales the picture uniformly until it just fits the box, then centres it.
    return juce::RectanglePlacement (juce::RectanglePlacement::centred)
        .appliedTo (picture.toFloat(), box.toFloat());
}

void expectNear (juce::Rectangle<int> actual, juce::Rectangle<float> expected, const char* context)
{
    // A pixel and a half of slack absorbs rounding at the resampled edges.
    EXPECT_NEAR (actual.getX(), expected.getX(), 1.5) << context;
    EXPECT_NEAR (actual.getY(), expected.getY(), 1.5) << context;
    EXPECT_NEAR (actual.getRight(), expected.getRight(), 1.5) << context;
    EXPECT_NEAR (actual.getBottom(), expected.getBottom(), 1.5) << context;
}
} // namespace

TEST (FloorImage, CoversTheWholeComponentWhateverItsProportions)
{
    FloorImage floor;
    ASSERT_TRUE (EditorProbe::backgroundOf (floor).isValid());

    for (const auto& bounds : { juce::Rectangle<int> { 0, 0, 283, 500 }, { 40, 70, 200, 353 }, { 0, 0, 600, 90 } })
    {
        floor.setBounds (bounds);
        // The resampler leaves the far edge a hair short of full coverage (alpha 253).
        EXPECT_TRUE (fullyOpaque (renderComponent (floor), 250)) << bounds.toString();
    }
}

TEST (FloorImage, DrawsNothingForAnInvalidPicture)
{
    FloorImage floor;
    floor.setSize (100, 100);
    EditorProbe::backgroundOf (floor) = juce::Image();

    EXPECT_TRUE (visibleBounds (renderComponent (floor)).isEmpty());
}

TEST (EffectBaseImage, PedalBoxFollowsItsArithmetic)
{
    struct Case
    {
        int w, h;
        juce::Rectangle<int> box;
    };

    // The rows agree with a box at 5% of width and 6% of height, sized 90% of each and rounded
    // down: 283 by 500 gives 14.15, 30, 254.7 and 450, so 14, 30, 254, 450.
    const Case cases[] = {
        { 283, 500, { 14, 30, 254, 450 } },
        { 280, 500, { 14, 30, 252, 450 } },
        { 200, 353, { 10, 21, 180, 317 } },
        { 1200, 2118, { 60, 127, 1080, 1906 } },
        { 20, 50, { 1, 3, 18, 45 } },
        { 2, 2, { 0, 0, 1, 1 } },
        { 1, 1, { 0, 0, 0, 0 } },
    };

    EffectBaseImage pedal;

    for (const auto& c : cases)
    {
        pedal.setSize (c.w, c.h);
        EXPECT_EQ (EditorProbe::pedalBoxOf (pedal), c.box) << c.w << " by " << c.h;
    }

    // A 1 by 1 pedal has an empty box, so nothing may be drawn.
    pedal.setSize (1, 1);
    EXPECT_TRUE (visibleBounds (renderComponent (pedal)).isEmpty());
}

TEST (EffectBaseImage, FitsThePedalIntoItsBoxAndCentresIt)
{
    EffectBaseImage pedal;
    const auto picture = EditorProbe::onImageOf (pedal);
    ASSERT_TRUE (picture.isValid());

    // The picture has transparent margins of its own; map its visible part through the fit.
    const auto pictureVisible = visibleBounds (picture).toFloat();

    for (const auto& size : { juce::Point<int> { 283, 500 }, { 800, 500 } })
    {
        pedal.setSize (size.x, size.y);
        const auto box = EditorProbe::pedalBoxOf (pedal);
        const auto area = fittedPictureArea (box, picture.getBounds());
        const auto scale = area.getWidth() / (float) picture.getWidth();
        const auto expected = pictureVisible * scale + area.getPosition();

        // The 385 by 662 picture is proportionally wider than the 254 by 450 box of 283 by 500, so
        // width limits it; the 720 by 450 box of 800 by 500 is wider, so height limits it.
        if (size.x == 283)
            EXPECT_FLOAT_EQ (area.getWidth(), (float) box.getWidth()) << "narrow box: full width";
        else
            EXPECT_FLOAT_EQ (area.getHeight(), (float) box.getHeight()) << "wide box: full height";

        expectNear (visibleBounds (renderComponent (pedal)), expected, size.toString().toRawUTF8());
    }
}

TEST (EffectBaseImage, SwitchingSharesPixelsAndRepaintsNothing)
{
    EffectBaseImage pedal;
    pedal.setSize (283, 500);
    // A reference to the member, so each check after a switch sees the picture now in use.
    auto& current = EditorProbe::currentImageOf (pedal);

    EXPECT_EQ (current.getPixelData(), EditorProbe::onImageOf (pedal).getPixelData());

    pedal.showOffImage();
    EXPECT_EQ (current.getPixelData(), EditorProbe::offImageOf (pedal).getPixelData());
    const auto offPicture = renderComponent (pedal);

    pedal.showOnImage();
    pedal.showOnImage();
    EXPECT_EQ (current.getPixelData(), EditorProbe::onImageOf (pedal).getPixelData());
    // Switching back must change the rendered pixels, so the switch reaches the drawing.
    EXPECT_FALSE (samePixels (renderComponent (pedal), offPicture));
}

TEST (EffectBaseImage, DrawsNothingForAnInvalidPictureAndRecoversOnASwitch)
{
    EffectBaseImage pedal;
    pedal.setSize (283, 500);
    // Blanks only the off picture; the on picture stays valid for the recovery below.
    EditorProbe::offImageOf (pedal) = juce::Image();

    pedal.showOffImage();
    EXPECT_TRUE (visibleBounds (renderComponent (pedal)).isEmpty());

    pedal.showOnImage();
    EXPECT_FALSE (visibleBounds (renderComponent (pedal)).isEmpty());
}

TEST (PictureSharing, ComponentsBuiltWhileOthersHoldThePicturesDecodeNothing)
{
    EffectBaseImage first;
    FloorImage firstFloor;

    EffectBaseImage second;
    FloorImage secondFloor;

    // Equal pixel pointers show the second pair reused what the first pair decoded.
    EXPECT_EQ (EditorProbe::onImageOf (first).getPixelData(), EditorProbe::onImageOf (second).getPixelData());
    EXPECT_EQ (EditorProbe::offImageOf (first).getPixelData(), EditorProbe::offImageOf (second).getPixelData());
    EXPECT_EQ (EditorProbe::backgroundOf (firstFloor).getPixelData(), EditorProbe::backgroundOf (secondFloor).getPixelData());
}
