/*
 * Declares a reference-counted stream over a byte vector, reachable through IBStream and
 * ISizeableStream queries. After a plug-in writes to it, its content can be read back with
 * getData.
 */
#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/base/ibstream.h>

#include <cstdint>
#include <vector>

//==============================================================================
/**
    A growable in-memory IBStream that also tells its size, as the streams of
    most DAWs do.
*/
class Vst3MemoryStream : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::IBStream, Steinberg::ISizeableStream>>
{
public:
    //==============================================================================
    using Bytes = std::vector<std::uint8_t>;

    // Starts empty, ready to be written into.
    Vst3MemoryStream() = default;
    // Starts with the given bytes and the cursor at 0, ready to be read from the beginning.
    explicit Vst3MemoryStream (Bytes initialContent);

    // A reference into the stream's own vector, valid while the stream lives; a later write or
    // resize may move the vector's storage.
    const Bytes& getData() const noexcept { return data; }

    //==============================================================================
    Steinberg::tresult PLUGIN_API read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* pos) override;

    Steinberg::tresult PLUGIN_API getStreamSize (Steinberg::int64& size) override;
    Steinberg::tresult PLUGIN_API setStreamSize (Steinberg::int64 size) override;

private:
    //==============================================================================
    Bytes data;
    // Shared by read, write, seek and tell, and allowed to exceed data.size() after a seek or
    // setStreamSize.
    std::size_t cursor = 0;
};
