/*
 * Owns one hosted plug-in: the component, its audio processor interface, and the edit controller,
 * set up in the order a host uses. Construction creates and initialises the component, creates the
 * controller the component names, connects the two both ways, copies the component state into the
 * controller and activates every audio bus. Flags record each finished step so close undoes only
 * those, in reverse, whether called from the destructor or from a failed constructor. Processing
 * then needs setupProcessing before startProcessing, after which each process call runs one block
 * and advances the shared process context.
 */
#include "Vst3Instance.h"

#include "Vst3Module.h"

#include <stdexcept>
#include <string>

namespace
{
// Only kResultOk counts; kResultFalse and every error code fail.
bool succeeded (Steinberg::tresult result)
{
    return result == Steinberg::kResultOk;
}

void require (bool condition, const std::string& failure)
{
    // Throws so the constructor's catch can close whatever was already built.
    if (! condition)
        throw std::runtime_error (failure);
}
} // namespace

//==============================================================================
Vst3Instance::Vst3Instance (const Vst3Module& module, Steinberg::FUnknown* hostContext, Steinberg::Vst::IComponentHandler* componentHandler)
    : outputChanges (Steinberg::owned (new Vst3ParameterChanges()))
{
    // Order matters: the controller's class ID comes from the component, connect needs both, and
    // buses are activated last. On any throw, close undoes the finished steps and the exception is
    // passed on to the fixture.
    try
    {
        createComponent (module, hostContext);
        createController (module, hostContext, componentHandler);
        connect();
        activateAudioBuses();
    }
    catch (...)
    {
        close();
        throw;
    }
}

Vst3Instance::~Vst3Instance()
{
    close();
}

void Vst3Instance::createComponent (const Vst3Module& module, Steinberg::FUnknown* hostContext)
{
    const auto componentClass = module.findClass ("Audio Module Class");
    require (componentClass.has_value(), "the factory exports no audio module");

    void* object = nullptr;
    // The return code is not inspected here; a null object is caught by the require after it.
    module.getFactory().createInstance (componentClass->cid, Steinberg::Vst::IComponent::iid, &object);
    component = Steinberg::owned (static_cast<Steinberg::Vst::IComponent*> (object));
    require (component != nullptr, "the audio module cannot be created");

    // Recorded from the result so that close calls terminate only on a component that initialised.
    componentInitialised = succeeded (component->initialize (hostContext));
    require (componentInitialised, "the component does not initialise");

    // The processor is the same object reached through another interface, and close releases it
    // before the component.
    processor = Steinberg::U::cast<Steinberg::Vst::IAudioProcessor> (component);
    require (processor != nullptr, "the component is no audio processor");
}

void Vst3Instance::createController (const Vst3Module& module, Steinberg::FUnknown* hostContext, Steinberg::Vst::IComponentHandler* componentHandler)
{
    Steinberg::TUID controllerClassId {};
    require (succeeded (component->getControllerClassId (controllerClassId)), "the component names no controller");

    void* object = nullptr;
    module.getFactory().createInstance (controllerClassId, Steinberg::Vst::IEditController::iid, &object);
    controller = Steinberg::owned (static_cast<Steinberg::Vst::IEditController*> (object));
    require (controller != nullptr, "the controller cannot be created");

    controllerInitialised = succeeded (controller->initialize (hostContext));
    require (controllerInitialised, "the controller does not initialise");

    // The handler is attached only after initialise succeeds, and close detaches it again before
    // terminate.
    controller->setComponentHandler (componentHandler);
}

void Vst3Instance::connect()
{
    componentConnection = Steinberg::U::cast<Steinberg::Vst::IConnectionPoint> (component);
    controllerConnection = Steinberg::U::cast<Steinberg::Vst::IConnectionPoint> (controller);
    require (componentConnection != nullptr && controllerConnection != nullptr, "component and controller cannot be connected");

    // Set before the calls so that close also disconnects when only one direction succeeded.
    connected = true;
    require (succeeded (componentConnection->connect (controllerConnection))
                 && succeeded (controllerConnection->connect (componentConnection)),
             "component and controller refuse the connection");

    // The controller starts from the component's current state, as after a host creates the pair;
    // an empty stream is passed if getState fails.
    Vst3MemoryStream stream (getState());
    require (succeeded (controller->setComponentState (&stream)), "the controller refuses the component state");
}

void Vst3Instance::activateAudioBuses()
{
    // Default-active buses still wait for the host to switch them on; JUCE
    // leaves the outputs of an unswitched bus untouched.
    for (const auto direction : { Steinberg::Vst::kInput, Steinberg::Vst::kOutput })
        for (Steinberg::int32 index = 0; index < component->getBusCount (Steinberg::Vst::kAudio, direction); ++index)
            require (succeeded (component->activateBus (Steinberg::Vst::kAudio, direction, index, true)), "an audio bus cannot be activated");
}

