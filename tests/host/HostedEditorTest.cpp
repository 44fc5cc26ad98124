/*
 * Hosts the plug-in's editor in an X11 window the way a Linux VST3 host does, then checks its
 * size, resizing, pointer handling and teardown. The fixture creates the view and gives it a
 * Vst3PlugFrame whose resize callback resizes the host window. It then attaches the view to that
 * window and runs the frame's loop until a capture looks painted. Tests read sizes from the view,
 * from the frame's resize requests and from the X window tree. They drive input with
 * VirtualPointer and check the result in the saved state and in screen captures.
 */
#include "HostedPluginTest.h"
#include "Vst3PlugFrame.h"
#include "X11HostWindow.h"

#include "helpers/StateRecordBytes.h"
#include "helpers/VirtualPointer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Size = std::pair<int, int>;
using Settings = std::array<float, 6>; // room size, width, damping, wet, dry, on

// The design ratio is computed in float and then widened, so it matches float arithmetic; 283.5f /
// 500.5f is about 0.5664.
constexpr double panelRatio = static_cast<double> (283.5f / 500.5f);

Size sizeOf (const Steinberg::ViewRect& rect)
{
    return { rect.getWidth(), rect.getHeight() };
}

Size sizeOf (const X11HostWindow::Area& area)
{
    return { area.width, area.height };
}

// The editor opens at 65 % of the display's height, at the panel's ratio, both
// worked out in float and truncated; small displays get the design size.
Size getStartingSize (int displayHeight)
{
    // For a 1080-pixel display, 1080 × 0.65 gives a height of 702.0; 702 × 0.5664 ≈ 397.6
    // truncates to a width of 397.
    const auto height = static_cast<float> (static_cast<double> (static_cast<float> (displayHeight)) * 0.65);

    // Heights of 300 or less, which means displays up to about 461 pixels tall, get the design
    // size truncated to whole pixels.
    if (height <= 300.0f)
        return { 283, 500 };

    return { static_cast<int> (static_cast<float> (static_cast<double> (height) * panelRatio)), static_cast<int> (height) };
}

int truncated (double value)
{
    return static_cast<int> (value);
}

// Where the panel puts its controls, in the editor's own coordinates.
X11HostWindow::Area getFootswitchArea (int w, int h)
{
    // For a 397×702 editor this gives x 45, y 407, a width of 309 and a height of 189, each
    // truncated.
    return { truncated (w * 0.115), truncated (h * 0.58), truncated (w * 0.78), truncated (h * 0.27) };
}

X11HostWindow::Area getDampingKnobArea (int w, int h)
{
    // For a width of 397, the side is 67.49, x is 198.5 - 33.745 ≈ 164.75, which truncates to 164,
    // and y is 702 × 0.175 = 122.85, which truncates to 122.
    const auto side = static_cast<float> (w * 0.17);
    const auto x = truncated (w * 0.5 - static_cast<double> (side) * 0.5);
    return { x, truncated (h * 0.175), static_cast<int> (side), static_cast<int> (side) };
}

std::pair<int, int> centreOf (const X11HostWindow::Area& area)
{
    // Halving rounds down: an area 309 wide starting at x 45 has its centre at x 199.
    return { area.x + area.width / 2, area.y + area.height / 2 };
}

// Once painted, the panel shows far more colours than a blank or cleared window.
bool looksPainted (const X11HostWindow::Image& image)
{
    std::vector<std::array<std::uint8_t, 3>> seen;

    // Samples every seventh pixel in both directions and stops once 32 distinct colours are seen.
    // An empty image, or one with few colours, never reaches 32.
    for (auto y = 0; y < image.height && seen.size() < 32; y += 7)
        for (auto x = 0; x < image.width && seen.size() < 32; x += 7)
            if (std::find (seen.begin(), seen.end(), image.getPixel (x, y)) == seen.end())
                seen.push_back (image.getPixel (x, y));

    return seen.size() >= 32;
}

