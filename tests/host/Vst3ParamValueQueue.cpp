/*
 * Holds one parameter's points for a block in a vector sorted by sample offset. Plug-ins read the
 * points by index and fill the queue through addPoint.
 */
#include "Vst3ParamValueQueue.h"

#include <algorithm>
#include <iterator>

//==============================================================================
Vst3ParamValueQueue::Vst3ParamValueQueue (Steinberg::Vst::ParamID id)
    : parameterId (id)
{
}

Steinberg::Vst::ParamID PLUGIN_API Vst3ParamValueQueue::getParameterId()
{
    return parameterId;
}

Steinberg::int32 PLUGIN_API Vst3ParamValueQueue::getPointCount()
{
    return static_cast<Steinberg::int32> (points.size());
}

Steinberg::tresult PLUGIN_API Vst3ParamValueQueue::getPoint (Steinberg::int32 index, Steinberg::int32& sampleOffset, Steinberg::Vst::ParamValue& value)
{
    // An out-of-range index, including -1 on an empty queue, gives kResultFalse and leaves both
    // outputs untouched.
    if (index < 0 || index >= getPointCount())
        return Steinberg::kResultFalse;

    const auto& point = points[static_cast<std::size_t> (index)];
    sampleOffset = point.sampleOffset;
    value = point.value;
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API Vst3ParamValueQueue::addPoint (Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value, Steinberg::int32& index)
{
    // Points stay in time order; a second point at the same offset replaces the first.
    const auto position = std::lower_bound (points.begin(), points.end(), sampleOffset,
                                            [] (const Point& point, Steinberg::int32 offset) { return point.sampleOffset < offset; });

    // The returned index is where the point now sits. Adding offsets 0, 64, then 32 returns 0, 1,
    // then 1, leaving 32 before 64.
    index = static_cast<Steinberg::int32> (std::distance (points.begin(), position));

    if (position != points.end() && position->sampleOffset == sampleOffset)
        position->value = value;
    else
        points.insert (position, { sampleOffset, value });

    return Steinberg::kResultTrue;
}
