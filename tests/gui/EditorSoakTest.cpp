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
// and reports whether the panel showed over the whole window.
bool openShowAndClose (SolvantaReverbAudioProcessor& processor, VirtualPointer& pointer, int cycle, bool checkPixels)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    if (editor == nullptr)
        return false;

    editor->setOpaque (false);
    editor->addToDesktop (0);
    editor->setVisible (true);
    pumpMessages (1);

    // A user's pointer passes over the window: real input, which is also what has
    // the window system's queued events delivered, as in any host session.
    pointer.moveTo (10 + cycle % 2, 10, 0);
    pumpMessages (3);

    auto& panel = EditorProbe::mainPanelOf (dynamic_cast<SolvantaReverbAudioProcessorEditor&> (*editor));
    auto shown = editor->isShowing() && panel.isShowing() && panel.getBounds() == editor->getLocalBounds();

    if (checkPixels)
        shown = shown && fullyOpaque (editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f), 250);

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

    ASSERT_TRUE (openShowAndClose (processor, pointer, 0, true));
    const auto afterFirst = residentBytes();

    for (auto cycle = 1; cycle < cycles; ++cycle)
        ASSERT_TRUE (openShowAndClose (processor, pointer, cycle, cycle % 100 == 0)) << "cycle " << cycle;

    const auto growth = residentBytes() - afterFirst;
    RecordProperty ("residentGrowthBytes", std::to_string (growth));
    EXPECT_LT (growth, 1024 * 1024) << growth << " bytes";
}