int countChangedPixels (const X11HostWindow::Image& a, const X11HostWindow::Image& b, const X11HostWindow::Area& area)
{
    // Captures of different size count the whole area as changed, so a resized editor always reads
    // as redrawn.
    if (a.width != b.width || a.height != b.height)
        return area.width * area.height;

    auto changed = 0;

    for (auto y = area.y; y < area.y + area.height; ++y)
        for (auto x = area.x; x < area.x + area.width; ++x)
            changed += a.getPixel (x, y) != b.getPixel (x, y) ? 1 : 0;

    return changed;
}
} // namespace

//==============================================================================
/**
    The reverb's editor shown as a Linux DAW shows it: the controller's view is
    given a frame with a run loop and attached to a top-level window of the host,
    and the host then runs that loop.
*/
class HostedEditorTest : public HostedPluginTest
{
protected:
    // To the right of where windows opened without a position appear.
    static constexpr int windowX = 1200, windowY = 40;

    void SetUp() override
    {
        // The frame is set before attaching, so the view can already ask the host for a size. The
        // size is read both before and after attaching so each can be checked.
        view = plugin.createEditorView();
        ASSERT_NE (view, nullptr);
        ASSERT_EQ (view->isPlatformTypeSupported (Steinberg::kPlatformTypeX11EmbedWindowID), Steinberg::kResultTrue);
        ASSERT_EQ (view->setFrame (frame.get()), Steinberg::kResultTrue);
        ASSERT_EQ (view->getSize (&sizeOnCreation), Steinberg::kResultTrue);

        auto* parent = reinterpret_cast<void*> (window.getId());
        ASSERT_EQ (view->attached (parent, Steinberg::kPlatformTypeX11EmbedWindowID), Steinberg::kResultTrue);
        // The flag is set right after a successful attach, so TearDown calls removed only on an
        // attached view, even if a later assertion stops SetUp.
        isAttached = true;
        ASSERT_EQ (view->getSize (&sizeOnAttach), Steinberg::kResultTrue);

        // Runs the frame's loop for up to 5 s, because the editor paints only as the loop delivers
        // its events.
        ASSERT_TRUE (frame->runUntil ([this] { return looksPainted (captureEditor()); }, 5000)) << "the editor never painted";
    }

    void TearDown() override
    {
        closeView();
    }

    void closeView()
    {
        // closeView can run twice, once from a test and once from TearDown; the null check makes
        // the second call do nothing.
        if (view == nullptr)
            return;

        if (isAttached)
        {
            EXPECT_EQ (view->removed(), Steinberg::kResultTrue);
        }

        isAttached = false;
        // The frame is cleared only after removed, and the reference is dropped last.
        view->setFrame (nullptr);
        view = nullptr;
    }

    //==============================================================================
    Steinberg::ViewRect getViewSize() const
    {
        Steinberg::ViewRect size;
        EXPECT_EQ (view->getSize (&size), Steinberg::kResultTrue);
        return size;
    }

    /** The editor's own window: the one window inside the host's. */
    std::optional<X11HostWindow::Area> getEditorArea() const
    {
        const auto children = window.getChildren();

        // No child, or more than one, means the editor's window can't be singled out.
        if (children.size() != 1)
            return std::nullopt;

        return window.getScreenArea (children.front());
    }

    X11HostWindow::Image captureEditor() const
    {
        const auto area = getEditorArea();
        // With no editor window this returns an empty image, which looksPainted rejects.
        return area.has_value() ? window.capture (*area) : X11HostWindow::Image {};
    }

    static void saveScreenshot (const X11HostWindow::Image& image, const std::string& name)
    {
        // The folder is created if it is absent. Each path is printed and recorded as a test
        // property under the screenshot's name.
        const auto folder = std::filesystem::path (SOLVANTA_ARTIFACTS_DIR);
        std::filesystem::create_directories (folder);
        const auto path = (folder / name).string();

        EXPECT_TRUE (image.writePng (path)) << path;
        std::cout << "screenshot: " << path << std::endl;
        RecordProperty (name, path);
    }

