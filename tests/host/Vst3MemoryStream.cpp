/*
 * Wraps a byte vector in a stream with one cursor shared by read, write, seek and tell. Reads copy
 * from the cursor and stop at the end of the data. Writes overwrite in place and grow the vector
 * when they run past its end. Seek may move the cursor beyond the end: later reads there return
 * nothing, and a later write fills the gap with zeros.
 */
#include "Vst3MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <utility>

//==============================================================================
Vst3MemoryStream::Vst3MemoryStream (Bytes initialContent)
    : data (std::move (initialContent))
{
}

//==============================================================================
Steinberg::tresult PLUGIN_API Vst3MemoryStream::read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead)
{
    if (buffer == nullptr || numBytes < 0)
        return Steinberg::kInvalidArgument;

    // The cursor can sit past the end after a seek or setStreamSize, so it is clamped first; with
    // 10 bytes and the cursor at 14, available is 0 rather than wrapping around.
    const auto available = data.size() - std::min (cursor, data.size());
    const auto count = std::min (available, static_cast<std::size_t> (numBytes));

    if (count > 0)
        std::memcpy (buffer, data.data() + cursor, count);

    // Advances only by the bytes actually copied, so a short read leaves the cursor at the end of
    // the data.
    cursor += count;

    if (numBytesRead != nullptr)
        *numBytesRead = static_cast<Steinberg::int32> (count);

    // A short or empty read still succeeds; callers learn the shortfall from numBytesRead.
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API Vst3MemoryStream::write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten)
{
    if (buffer == nullptr || numBytes < 0)
        return Steinberg::kInvalidArgument;

    const auto count = static_cast<std::size_t> (numBytes);
    // Resizing to cursor + count zero-fills any gap left by seeking past the end; writing 4 bytes
    // at cursor 12 into 10 bytes gives 16 bytes, with bytes 10 and 11 zero.
    data.resize (std::max (data.size(), cursor + count));
    std::memcpy (data.data() + cursor, buffer, count);
    cursor += count;

    if (numBytesWritten != nullptr)
        *numBytesWritten = numBytes;

    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API Vst3MemoryStream::seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result)
{
    auto origin = Steinberg::int64 { 0 };

    if (mode == Steinberg::IBStream::kIBSeekCur)
        origin = static_cast<Steinberg::int64> (cursor);
    else if (mode == Steinberg::IBStream::kIBSeekEnd)
        origin = static_cast<Steinberg::int64> (data.size());
    else if (mode != Steinberg::IBStream::kIBSeekSet)
        return Steinberg::kInvalidArgument;

    // Only a negative target is refused; a target beyond the end is allowed.
    if (origin + pos < 0)
        return Steinberg::kResultFalse;

    cursor = static_cast<std::size_t> (origin + pos);

    if (result != nullptr)
        *result = origin + pos;

    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API Vst3MemoryStream::tell (Steinberg::int64* pos)
{
    if (pos == nullptr)
        return Steinberg::kInvalidArgument;

    *pos = static_cast<Steinberg::int64> (cursor);
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API Vst3MemoryStream::getStreamSize (Steinberg::int64& size)
{
    size = static_cast<Steinberg::int64> (data.size());
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API Vst3MemoryStream::setStreamSize (Steinberg::int64 size)
{
    if (size < 0)
        return Steinberg::kInvalidArgument;

    // Shrinking below the cursor leaves the cursor where it is; the clamp in read covers that
    // case.
    data.resize (static_cast<std::size_t> (size));
    return Steinberg::kResultTrue;
}
