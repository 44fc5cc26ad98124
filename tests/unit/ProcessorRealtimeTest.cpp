#include "helpers/ProcessorFixture.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The block step runs on a host's audio thread: it must not allocate or lock.
// These replacements count both on the thread that is being watched.
namespace
{
thread_local bool watching = false;
std::atomic<int> allocations { 0 };
std::atomic<int> locks { 0 };

struct WatchThisThread
{
    WatchThisThread() { watching = true; }
    ~WatchThisThread() { watching = false; }
};
} // namespace

void* operator new (std::size_t size)
{
    if (watching)
        ++allocations;

    if (auto* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}

void* operator new[] (std::size_t size)
{
    return operator new (size);
}

void operator delete (void* p) noexcept
{
    std::free (p);
}

void operator delete[] (void* p) noexcept
{
    std::free (p);
}

// Code built elsewhere (the gtest library) frees through the sized forms, so they
// must pair with the allocator above. Without sized deallocation <new> does not
// declare them.
#if ! __cpp_sized_deallocation
void operator delete (void* p, std::size_t) noexcept;
void operator delete[] (void* p, std::size_t) noexcept;
#endif

void operator delete (void* p, std::size_t) noexcept
{
    std::free (p);
}

void operator delete[] (void* p, std::size_t) noexcept
{
    std::free (p);
}

extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex)
{
    using LockFunction = int (*) (pthread_mutex_t*);
    static const auto realLock = reinterpret_cast<LockFunction> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));

    if (watching)
        ++locks;

    return realLock (mutex);
}

using testhelpers::blockSize;
using RealtimeTest = testhelpers::ProcessorFixture;

TEST_F (RealtimeTest, CountersSeeAllocationsAndLocksOnTheWatchedThread)
{
    juce::CriticalSection lock;
    {
        WatchThisThread watch;
        static std::atomic<int*> escaped; // keeps the compiler from eliding the pair
        escaped = new int (1);
        delete escaped.load();
        const juce::ScopedLock scoped (lock);
    }
    EXPECT_EQ (allocations.load(), 1);
    EXPECT_EQ (locks.load(), 1);
    allocations = 0;
    locks = 0;
}

TEST_F (RealtimeTest, BlockStepNeitherAllocatesNorLocks)
{
    auto buffer = testhelpers::makeNoise (2, blockSize);
    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;

    allocations = 0;
    locks = 0;

    for (auto block = 0; block < 16; ++block)
    {
        // Every path: unchanged settings, a hand-over, switched off, an empty block.
        processor.targetRoomSize.store (block % 2 == 0 ? 0.4f : 0.6f);
        processor.reverbOn.store (block % 4 != 3);

        WatchThisThread watch;
        processor.processBlock (buffer, midi);
        processor.processBlock (buffer, midi);
        processor.processBlock (empty, midi);
    }

    EXPECT_EQ (allocations.load(), 0);
    EXPECT_EQ (locks.load(), 0);
}
