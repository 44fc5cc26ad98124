#pragma once

#include <cstdint>

namespace testhelpers
{
// The process's resident set size in bytes, as the kernel reports it.
std::int64_t residentBytes();
} // namespace testhelpers
