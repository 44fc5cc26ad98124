/*
 * Checks the panel's layout against fixed numbers at three sizes. The floor and pedal fill the
 * panel, the five square knobs, footswitch and link sit at set places, and the link's font height
 * follows the panel. It also checks that children have empty bounds before the first setSize, and
 * that the child order stacks from back to front.
 */
#include "helpers/EditorProbe.h"

#include "processor/SolvantaReverbAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
using Bounds = juce::Rectangle<int>;

// One expected layout: panel size, knob side, the five knobs' top-left corners, footswitch and
// link bounds, and the link's font height.
struct LayoutCase
{
    int w, h, side;
    juce::Point<int> knobs[5];
    Bounds onOff, link;
    float linkFontHeight;
};

// Font heights are 0.025 of the panel height in every case. For example, 500 × 0.025 = 12.5, 353 ×
// 0.025 = 8.825 and 2118 × 0.025 = 52.95.
const LayoutCase layoutCases[] = {
    { 283, 500, 48, { { 43, 52 }, { 43, 112 }, { 117, 87 }, { 191, 52 }, { 191, 112 } }, { 32, 290, 220, 135 }, { 70, 475, 141, 25 }, 12.5f },
    { 200, 353, 34, { { 31, 37 }, { 31, 79 }, { 83, 61 }, { 135, 37 }, { 135, 79 } }, { 23, 204, 156, 95 }, { 50, 335, 100, 17 }, 8.825f },
    { 1200, 2118, 204, { { 186, 222 }, { 186, 476 }, { 498, 370 }, { 810, 222 }, { 810, 476 } }, { 138, 1228, 936, 571 }, { 300, 2012, 600, 105 }, 52.95f },
};

// The link keeps its font to itself; the width it takes to fit its text shows it.
int widthToFitLinkText (float fontHeight)
{
    // The extra 6 matches the padding that HyperlinkButton::changeWidthToFitText adds to the text
    // width.
    return juce::GlyphArrangement::getStringWidthInt (juce::Font (juce::FontOptions ("Arial", fontHeight, juce::Font::bold)),
                                                      "varnel-audio.example") + 6;
}

class PanelLayoutTest : public testing::Test
{
protected:
    SolvantaReverbAudioProcessor processor;
    AppGUI panel { processor };
};
} // namespace

TEST_F (PanelLayoutTest, ChildrenHaveNoBoundsUntilTheFirstLayout)
{
    for (auto* child : panel.getChildren())
        EXPECT_TRUE (child->getBounds().isEmpty());
}

TEST_F (PanelLayoutTest, LaysOutEveryChildAtFixedFractionsOfThePanel)
{
    for (const auto& c : layoutCases)
    {
        panel.setSize (c.w, c.h);
        const auto context = std::to_string (c.w) + " by " + std::to_string (c.h);

        EXPECT_EQ (EditorProbe::floorOf (panel).getBounds(), Bounds (0, 0, c.w, c.h)) << context;
        EXPECT_EQ (EditorProbe::pedalOf (panel).getBounds(), Bounds (0, 0, c.w, c.h)) << context;

        for (auto knob = 0; knob < 5; ++knob)
            EXPECT_EQ (EditorProbe::knobOf (panel, knob).getBounds(), Bounds (c.knobs[knob].x, c.knobs[knob].y, c.side, c.side))
                << context << ", knob " << knob + 1;

        EXPECT_EQ (EditorProbe::onOffButtonOf (panel).getBounds(), c.onOff) << context;

        auto& link = EditorProbe::websiteLinkOf (panel);
        EXPECT_EQ (link.getBounds(), c.link) << context;

        // Fitting the width shows the link's font height, which the test cannot read directly.
        link.changeWidthToFitText();
        EXPECT_EQ (link.getWidth(), widthToFitLinkText (c.linkFontHeight)) << context;
        // Guards the check itself: if a 10% larger font gave the same width, a wrong height could
        // pass.
        ASSERT_NE (widthToFitLinkText (c.linkFontHeight), widthToFitLinkText (c.linkFontHeight * 1.1f)) << "the width must tell font heights apart";
        // Puts the link back at its laid-out bounds, so the fitted width does not stay on the
        // link.
        link.setBounds (c.link);
    }
}

TEST_F (PanelLayoutTest, LinkStartsWithItsOwnFontUntilTheFirstLayout)
{
    auto& link = EditorProbe::websiteLinkOf (panel);
    link.changeWidthToFitText();
    // Before any layout the link uses a 16-point font, not one scaled to the panel.
    EXPECT_EQ (link.getWidth(), widthToFitLinkText (16.0f));
}

TEST_F (PanelLayoutTest, CentreKnobUsesHalfTheUnroundedSide)
{
    // With the height fixed at 500 the side stays 48. Only the centre knob's x moves, staying 117
    // for widths 283 and 284 and becoming 118 at 285.
    const std::pair<int, int> cases[] = { { 283, 117 }, { 284, 117 }, { 285, 118 } };

    for (const auto& [width, x] : cases)
    {
        panel.setSize (width, 500);
        EXPECT_EQ (EditorProbe::knobOf (panel, 2).getBounds(), Bounds (x, 87, 48, 48)) << width;
    }
}

TEST_F (PanelLayoutTest, StacksBackgroundPedalKnobsFootswitchAndLink)
{
    // JUCE paints child index 0 first, so this order runs from the back-most child to the
    // front-most.
    std::vector<juce::Component*> expected { &EditorProbe::floorOf (panel), &EditorProbe::pedalOf (panel) };

    for (auto knob = 0; knob < 5; ++knob)
        expected.push_back (&EditorProbe::knobOf (panel, knob));

    expected.push_back (&EditorProbe::onOffButtonOf (panel));
    expected.push_back (&EditorProbe::websiteLinkOf (panel));

    ASSERT_EQ (panel.getNumChildComponents(), (int) expected.size());

    for (auto i = 0; i < panel.getNumChildComponents(); ++i)
    {
        EXPECT_EQ (panel.getChildComponent (i), expected[(size_t) i]) << i;
        EXPECT_TRUE (panel.getChildComponent (i)->isVisible()) << i;
    }
}
