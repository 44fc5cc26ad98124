#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

//==============================================================================
/**
    Times a piece of work against an anchor, the two run back to back in turn.

    Absolute times on a shared machine drift from one second to the next, so a
    figure only means something as a ratio to an anchor measured in the same few
    microseconds. The order flips on every pair so that neither side always runs
    first (and finds the caches warmed by the other).
*/
class PairedTiming
{
public:
    //==============================================================================
    template <typename Subject, typename Anchor>
    void measurePair (Subject&& subject, Anchor&& anchor)
    {
        measurePair (subject, anchor, [] {});
    }

    /** As above, with reset run untimed before each side, for work that must start from scratch. */
    template <typename Subject, typename Anchor, typename Reset>
    void measurePair (Subject&& subject, Anchor&& anchor, Reset&& reset)
    {
        if (subjectFirst)
        {
            reset();
            lastSubject = timeOf (subject);
            reset();
            lastAnchor = timeOf (anchor);
        }
        else
        {
            reset();
            lastAnchor = timeOf (anchor);
            reset();
            lastSubject = timeOf (subject);
        }

        subjectFirst = ! subjectFirst;
        record();
    }

    /** For a subject that depends on what the anchor leaves behind: the anchor always runs first. */
    template <typename Anchor, typename Subject>
    void measureInOrder (Anchor&& anchor, Subject&& subject)
    {
        lastAnchor = timeOf (anchor);
        lastSubject = timeOf (subject);
        record();
    }

    /** The subject's time in the last pair, for benchmark::State::SetIterationTime. */
    double getLastSubjectSeconds() const noexcept { return lastSubject; }

    /** Adds the median ratio ("ratio_vs_<anchorName>") and both sides' median times per unit of work. */
    void report (benchmark::State& state, const char* anchorName, double unitsPerRun, const char* unitName) const;

private:
    //==============================================================================
    template <typename Work>
    static double timeOf (Work& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        benchmark::ClobberMemory();
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    void record()
    {
        ratios.push_back (lastSubject / lastAnchor);
        subjectSeconds.push_back (lastSubject);
        anchorSeconds.push_back (lastAnchor);
    }

    static double medianOf (std::vector<double> values);

    std::vector<double> ratios, subjectSeconds, anchorSeconds;
    double lastSubject = 0.0, lastAnchor = 0.0;
    bool subjectFirst = true;
};