    //==============================================================================
    X11HostWindow window { windowX, windowY, 100, 100 };
    // owned takes over the new frame's initial reference. The callback resizes the host window to
    // whatever size the view asks for.
    Steinberg::IPtr<Vst3PlugFrame> frame = Steinberg::owned (new Vst3PlugFrame ([this] (int width, int height) { window.resize (width, height); }));
    Steinberg::IPtr<Steinberg::IPlugView> view;
    Steinberg::ViewRect sizeOnCreation, sizeOnAttach;
    bool isAttached = false;
};

//==============================================================================
TEST_F (HostedEditorTest, OpensAtTheSizeTheDisplayGivesAndTheHostWindowFollows)
{
    // Checks the size helper against a known display first, then uses it for the display actually
    // present.
    ASSERT_EQ (getStartingSize (1080), Size (397, 702)) << "the usual test display";
    const auto expected = getStartingSize (window.getScreenHeight());

    EXPECT_EQ (sizeOf (sizeOnCreation), expected);
    EXPECT_EQ (sizeOf (sizeOnAttach), expected);
    EXPECT_EQ (sizeOf (getViewSize()), expected);

    const auto requests = frame->getResizeRequests();
    ASSERT_FALSE (requests.empty()) << "the view never asked the host for its size";
    EXPECT_EQ (sizeOf (requests.back()), expected);

    const auto hostArea = window.getScreenArea (window.getId());
    const auto editorArea = getEditorArea();
    ASSERT_TRUE (hostArea.has_value());
    ASSERT_TRUE (editorArea.has_value());
    EXPECT_EQ (sizeOf (*hostArea), expected);
    EXPECT_EQ (sizeOf (*editorArea), expected);
    // The editor's window must sit at the host window's top-left corner, which was placed at
    // windowX, windowY.
    EXPECT_EQ (std::make_pair (editorArea->x, editorArea->y), std::make_pair (windowX, windowY));
}

TEST_F (HostedEditorTest, KeepsEveryProposedSizeWithinTheLimitsAtTheRatio)
{
    ASSERT_EQ (view->canResize(), Steinberg::kResultTrue);

    // The proposals are too small, too large, wide, tall, and the starting size itself.
    for (const auto& [width, height] : { Size { 50, 50 }, { 5000, 5000 }, { 600, 400 }, { 300, 900 }, { 397, 702 } })
    {
        Steinberg::ViewRect rect { 0, 0, width, height };
        ASSERT_EQ (view->checkSizeConstraint (&rect), Steinberg::kResultTrue);

        const auto given = sizeOf (rect);
        // The height limits follow from the width limits at the ratio: 200 / 0.5664 ≈ 353 and 1200
        // / 0.5664 ≈ 2118.
        EXPECT_GE (given.first, 200) << width << "x" << height;
        EXPECT_LE (given.first, 1200) << width << "x" << height;
        EXPECT_GE (given.second, 353) << width << "x" << height;
        EXPECT_LE (given.second, 2118) << width << "x" << height;
        EXPECT_NEAR (given.first, given.second * panelRatio, 1.0) << width << "x" << height;

        // A host resizes to what it was given and asks again while the user drags:
        // the answer must stay put, or the window would creep.
        EXPECT_EQ (view->checkSizeConstraint (&rect), Steinberg::kResultTrue);
        EXPECT_EQ (sizeOf (rect), given) << width << "x" << height;
    }
}

TEST_F (HostedEditorTest, TakesTheSizeTheHostSetsAndRepaintsAtIt)
{
    // The view adjusts 500×900 to a legal size before it is used; the target must differ from the
    // attach size so that a change can be seen.
    Steinberg::ViewRect legal { 0, 0, 500, 900 };
    ASSERT_EQ (view->checkSizeConstraint (&legal), Steinberg::kResultTrue);
    const auto target = sizeOf (legal);
    ASSERT_NE (target, sizeOf (sizeOnAttach));

    // As a host does, the window is resized first and the view is told afterwards.
    window.resize (target.first, target.second);
    ASSERT_EQ (view->onSize (&legal), Steinberg::kResultTrue);

    EXPECT_TRUE (frame->runUntil ([&]
    {
        const auto area = getEditorArea();
        return area.has_value() && sizeOf (*area) == target && looksPainted (captureEditor());
    }, 3000)) << "the editor's window did not follow";

    EXPECT_EQ (sizeOf (getViewSize()), target);
}

