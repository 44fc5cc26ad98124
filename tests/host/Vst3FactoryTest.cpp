/*
 * Inspects the plug-in factory: the vendor in the factory info, the three exported classes with
 * their names, versions and sub-categories, fixed class IDs, and that the component names the
 * exported controller class. Classes are looked up by category string through a map, and IDs are
 * compared as four 32-bit words built byte by byte, so the checks do not depend on the host's byte
 * order.
 */
#include "HostedPluginTest.h"
#include "Vst3Text.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace
{
using ClassIdWords = std::array<Steinberg::uint32, 4>;

// The words as the SDK composes them on Linux: each one big-endian.
ClassIdWords toWords (const Steinberg::TUID classId)
{
    // Bytes are shifted in most significant first, so bytes AB, CD, EF, 01 give the word
    // 0xABCDEF01.
    ClassIdWords words {};

    for (std::size_t word = 0; word < words.size(); ++word)
        for (std::size_t byte = 0; byte < 4; ++byte)
            words[word] = (words[word] << 8) | static_cast<std::uint8_t> (classId[word * 4 + byte]);

    return words;
}

std::map<std::string, Steinberg::PClassInfo2> getClassesByCategory (Steinberg::IPluginFactory2& factory)
{
    // Keyed by category, so two classes with the same category collapse into one entry, the later
    // one winning.
    std::map<std::string, Steinberg::PClassInfo2> classes;

    for (Steinberg::int32 index = 0; index < factory.countClasses(); ++index)
    {
        Steinberg::PClassInfo2 info {};
        // A failing getClassInfo2 is reported but the loop goes on, storing whatever the zeroed
        // info holds.
        EXPECT_EQ (factory.getClassInfo2 (index, &info), Steinberg::kResultOk);
        classes[Vst3Text::fromField (info.category)] = info;
    }

    return classes;
}

constexpr Steinberg::uint32 manufacturerCode = 0x4d616e75; // 'Manu'
constexpr Steinberg::uint32 pluginCode = 0x446a7772;       // 'Djwr'
} // namespace

//==============================================================================
class Vst3FactoryTest : public HostedPluginTest
{
};

TEST_F (Vst3FactoryTest, NamesTheVendor)
{
    Steinberg::PFactoryInfo info;
    ASSERT_EQ (module.getFactory().getFactoryInfo (&info), Steinberg::kResultOk);

    EXPECT_EQ (Vst3Text::fromField (info.vendor), "Varnel Audio");
}

TEST_F (Vst3FactoryTest, ExportsTheEffectItsControllerAndACompatibilityClass)
{
    const auto factory2 = module.getFactory2();
    ASSERT_NE (factory2, nullptr);
    // Three classes here plus a map of three entries below prove the categories are distinct.
    ASSERT_EQ (factory2->countClasses(), 3);

    // The compatibility class is no effect, so it has no sub-categories to check.
    const std::map<std::string, std::optional<std::string>> subCategoriesByCategory {
        { "Audio Module Class", "Fx|Reverb" },
        { "Component Controller Class", "Fx|Reverb" },
        { "Plugin Compatibility Class", std::nullopt },
    };

    const auto classes = getClassesByCategory (*factory2);
    ASSERT_EQ (classes.size(), subCategoriesByCategory.size());

    for (const auto& [category, subCategories] : subCategoriesByCategory)
    {
        SCOPED_TRACE (category);
        ASSERT_EQ (classes.count (category), 1u);
        const auto& info = classes.at (category);

        EXPECT_EQ (Vst3Text::fromField (info.name), "Solvanta Reverb");
        EXPECT_EQ (Vst3Text::fromField (info.vendor), "Varnel Audio");
        EXPECT_EQ (Vst3Text::fromField (info.version), "1.0.0");
        EXPECT_EQ (Vst3Text::fromField (info.sdkVersion), "VST 3.7.12");

        // Sub-categories are compared only for the two classes that have them.
        if (subCategories.has_value())
        {
            EXPECT_EQ (Vst3Text::fromField (info.subCategories), *subCategories);
        }
    }
}

// Projects saved by a DAW find the plug-in by these IDs, so they must never change.
TEST_F (Vst3FactoryTest, ClassIdsStayFixedAndEndWithTheManufacturerAndPluginCodes)
{
    // The first word is shared, the second tells the classes apart, and the last two hold the
    // manufacturer and plugin codes.
    const std::map<std::string, ClassIdWords> expectedIds {
        { "Audio Module Class", { 0xABCDEF01, 0x9182FAEB, manufacturerCode, pluginCode } },
        { "Component Controller Class", { 0xABCDEF01, 0x1234ABCD, manufacturerCode, pluginCode } },
        { "Plugin Compatibility Class", { 0xABCDEF01, 0xC0DEF00D, manufacturerCode, pluginCode } },
    };

    const auto factory2 = module.getFactory2();
    ASSERT_NE (factory2, nullptr);
    const auto classes = getClassesByCategory (*factory2);

    for (const auto& [category, words] : expectedIds)
    {
        SCOPED_TRACE (category);
        ASSERT_EQ (classes.count (category), 1u);

        // Compared word by word, so a failure prints the four words rather than raw bytes.
        EXPECT_EQ (toWords (classes.at (category).cid), words);
    }
}

TEST_F (Vst3FactoryTest, ComponentNamesTheExportedControllerClass)
{
    Steinberg::TUID controllerId {};
    // The controller ID comes from the component itself, as a host obtains it before creating the
    // controller.
    ASSERT_EQ (plugin.getComponent().getControllerClassId (controllerId), Steinberg::kResultOk);

    const auto controllerClass = module.findClass ("Component Controller Class");
    ASSERT_TRUE (controllerClass.has_value());

    // Both IDs go through toWords, so equal bytes give equal words.
    EXPECT_EQ (toWords (controllerId), toWords (controllerClass->cid));
}
