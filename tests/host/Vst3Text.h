#pragma once

#include <pluginterfaces/vst/vsttypes.h>

#include <cstddef>
#include <string>

/** Readers for the fixed-size text fields of the VST3 structures. */
namespace Vst3Text
{
/** An 8-bit field that may fill its array without a terminating zero. */
std::string fromField (const Steinberg::char8* text, std::size_t capacity);

template <std::size_t capacity>
std::string fromField (const Steinberg::char8 (&text)[capacity])
{
    return fromField (text, capacity);
}

/** A UTF-16 String128 as ASCII; other characters read as a question mark. */
std::string fromString128 (const Steinberg::Vst::String128& text);
} // namespace Vst3Text
