/*
 * Declares one parameter's value queue for a block: a reference-counted IParamValueQueue whose
 * points are kept in a vector sorted by offset.
 */
#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <vector>

//==============================================================================
/** The points of one parameter within one block. */
class Vst3ParamValueQueue : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IParamValueQueue>>
{
public:
    //==============================================================================
    explicit Vst3ParamValueQueue (Steinberg::Vst::ParamID id);

    Steinberg::Vst::ParamID PLUGIN_API getParameterId() override;
    Steinberg::int32 PLUGIN_API getPointCount() override;
    Steinberg::tresult PLUGIN_API getPoint (Steinberg::int32 index, Steinberg::int32& sampleOffset, Steinberg::Vst::ParamValue& value) override;
    Steinberg::tresult PLUGIN_API addPoint (Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value, Steinberg::int32& index) override;

private:
    //==============================================================================
    struct Point
    {
        // Offset from the block's first sample; addPoint keeps these ascending with no two alike.
        Steinberg::int32 sampleOffset;
        // Stored exactly as passed in; nothing here clamps it to a range.
        Steinberg::Vst::ParamValue value;
    };

    // Fixed at construction; Vst3ParameterChanges looks queues up by this ID.
    const Steinberg::Vst::ParamID parameterId;
    std::vector<Point> points;
};
