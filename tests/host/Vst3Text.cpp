#include "Vst3Text.h"

#include <cstring>

namespace Vst3Text
{
std::string fromField (const Steinberg::char8* text, std::size_t capacity)
{
    return { text, strnlen (text, capacity) };
}

std::string fromString128 (const Steinberg::Vst::String128& text)
{
    std::string result;

    for (const auto character : text)
    {
        if (character == 0)
            break;

        // Only ASCII names are compared; anything else shows up as a mismatch.
        result += character < 0x80 ? static_cast<char> (character) : '?';
    }

    return result;
}
} // namespace Vst3Text
