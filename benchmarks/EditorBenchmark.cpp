#include "PairedTiming.h"

#include "editor/SolvantaReverbAudioProcessorEditor.h"
#include "processor/SolvantaReverbAudioProcessor.h"

#include <BinaryData.h>
#include <KnobFilmstrip.h>

#include <fstream>
#include <malloc.h>
#include <memory>
#include <vector>

#include <unistd.h>

namespace
{
// 301 frames of 190 by 191, the 581 by 777 floor and two 385 by 662 pedals, 4 bytes a pixel.
constexpr double decodedPictureBytes = 47537868.0;

void emptyImageCache()
{
    juce::ImageCache::releaseUnusedImages();
}

std::vector<juce::Image> decodeEveryPicture()
{
    std::vector<juce::Image> pictures;
    pictures.reserve (304);
    pictures.push_back (juce::ImageCache::getFromMemory (BinaryData::Floor_png, BinaryData::Floor_pngSize));

    for (const auto& frame : KnobFilmstrip::frames)
        pictures.push_back (juce::ImageCache::getFromMemory (frame.data, frame.size));

    pictures.push_back (juce::ImageCache::getFromMemory (BinaryData::SolvantaReverb0On_png, BinaryData::SolvantaReverb0On_pngSize));
    pictures.push_back (juce::ImageCache::getFromMemory (BinaryData::SolvantaReverb0Off_png, BinaryData::SolvantaReverb0Off_pngSize));
    return pictures;
}

// The editor as a host gets it, and gives it back, through the processor's hooks.
struct OpenEditor
{
    explicit OpenEditor (SolvantaReverbAudioProcessor& p) : processor (p), editor (p.createEditorIfNeeded()) {}

    ~OpenEditor()
    {
        processor.editorBeingDeleted (editor.get());
    }

    SolvantaReverbAudioProcessor& processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

double residentBytes()
{
    std::ifstream statm ("/proc/self/statm");
    long totalPages = 0, residentPages = 0;
    statm >> totalPages >> residentPages;
    return (double) residentPages * (double) sysconf (_SC_PAGESIZE);
}

// Opening the editor with an empty image cache, against decoding its 304 pictures
// and nothing else: the ratio is what building the panel costs beyond decoding.
void editorConstructionAgainstDecoding (benchmark::State& state)
{
    SolvantaReverbAudioProcessor processor;
    std::unique_ptr<OpenEditor> editor;
    std::vector<juce::Image> pictures;
    PairedTiming timing;

    const auto closeEverything = [&]
    {
        editor.reset();
        pictures.clear();
        emptyImageCache();
    };

    for (auto _ : state)
    {
        timing.measurePair ([&] { editor = std::make_unique<OpenEditor> (processor); },
                            [&] { pictures = decodeEveryPicture(); },
                            closeEverything);
        state.SetIterationTime (timing.getLastSubjectSeconds());
    }

    closeEverything();
    timing.report (state, "decoding", 1.0, "editor");
}

// A second instance's editor, opened while the first one's is open, against the
// first one opened with an empty cache: the second must find every picture decoded.
void secondEditorAgainstFirst (benchmark::State& state)
{
    SolvantaReverbAudioProcessor first, second;
    PairedTiming timing;

    for (auto _ : state)
    {
        emptyImageCache();
        std::unique_ptr<OpenEditor> firstEditor, secondEditor;

        timing.measureInOrder ([&] { firstEditor = std::make_unique<OpenEditor> (first); },
                               [&] { secondEditor = std::make_unique<OpenEditor> (second); });
        state.SetIterationTime (timing.getLastSubjectSeconds());
    }

    emptyImageCache();
    timing.report (state, "first", 1.0, "editor");
}

// Resident memory that one editor adds, against the decoded size of its pictures,
// and what a second instance's editor adds on top while the first stays open.
void editorResidentMemory (benchmark::State& state)
{
    // glibc raises its mmap threshold once a large block is freed, and the next
    // editor's pictures then reuse heap pages that never left the process, so its
    // growth would read near zero. A fixed threshold gives each picture pages of
    // its own that go back when it is freed: the figure is then what an editor holds.
    mallopt (M_MMAP_THRESHOLD, 128 * 1024);

    SolvantaReverbAudioProcessor first, second;

    // One open and close first, so that fonts and other one-off loads are not counted.
    OpenEditor { first };
    emptyImageCache();
    malloc_trim (0);

    double firstGrowth = 0.0, secondGrowth = 0.0;

    for (auto _ : state)
    {
        const auto before = residentBytes();
        auto firstEditor = std::make_unique<OpenEditor> (first);
        const auto withOne = residentBytes();
        auto secondEditor = std::make_unique<OpenEditor> (second);
        const auto withTwo = residentBytes();

        firstGrowth = withOne - before;
        secondGrowth = withTwo - withOne;

        secondEditor.reset();
        firstEditor.reset();
        emptyImageCache();
        malloc_trim (0);
    }

    state.counters["first_editor_MB"] = firstGrowth / 1.0e6;
    state.counters["ratio_vs_pictures"] = firstGrowth / decodedPictureBytes;
    state.counters["second_editor_MB"] = secondGrowth / 1.0e6;
}
} // namespace

BENCHMARK (editorConstructionAgainstDecoding)->UseManualTime()->Iterations (20)->Unit (benchmark::kMillisecond);
BENCHMARK (secondEditorAgainstFirst)->UseManualTime()->Iterations (20)->Unit (benchmark::kMillisecond);
BENCHMARK (editorResidentMemory)->Iterations (3)->Unit (benchmark::kMillisecond);
