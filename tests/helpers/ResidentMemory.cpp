/*
 * Reads the resident page count, the second field of /proc/self/statm, and scales it by the page
 * size. If the file can't be read, the result is 0.
 */
#include "helpers/ResidentMemory.h"

#include <fstream>

#include <unistd.h>

namespace testhelpers
{
std::int64_t residentBytes()
{
    std::ifstream statm ("/proc/self/statm");
    std::int64_t totalPages = 0, residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * (std::int64_t) sysconf (_SC_PAGESIZE);
}
} // namespace testhelpers
