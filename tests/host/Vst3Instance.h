#pragma once

#include "Vst3AudioBlock.h"
#include "Vst3MemoryStream.h"
#include "Vst3ParameterChanges.h"

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

class Vst3Module;

//==============================================================================
/**
    One instance of a plug-in set up as a DAW sets it up: component and
    controller created from the factory and initialised with the host context,
    connected to each other, the controller given the component's state, and
    every audio bus switched on.

    Everything is called from the thread that owns the instance, which stands in
    for the host's UI thread; process() is called from it too. The destructor
    stops processing, deactivates, disconnects and terminates.
*/
class Vst3Instance
{
public:
    //==============================================================================
    /** Throws std::runtime_error if the plug-in cannot be set up. */
    Vst3Instance (const Vst3Module& module, Steinberg::FUnknown* hostContext, Steinberg::Vst::IComponentHandler* componentHandler);
    ~Vst3Instance();

    Vst3Instance (const Vst3Instance&) = delete;
    Vst3Instance& operator= (const Vst3Instance&) = delete;

    //==============================================================================
    Steinberg::Vst::IComponent& getComponent() const { return *component; }
    Steinberg::Vst::IAudioProcessor& getProcessor() const { return *processor; }
    Steinberg::Vst::IEditController& getController() const { return *controller; }

    /** Another interface of the controller, such as IUnitInfo, or null. */
    template <typename Interface>
    Steinberg::IPtr<Interface> queryController() const
    {
        return Steinberg::U::cast<Interface> (controller);
    }

    /** The controller's editor view, not yet attached, or null if it has none. */
    Steinberg::IPtr<Steinberg::IPlugView> createEditorView() const;

    //==============================================================================
    Vst3MemoryStream::Bytes getState() const;

    /** Restores the component and hands the same chunk to the controller, as a
        DAW does when it loads a project.
    */
    Steinberg::tresult setState (const Vst3MemoryStream::Bytes& chunk);

    //==============================================================================
    Steinberg::tresult setupProcessing (double sampleRate, Steinberg::int32 maxSamplesPerBlock);

    /** setActive (true), then setProcessing (true); or the reverse to stop. */
    Steinberg::tresult startProcessing();
    Steinberg::tresult stopProcessing();

    /** Whether the transport is reported to the plug-in as running. */
    void setPlaying (bool shouldBePlaying);

    /** Processes one block at the set-up sample size, with optional parameter
        changes; what the plug-in reports back is in getOutputParameterChanges().
    */
    Steinberg::tresult process (Vst3AudioBlock& block, Steinberg::Vst::IParameterChanges* inputChanges = nullptr);

    Vst3ParameterChanges& getOutputParameterChanges() const { return *outputChanges; }

private:
    //==============================================================================
    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> processor;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> componentConnection, controllerConnection;
    Steinberg::IPtr<Vst3ParameterChanges> outputChanges;

    Steinberg::Vst::ProcessSetup setup {};
    Steinberg::Vst::ProcessContext context {};
    bool componentInitialised = false, controllerInitialised = false, connected = false;
    bool active = false, playing = false;

    void createComponent (const Vst3Module& module, Steinberg::FUnknown* hostContext);
    void createController (const Vst3Module& module, Steinberg::FUnknown* hostContext, Steinberg::Vst::IComponentHandler* componentHandler);
    void connect();
    void activateAudioBuses();
    void close();
};