TEST_F (HostedEditorTest, FootswitchAndKnobAnswerARealPointerAndTheSavedStateShowsIt)
{
    VirtualPointer pointer;
    ASSERT_TRUE (pointer.isConnected()) << "run under an X display";

    const auto before = testhelpers::recordFields (plugin.getState());
    // The saved defaults are room size, width, damping and wet level at 0.5, dry level at 0.75,
    // and the reverb switched on.
    ASSERT_EQ (before, (Settings { 0.5f, 0.5f, 0.5f, 0.5f, 0.75f, 1.0f }));

    const auto editorArea = getEditorArea();
    ASSERT_TRUE (editorArea.has_value());
    const auto size = sizeOf (*editorArea);
    const auto w = size.first, h = size.second;
    const auto shownOn = window.capture (*editorArea);
    saveScreenshot (shownOn, "hosted-editor-on.png");

    // The click must show on the pedal too (its lamp goes out), not only in the setting.
    const auto footswitch = centreOf (getFootswitchArea (w, h));
    pointer.clickAt (editorArea->x + footswitch.first, editorArea->y + footswitch.second);
    // Field 5 is the on/off setting; a value below 0.5 counts as off.
    ASSERT_TRUE (frame->runUntil ([&] { return testhelpers::recordFields (plugin.getState())[5] < 0.5f; }, 3000)) << "the click did not switch the reverb off";
    // More than 100 changed pixels anywhere in the editor counts as a visible change.
    EXPECT_TRUE (frame->runUntil ([&] { return countChangedPixels (shownOn, captureEditor(), { 0, 0, w, h }) > 100; }, 3000)) << "the pedal still shows on";

    const auto shownOff = captureEditor();
    saveScreenshot (shownOff, "hosted-editor-off.png");

    // Small steps with the loop running in between, as a hand's drag arrives.
    const auto knobArea = getDampingKnobArea (w, h);
    const auto knob = centreOf (knobArea);
    const auto knobX = editorArea->x + knob.first, knobY = editorArea->y + knob.second;
    // A pause of 0, with the frame's loop run between steps instead, lets the editor handle each
    // event as it arrives.
    pointer.moveTo (knobX, knobY, 0);
    frame->runFor (30);
    pointer.press();
    frame->runFor (30);

    for (auto step = 1; step <= 6; ++step)
    {
        // Each step moves 10 pixels up, 60 in all; this must raise damping by more than 0.1.
        pointer.moveTo (knobX, knobY - 10 * step, 0);
        frame->runFor (20);
    }

    pointer.release();
    EXPECT_TRUE (frame->runUntil ([&] { return countChangedPixels (shownOff, captureEditor(), knobArea) > 100; }, 3000)) << "the knob was not redrawn";

    const auto after = testhelpers::recordFields (plugin.getState());
    EXPECT_FLOAT_EQ (after[5], 0.0f);
    EXPECT_GT (after[2], before[2] + 0.1f) << "dragging the damping knob up did not raise it";

    // Only damping (field 2) and on/off (field 5) may change; room size, width, wet level and dry
    // level must stay as they were.
    for (const auto unchanged : { 0, 1, 3, 4 })
        EXPECT_FLOAT_EQ (after[static_cast<std::size_t> (unchanged)], before[static_cast<std::size_t> (unchanged)]) << "setting " << unchanged;
}

TEST_F (HostedEditorTest, RemovingTheViewTakesTheEditorOutOfTheHostWindowAndItsLoop)
{
    ASSERT_EQ (window.getChildren().size(), 1u);
    // While attached, the view must have registered at least one handler with the frame's run
    // loop.
    ASSERT_GT (frame->getNumEventHandlers(), 0u) << "the view never joined the host's run loop";

    closeView();

    // The handlers must be gone as soon as closeView returns, but the child window can take loop
    // time to disappear, so that check waits.
    EXPECT_EQ (frame->getNumEventHandlers(), 0u);
    EXPECT_TRUE (frame->runUntil ([this] { return window.getChildren().empty(); }, 2000));
}