// Steps run in reverse of construction and each flag is cleared, so a second call only releases
// already-null pointers.
void Vst3Instance::close()
{
    if (active)
        stopProcessing();

    if (connected)
    {
        componentConnection->disconnect (controllerConnection);
        controllerConnection->disconnect (componentConnection);
        connected = false;
    }

    if (controllerInitialised)
    {
        // Detached first so that terminate cannot call back into the handler.
        controller->setComponentHandler (nullptr);
        controller->terminate();
        controllerInitialised = false;
    }

    if (componentInitialised)
    {
        component->terminate();
        componentInitialised = false;
    }

    componentConnection = nullptr;
    controllerConnection = nullptr;
    controller = nullptr;
    processor = nullptr;
    component = nullptr;
}

//==============================================================================
Steinberg::IPtr<Steinberg::IPlugView> Vst3Instance::createEditorView() const
{
    // owned adopts the reference createView returns; the result is null when the controller has no
    // editor.
    return Steinberg::owned (controller->createView (Steinberg::Vst::ViewType::kEditor));
}

//==============================================================================
Vst3MemoryStream::Bytes Vst3Instance::getState() const
{
    Vst3MemoryStream stream;

    // A failed getState yields empty bytes rather than a partial record.
    if (! succeeded (component->getState (&stream)))
        return {};

    return stream.getData();
}

Steinberg::tresult Vst3Instance::setState (const Vst3MemoryStream::Bytes& chunk)
{
    Vst3MemoryStream stream (chunk);
    // The component reads the record first; if it refuses, the controller is never told.
    const auto result = component->setState (&stream);

    if (! succeeded (result))
        return result;

    // The same stream is rewound so the controller reads exactly the bytes the component read.
    stream.seek (0, Steinberg::IBStream::kIBSeekSet, nullptr);
    return controller->setComponentState (&stream);
}

//==============================================================================
Steinberg::tresult Vst3Instance::setupProcessing (double sampleRate, Steinberg::int32 maxSamplesPerBlock)
{
    // Stored so process can copy the mode and sample size into each block's ProcessData.
    setup.processMode = Steinberg::Vst::kRealtime;
    setup.symbolicSampleSize = Steinberg::Vst::kSample32;
    setup.maxSamplesPerBlock = maxSamplesPerBlock;
    setup.sampleRate = sampleRate;

    // The context gets a fixed 120 BPM in 4/4, which process marks valid on every block.
    context.sampleRate = sampleRate;
    context.tempo = 120.0;
    context.timeSigNumerator = 4;
    context.timeSigDenominator = 4;

    return processor->setupProcessing (setup);
}

Steinberg::tresult Vst3Instance::startProcessing()
{
    const auto result = component->setActive (true);

    if (! succeeded (result))
        return result;

    // Set only once setActive succeeds, so close stops only a plug-in that really started.
    active = true;
    const auto processingResult = processor->setProcessing (true);

    // setProcessing is optional for a plug-in.
    return processingResult == Steinberg::kNotImplemented ? Steinberg::kResultOk : processingResult;
}

Steinberg::tresult Vst3Instance::stopProcessing()
{
    // Both calls run regardless of results, and active is cleared even on failure.
    const auto processingResult = processor->setProcessing (false);
    const auto result = component->setActive (false);
    active = false;

    // A real setProcessing error is reported ahead of setActive's result; kNotImplemented is
    // ignored.
    if (! succeeded (processingResult) && processingResult != Steinberg::kNotImplemented)
        return processingResult;

    return result;
}

void Vst3Instance::setPlaying (bool shouldBePlaying)
{
    playing = shouldBePlaying;
}

//==============================================================================
Steinberg::tresult Vst3Instance::process (Vst3AudioBlock& block, Steinberg::Vst::IParameterChanges* inputChanges)
{
    // Cleared each block, so output changes hold only what this block produced.
    outputChanges->clear();

    Steinberg::Vst::ProcessData data;
    data.processMode = setup.processMode;
    data.symbolicSampleSize = setup.symbolicSampleSize;
    data.inputParameterChanges = inputChanges;
    data.outputParameterChanges = outputChanges.get();
    data.processContext = &context;
    block.attachTo (data);

    using Context = Steinberg::Vst::ProcessContext;
    // Rebuilt every block, so setPlaying(false) removes kPlaying from the next block on.
    context.state = static_cast<Steinberg::uint32> (Context::kTempoValid | Context::kTimeSigValid);

    if (playing)
        context.state |= static_cast<Steinberg::uint32> (Context::kPlaying);

    const auto result = processor->process (data);

    // Continuous time always advances, project time only while playing: two playing 512-sample
    // blocks then one stopped give 1536 and 1024.
    context.continousTimeSamples += block.getNumSamples();

    if (playing)
        context.projectTimeSamples += block.getNumSamples();

    return result;
}
