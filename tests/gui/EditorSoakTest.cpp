#include "helpers/EditorProbe.h"
#include "helpers/MessagePump.h"
#include "helpers/Rendering.h"
#include "helpers/ResidentMemory.h"
#include "helpers/VirtualPointer.h"

#include "processor/SolvantaReverbAudioProcessor.h"

#include <gtest/gtest.h>

using namespace testhelpers;

namespace
{
constexpr int cycles = 1000;

// Opens the editor in a window of its own on the desktop, as a host's view does,
// and reports whether the panel showed over the whole window. When a canvas is
// given, the editor is also painted into it (one canvas for every cycle, so the
// check itself adds no allocations to the figure).
bool openShowAndClose (SolvantaReverbAudioProcessor& processor, VirtualPointer& pointer, juce::Image* canvas)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    if (editor == nullptr)
        return false;

    editor->addToDesktop (0);
    editor->setVisible (true);
    pumpMessages (1);

    // On a desktop, input and other clients' messages keep arriving and have the
    // editor's queued window events read; a bare virtual display sends nothing.
    pointer.wakeWindow ((unsigned long) (juce::pointer_sized_uint) editor->getPeer()->getNativeHandle());
    pumpMessages (3);

    auto& panel = EditorProbe::mainPanelOf (dynamic_cast<SolvantaReverbAudioProcessorEditor&> (*editor));
    auto shown = editor->isShowing() && panel.isShowing() && panel.getBounds() == editor->getLocalBounds();

    if (canvas != nullptr)
    {
        canvas->clear (canvas->getBounds());
        juce::Graphics g (*canvas);
        editor->paintEntireComponent (g, true);
        shown = shown && canvas->getBounds() == editor->getLocalBounds() && fullyOpaque (*canvas, 250);
    }

    processor.editorBeingDeleted (editor.get());
    editor.reset();
    pumpMessages (1);
    return shown;
}
} // namespace

TEST (EditorSoak, OpeningAndClosingAThousandTimesLeavesMemoryFlat)
{
    VirtualPointer pointer;
    ASSERT_TRUE (pointer.isConnected()) << "run under an X display";
    SolvantaReverbAudioProcessor processor;

    std::unique_ptr<juce::AudioProcessorEditor> sizing (processor.createEditorIfNeeded());
    juce::Image canvas (juce::Image::ARGB, sizing->getWidth(), sizing->getHeight(), true, juce::SoftwareImageType());
    processor.editorBeingDeleted (sizing.get());
    sizing.reset();

    ASSERT_TRUE (openShowAndClose (processor, pointer, &canvas));
    const auto afterFirst = residentBytes();

    for (auto cycle = 1; cycle < cycles; ++cycle)
        ASSERT_TRUE (openShowAndClose (processor, pointer, cycle % 10 == 0 ? &canvas : nullptr)) << "cycle " << cycle;

    const auto growth = residentBytes() - afterFirst;
    RecordProperty ("residentGrowthBytes", std::to_string (growth));
    EXPECT_LT (growth, 1024 * 1024) << growth << " bytes";
}
