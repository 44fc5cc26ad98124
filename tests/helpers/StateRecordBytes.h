#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace testhelpers
{
// The state record's layout: little-endian 32-bit floats in the order room size,
// width, damping, wet level, dry level, on/off.
std::vector<std::uint8_t> recordBytes (const std::vector<float>& fields);

// The first six fields of a saved chunk (0.0 for any the chunk is too short to hold).
std::array<float, 6> recordFields (const std::vector<std::uint8_t>& chunk);
} // namespace testhelpers
