/*
 * Fills a fixed stereo noise source once, then cuts one working copy into consecutive blocks that
 * point into its memory without owning it, so processing the blocks in place alters that copy.
 * refill restores the copy from the source, and holdsTheSameSamplesAs compares two copies byte for
 * byte.
 */
#include "NoiseBlocks.h"

#include <cstring>

NoiseBlocks::NoiseBlocks (int blockSize, int totalSamples)
    : noise (2, totalSamples),
      working (2, totalSamples)
{
    // Fixed seed, so two instances built with the same sizes hold identical noise and can be
    // compared after processing.
    juce::Random random (1);

    for (auto channel = 0; channel < noise.getNumChannels(); ++channel)
        for (auto i = 0; i < totalSamples; ++i)
            noise.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);

    blocks.reserve ((size_t) (totalSamples / blockSize));

    // A tail shorter than a block gets no block: 8192 samples at 1000 per block give 8 blocks and
    // leave 192 unused.
    for (auto start = 0; start + blockSize <= totalSamples; start += blockSize)
        blocks.emplace_back (working.getArrayOfWritePointers(), working.getNumChannels(), start, blockSize);

    refill();
}

void NoiseBlocks::refill()
{
    for (auto channel = 0; channel < noise.getNumChannels(); ++channel)
        working.copyFrom (channel, 0, noise, channel, 0, noise.getNumSamples());
}

bool NoiseBlocks::holdsTheSameSamplesAs (const NoiseBlocks& other) const
{
    if (working.getNumSamples() != other.working.getNumSamples())
        return false;

    for (auto channel = 0; channel < working.getNumChannels(); ++channel)
        if (std::memcmp (working.getReadPointer (channel), other.working.getReadPointer (channel), sizeof (float) * (size_t) working.getNumSamples()) != 0)
            return false;

    return true;
}
