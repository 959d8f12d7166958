// The layouts take their controls from the program's style through `import QtQuick.Controls`.
// A layout that also imports QtQuick.Controls.Universal (without a qualifier) gets Universal's
// Button in place of the style's, because the later import wins: its plain buttons lose the
// padding, the rounded corners and the dimming while disabled, and nothing else shows it.
#include "support/TijdelijkeMap.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace vdv {
namespace {

namespace fs = std::filesystem;

// The qml/ files (outside the style itself) with an unqualified import of Universal.
std::vector<std::string> LayoutsDieUniversalImporteren(const fs::path& map)
{
    static const std::regex schaduw(R"(^\s*import\s+QtQuick\.Controls\.Universal(\s+[0-9.]+)?\s*;?\s*(//.*)?$)");
    std::vector<std::string> uit;
    for (const auto& e : fs::recursive_directory_iterator(map)) {
        if (e.path().extension() != ".qml" || e.path().parent_path().filename() == "vensterstijl") continue;
        std::ifstream in(e.path());
        std::string regel;
        while (std::getline(in, regel)) {
            if (std::regex_match(regel, schaduw)) {
                uit.push_back(fs::relative(e.path(), map).string());
                break;
            }
        }
    }
    return uit;
}

TEST(VensterstijlTest, TheRuleSeesTheShadowingImportAndOnlyThatOne)
{
    test::TijdelijkeMap tijdelijk;
    const fs::path& map = tijdelijk.Pad();
    fs::create_directories(map / "vensterstijl");
    const auto schrijf = [&](const fs::path& naam, const std::string& tekst) { std::ofstream(map / naam) << tekst; };
    schrijf("Schaduw.qml", "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Controls.Universal\nItem {}\n");
    schrijf("Versie.qml", "import QtQuick.Controls.Universal 2.15\nItem {}\n");
    schrijf("Gekwalificeerd.qml", "import QtQuick.Controls.Universal as U\nItem {}\n");
    schrijf("Impl.qml", "import QtQuick.Controls.Universal.impl\nItem {}\n");
    schrijf("vensterstijl/Button.qml", "import QtQuick.Controls.Universal\nItem {}\n");
    EXPECT_THAT(LayoutsDieUniversalImporteren(map), ::testing::UnorderedElementsAre("Schaduw.qml", "Versie.qml"));
}

TEST(VensterstijlTest, NoLayoutShadowsTheStylesControlsWithUniversals)
{
    EXPECT_THAT(LayoutsDieUniversalImporteren(fs::path(VDV_SOURCE_DIR) / "qml"), ::testing::IsEmpty());
}

} // namespace
} // namespace vdv
