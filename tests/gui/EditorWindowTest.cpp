/*
 * Tests how the processor's editor is created and sized. The processor must hand out one editor,
 * and its starting size must follow the primary display's height. Its constrainer must keep every
 * proposed size within fixed limits and one width-to-height ratio, and the main panel must follow
 * every resize. An editor opened again must start from the display size, not from the last size.
 * Each test gets a fresh processor and an editor made through createEditorIfNeeded.
 */
#include "helpers/EditorProbe.h"
#include "helpers/MessagePump.h"

#include "processor/SolvantaReverbAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
// Members are built in declaration order, so the processor exists before the editor is made from
// it, and the editor is destroyed first.
class EditorWindowTest : public testing::Test
{
protected:
    SolvantaReverbAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor { processor.createEditorIfNeeded() };

    // A dynamic_cast to a reference throws std::bad_cast when the editor is of another type, so a
    // wrong editor ends the test with an exception.
    SolvantaReverbAudioProcessorEditor& ourEditor() { return dynamic_cast<SolvantaReverbAudioProcessorEditor&> (*editor); }
};
} // namespace

TEST_F (EditorWindowTest, ProcessorOffersTheEditor)
{
    EXPECT_TRUE (processor.hasEditor());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (processor.getActiveEditor(), editor.get());
}

TEST_F (EditorWindowTest, StartingSizeFollowsThePrimaryDisplaysHeight)
{
    // Each pair is a display height and the expected width and height. 461 and 462 lie on either
    // side of the step where the size drops from 283 by 500 to 170 by 300.
    const std::pair<int, juce::Point<int>> cases[] = {
        { 300, { 283, 500 } }, { 461, { 283, 500 } }, { 462, { 170, 300 } }, { 544, { 200, 353 } },
        { 720, { 265, 468 } }, { 770, { 283, 500 } }, { 1040, { 382, 676 } }, { 1392, { 512, 904 } },
        { 2112, { 777, 1372 } }, { 3260, { 1200, 2119 } },
    };

    for (const auto& [height, size] : cases)
        EXPECT_EQ (EditorProbe::startingSizeFor (ourEditor(), height), size) << height;
}

TEST_F (EditorWindowTest, OpensAtTheSizeTheRealDisplayGives)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    // Without an X display there is no primary display, and the test stops here.
    ASSERT_NE (display, nullptr) << "run under an X display";

    // Built directly on the stack only to give startingSizeFor an editor to work on with the real
    // user-area height.
    SolvantaReverbAudioProcessorEditor probeEditor (processor);
    const auto expected = EditorProbe::startingSizeFor (probeEditor, display->userArea.getHeight());

    EXPECT_EQ (editor->getWidth(), expected.x);
    EXPECT_EQ (editor->getHeight(), expected.y);
}

TEST_F (EditorWindowTest, LimitsAndRatioHoldForEverySizeTheHostProposes)
{
    auto* constrainer = editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_TRUE (editor->isResizable());
    EXPECT_EQ (constrainer->getMinimumWidth(), 200);
    EXPECT_EQ (constrainer->getMinimumHeight(), 353);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1200);
    EXPECT_EQ (constrainer->getMaximumHeight(), 2118);
    EXPECT_EQ (constrainer->getFixedAspectRatio(), 0.5664335489273071);

    // A too small, a too large, a wide and a tall proposal. The four flags passed to checkBounds
    // mean a drag of the bottom-right corner.
    for (const auto& proposed : { juce::Rectangle<int> (0, 0, 50, 50), { 0, 0, 5000, 5000 }, { 0, 0, 600, 400 }, { 0, 0, 300, 900 } })
    {
        auto bounds = proposed;
        constrainer->checkBounds (bounds, editor->getBounds(), juce::Desktop::getInstance().getDisplays().getTotalBounds (true), false, false, true, true);

        EXPECT_GE (bounds.getWidth(), 200) << proposed.toString();
        EXPECT_LE (bounds.getWidth(), 1200) << proposed.toString();
        EXPECT_GE (bounds.getHeight(), 353) << proposed.toString();
        EXPECT_LE (bounds.getHeight(), 2118) << proposed.toString();
        // Whole-pixel sizes can only come near the ratio. For example, 200 by 353 gives about
        // 0.5666, so a tolerance of 0.01 is allowed.
        EXPECT_NEAR ((double) bounds.getWidth() / bounds.getHeight(), 0.5664335489273071, 0.01) << proposed.toString();
    }
}

TEST_F (EditorWindowTest, PanelCoversTheEditorAfterEveryResize)
{
    auto& panel = EditorProbe::mainPanelOf (ourEditor());
    EXPECT_EQ (panel.getBounds(), editor->getLocalBounds());

    // 170 by 300 lies below the constrainer's minimum, yet the panel is still expected to fill it
    // exactly.
    for (const auto& size : { juce::Point<int> { 200, 353 }, { 1200, 2118 }, { 170, 300 }, { 400, 706 } })
    {
        editor->setSize (size.x, size.y);
        EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 0, size.x, size.y)) << size.toString();
    }
}

TEST_F (EditorWindowTest, ReopeningStartsAgainFromTheDisplaySize)
{
    const auto start = editor->getBounds();
    editor->setSize (600, 1059);
    // The processor is told before the editor is destroyed, so the next createEditorIfNeeded
    // builds a new editor.
    processor.editorBeingDeleted (editor.get());
    editor.reset();

    editor.reset (processor.createEditorIfNeeded());
    // The new editor comes back at the starting bounds, not at the 600 by 1059 size set before
    // closing.
    EXPECT_EQ (editor->getBounds(), start);
}
