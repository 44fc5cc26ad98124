#include "PairedTiming.h"

#include <algorithm>
#include <string>

void PairedTiming::report (benchmark::State& state, const char* anchorName, double unitsPerRun, const char* unitName) const
{
    if (ratios.empty())
        return;

    // Medians, so that a pair hit by an interrupt or a migration does not move the figure.
    state.counters["ratio_vs_" + std::string (anchorName)] = medianOf (ratios);
    state.counters["ns_per_" + std::string (unitName)] = medianOf (subjectSeconds) * 1.0e9 / unitsPerRun;
    state.counters[std::string (anchorName) + "_ns_per_" + unitName] = medianOf (anchorSeconds) * 1.0e9 / unitsPerRun;
}

double PairedTiming::medianOf (std::vector<double> values)
{
    const auto middle = values.begin() + (std::ptrdiff_t) (values.size() / 2);
    std::nth_element (values.begin(), middle, values.end());
    return *middle;
}
