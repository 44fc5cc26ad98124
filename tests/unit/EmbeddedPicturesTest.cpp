/*
 * Checks the pictures compiled into the plug-in: each must be a well-formed PNG of the expected
 * size and bit depth, the knob filmstrip's frames must be distinct with the pointer turning one
 * degree per frame, and the floor and pedal pictures must have the expected transparency and
 * differences. Headers are read straight from the bytes, pixels through JUCE's image cache, and
 * the pointer angle as a circular mean over dark pixels.
 */
#include "helpers/Rendering.h"

#include <BinaryData.h>
#include <KnobFilmstrip.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace testhelpers;

namespace
{
struct PictureCase
{
    std::string name;
    EmbeddedPicture picture;
    int width, height, bitDepth;
};

// Three fixed pictures followed by one entry per filmstrip frame; the 304 asserted below leaves
// 301 frames.
std::vector<PictureCase> allPictures()
{
    std::vector<PictureCase> cases {
        { "Floor.png", { BinaryData::Floor_png, BinaryData::Floor_pngSize }, 581, 777, 16 },
        { "SolvantaReverb0On.png", { BinaryData::SolvantaReverb0On_png, BinaryData::SolvantaReverb0On_pngSize }, 385, 662, 8 },
        { "SolvantaReverb0Off.png", { BinaryData::SolvantaReverb0Off_png, BinaryData::SolvantaReverb0Off_pngSize }, 385, 662, 8 },
    };

    for (auto i = 0; i < KnobFilmstrip::numFrames; ++i)
        cases.push_back ({ "StompboxKnob1_" + std::to_string (i) + ".png", KnobFilmstrip::frames[(size_t) i], 190, 191, 8 });

    return cases;
}

struct PngHeader
{
    bool signatureOk = false;
    std::uint32_t width = 0, height = 0;
    int bitDepth = -1, colourType = -1, interlace = -1;
};

std::uint32_t bigEndian32 (const unsigned char* p)
{
    // Reads a big-endian 32-bit PNG field: bytes 00 00 02 45 give 0x245 = 581.
    return (std::uint32_t) p[0] << 24 | (std::uint32_t) p[1] << 16 | (std::uint32_t) p[2] << 8 | p[3];
}

PngHeader readHeader (const EmbeddedPicture& picture)
{
    static const unsigned char signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    const auto* bytes = reinterpret_cast<const unsigned char*> (picture.data);
    PngHeader header;

    // 33 bytes is the smallest PNG with a full IHDR chunk: 8-byte signature, 4-byte length, 4-byte
    // type, 13 data bytes and a 4-byte CRC. Width sits at offset 16, height at 20, bit depth at
    // 24, colour type at 25 and interlace method at 28; shorter or mistyped data leaves
    // signatureOk false.
    if (picture.size < 33 || std::memcmp (bytes, signature, 8) != 0 || std::memcmp (bytes + 12, "IHDR", 4) != 0)
        return header;

    header.signatureOk = true;
    header.width = bigEndian32 (bytes + 16);
    header.height = bigEndian32 (bytes + 20);
    header.bitDepth = bytes[24];
    header.colourType = bytes[25];
    header.interlace = bytes[28];
    return header;
}

juce::Image decode (const EmbeddedPicture& picture)
{
    return juce::ImageCache::getFromMemory (picture.data, picture.size);
}

// The pointer is the darkest thing on the light face: the circular mean of the
// angles of the darkest face pixels, in degrees clockwise from straight up.
double pointerAngle (const juce::Image& frame)
{
    const juce::Image::BitmapData pixels (frame, juce::Image::BitmapData::readOnly);
    // The centre of a 190 by 191 frame: 190 / 2 and 191 / 2.
    const auto centreX = 95.0, centreY = 95.5;
    double sumX = 0.0, sumY = 0.0;

    for (auto y = 0; y < frame.getHeight(); ++y)
    {
        for (auto x = 0; x < frame.getWidth(); ++x)
        {
            const auto dx = x - centreX, dy = y - centreY;
            const auto radius = std::hypot (dx, dy);

            // Only a ring 20 to 70 pixels out is searched, leaving out the middle and the outer
            // edge.
            if (radius < 20.0 || radius > 70.0)
                continue;

            const auto colour = pixels.getPixelColour (x, y);

            if (colour.getAlpha() > 200 && colour.getPerceivedBrightness() < 0.25f)
            {
                // Screen y grows downward, so atan2 (dx, -dy) is 0 straight up and 90 degrees
                // straight right, turning clockwise.
                const auto angle = std::atan2 (dx, -dy);
                sumX += std::sin (angle);
                sumY += std::cos (angle);
            }
        }
    }

    // Averaging unit vectors keeps angles near 0 from cancelling: pixels at 359 and 1 degrees mean
    // 0, not 180. With no dark pixel both sums stay zero and the result is 0.
    const auto degrees = juce::radiansToDegrees (std::atan2 (sumX, sumY));
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

double angularDistance (double a, double b)
{
    const auto d = std::fmod (std::abs (a - b), 360.0);
    // The shorter way round: 359 and 1 give d = 358, so the distance is 2.
    return juce::jmin (d, 360.0 - d);
}
} // namespace

TEST (EmbeddedPictures, EveryFileIsANonInterlacedRgbaPngThatDecodesToItsSize)
{
    const auto pictures = allPictures();
    // Fails fast if a picture is added or dropped without updating the list.
    ASSERT_EQ (pictures.size(), 304u);

    for (const auto& p : pictures)
    {
        const auto header = readHeader (p.picture);
        ASSERT_TRUE (header.signatureOk) << p.name;
        EXPECT_EQ (header.width, (std::uint32_t) p.width) << p.name;
        EXPECT_EQ (header.height, (std::uint32_t) p.height) << p.name;
        EXPECT_EQ (header.bitDepth, p.bitDepth) << p.name;
        EXPECT_EQ (header.colourType, 6) << p.name;
        EXPECT_EQ (header.interlace, 0) << p.name;

        const auto image = decode (p.picture);
        ASSERT_TRUE (image.isValid()) << p.name;
        EXPECT_EQ (image.getWidth(), p.width) << p.name;
        EXPECT_EQ (image.getHeight(), p.height) << p.name;
    }
}

TEST (EmbeddedPictures, KnobPointerTurnsOneDegreePerFrame)
{
    // Frame 0 points at 210 degrees and each frame adds one, so frame 150 reaches 360, read as 0,
    // and frame 300 ends at 510 - 360 = 150.
    const std::pair<int, double> cases[] = { { 0, 210.0 }, { 60, 270.0 }, { 150, 0.0 }, { 240, 90.0 }, { 300, 150.0 } };

    for (const auto& [frame, expected] : cases)
        EXPECT_LT (angularDistance (pointerAngle (decode (KnobFilmstrip::frames[(size_t) frame])), expected), 2.0)
            << "frame " << frame;
}

TEST (EmbeddedPictures, NoTwoKnobFramesAreTheSame)
{
    std::set<juce::int64> hashes;

    for (const auto& frame : KnobFilmstrip::frames)
    {
        const auto image = decode (frame);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        juce::MemoryBlock block;

        for (auto y = 0; y < image.getHeight(); ++y)
            block.append (pixels.getLinePointer (y), (size_t) (image.getWidth() * pixels.pixelStride));

        hashes.insert (juce::DefaultHashFunctions::generateHash (block.toBase64Encoding(), std::numeric_limits<int>::max()));
    }

    // A duplicate frame, or a hash collision, leaves fewer entries than frames.
    EXPECT_EQ (hashes.size(), (size_t) KnobFilmstrip::numFrames);
}

TEST (EmbeddedPictures, FloorIsOpaqueAndThePedalHasATransparentOutline)
{
    EXPECT_TRUE (fullyOpaque (decode ({ BinaryData::Floor_png, BinaryData::Floor_pngSize })));

    const auto on = decode ({ BinaryData::SolvantaReverb0On_png, BinaryData::SolvantaReverb0On_pngSize });
    const auto off = decode ({ BinaryData::SolvantaReverb0Off_png, BinaryData::SolvantaReverb0Off_pngSize });

    for (const auto& pedal : { on, off })
    {
        // The far corners are the last pixels of the 385 by 662 picture.
        for (const auto& corner : { juce::Point<int> { 0, 0 }, { 384, 0 }, { 0, 661 }, { 384, 661 } })
            EXPECT_EQ (pedal.getPixelAt (corner.x, corner.y).getAlpha(), 0) << corner.toString();

        for (const auto& body : { juce::Point<int> { 192, 120 }, { 192, 330 }, { 192, 480 }, { 60, 620 } })
            EXPECT_EQ (pedal.getPixelAt (body.x, body.y).getAlpha(), 255) << body.toString();
    }
}

TEST (EmbeddedPictures, PedalPicturesDifferOnlyAroundTheStatusLight)
{
    const auto on = decode ({ BinaryData::SolvantaReverb0On_png, BinaryData::SolvantaReverb0On_pngSize });
    const auto off = decode ({ BinaryData::SolvantaReverb0Off_png, BinaryData::SolvantaReverb0Off_pngSize });
    const juce::Point<float> statusLight { 192.0f, 41.0f };
    auto differing = 0;

    for (auto y = 0; y < on.getHeight(); ++y)
    {
        for (auto x = 0; x < on.getWidth(); ++x)
        {
            if (on.getPixelAt (x, y) != off.getPixelAt (x, y))
            {
                ++differing;
                // ASSERT stops at the first changed pixel more than 48 pixels from the status
                // light.
                ASSERT_LT (statusLight.getDistanceFrom ({ (float) x, (float) y }), 48.0f) << x << ", " << y;
            }
        }
    }

    EXPECT_GT (differing, 100) << "the status light must change between on and off";
}

TEST (EmbeddedPictures, TruncatedBytesDecodeToAnInvalidImage)
{
    const auto& frame = KnobFilmstrip::frames[17];

    // From nothing, through the 8-byte signature alone and a cut just past the header chunk, to a
    // file missing its last 13 bytes.
    for (auto keep : { 0, 8, 40, frame.size / 2, frame.size - 13 })
    {
        // A copy at its own address: the cache knows the intact picture by its address.
        juce::MemoryBlock damaged (frame.data, (size_t) keep);
        const auto image = juce::ImageCache::getFromMemory (damaged.getData(), keep);
        EXPECT_FALSE (image.isValid()) << keep << " bytes";
    }
}
