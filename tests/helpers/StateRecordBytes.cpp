/*
 * Converts float fields to and from a little-endian byte record of four bytes per field. Bits are
 * shifted rather than copied whole, so the layout doesn't depend on the host's byte order.
 */
#include "helpers/StateRecordBytes.h"

#include <cstring>

namespace testhelpers
{
std::vector<std::uint8_t> recordBytes (const std::vector<float>& fields)
{
    std::vector<std::uint8_t> bytes;

    for (auto value : fields)
    {
        std::uint32_t bits;
        std::memcpy (&bits, &value, sizeof (bits));

        // The lowest byte goes first; 1.0f, with bits 0x3F800000, becomes 00 00 80 3F.
        for (auto shift = 0; shift < 32; shift += 8)
            bytes.push_back ((std::uint8_t) (bits >> shift));
    }

    return bytes;
}

std::array<float, 6> recordFields (const std::vector<std::uint8_t>& chunk)
{
    std::array<float, 6> fields {};

    // Stops at six fields or at the last complete four-byte group; a 10-byte chunk fills two
    // fields and leaves the rest at 0.
    for (std::size_t index = 0; index < fields.size() && chunk.size() >= (index + 1) * 4; ++index)
    {
        std::uint32_t bits = 0;

        for (std::size_t byte = 0; byte < 4; ++byte)
            bits |= (std::uint32_t) chunk[index * 4 + byte] << (8 * byte);

        std::memcpy (&fields[index], &bits, sizeof (bits));
    }

    return fields;
}
} // namespace testhelpers
