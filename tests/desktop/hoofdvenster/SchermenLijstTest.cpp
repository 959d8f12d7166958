// The README's list of screens is written from the screen register: one line per row (the
// view model, the menu entries that open it in English, its layout), the modal dialogs of the
// register and the side bar after them. The test compares the README's section with that
// text; with VDV_SCHRIJF_README=1 it writes the section instead, so a new screen's register
// row (with its menu row) is all that changes the list.

#include "desktop/hoofdvenster/MenuTabel.h"
#include "desktop/hoofdvenster/SchermRegister.h"
#include "desktop/kit/StringsObject.h"
#include "desktop/support/Taal.h"

#include <QByteArray>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vdv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBegin =
    "<!-- The list below is written from the screen register (src/desktop/hoofdvenster/SchermRegister.cpp)\n"
    "     by tests/desktop/hoofdvenster/SchermenLijstTest.cpp: VDV_SCHRIJF_README=1 build/ci/tests/desktop_tests\n"
    "     --gtest_filter='SchermenLijst*' writes it again. Do not edit it by hand. -->\n";
constexpr const char* kEinde = "<!-- End of the list written from the screen register. -->\n";

std::string Engels(std::string_view lid)
{
    const QByteArray naam(lid.data(), static_cast<qsizetype>(lid.size()));
    return StringsObject::Gedeeld().property(naam.constData()).toString().toStdString();
}

// Every menu entry's path of English texts ("Overview › Aspect list"), by its command.
void VerzamelMenu(std::span<const MenuRij> rijen, const std::string& pad,
                  std::map<std::string, std::vector<std::string>>& uit)
{
    for (const MenuRij& rij : rijen) {
        if (rij.Wat == MenuRij::Soort::Menu) {
            VerzamelMenu(rij.Items, pad.empty() ? Engels(rij.Tekst) : pad + " › " + Engels(rij.Tekst), uit);
        } else if (rij.Wat == MenuRij::Soort::Optie && !rij.Commando.empty()) {
            uit[std::string(rij.Commando)].push_back(pad + " › " + Engels(rij.Tekst));
        }
    }
}

std::string Menupaden(const std::map<std::string, std::vector<std::string>>& menu, std::string_view commando)
{
    if (commando.empty()) return "opened by another screen";
    const auto gevonden = menu.find(std::string(commando));
    if (gevonden == menu.end()) return "`" + std::string(commando) + "` (no menu entry)";
    std::string uit;
    for (const std::string& pad : gevonden->second) uit += (uit.empty() ? "" : "; ") + pad;
    return uit;
}

// The layout file of the source tree with this name, relative to the repository.
std::string Layout(const QString& naam)
{
    const fs::path qml = fs::path(VDV_SOURCE_DIR) / "qml";
    const std::string bestand = naam.toStdString() + ".qml";
    for (const auto& item : fs::recursive_directory_iterator(qml))
        if (item.is_regular_file() && item.path().filename() == bestand)
            return "`" + fs::relative(item.path(), fs::path(VDV_SOURCE_DIR)).generic_string() + "`";
    return "(no layout)";
}

std::string Lijst()
{
    std::map<std::string, std::vector<std::string>> menu;
    VerzamelMenu(HoofdvensterMenu(), {}, menu);
    std::ostringstream uit;
    uit << kBegin << "\n| Screen | Opened from | Layout |\n|---|---|---|\n";
    for (const SchermRij& rij : SchermRegister::Rijen()) {
        const QString type = SchermRegister::TypeNaam(*rij.ViewModel);
        uit << "| `" << type.toStdString() << "` | " << Menupaden(menu, rij.Commando) << " | "
            << Layout(SchermRegister::LayoutNaam(type)) << " |\n";
    }
    for (const DialoogRij& rij : SchermRegister::Dialogen())
        uit << "| dialog, " << rij.Tag << " | " << Menupaden(menu, rij.Commando) << " | — |\n";
    for (const QMetaObject* zijbalk : SchermRegister::Zijbalk()) {
        const QString type = SchermRegister::TypeNaam(*zijbalk);
        uit << "| `" << type.toStdString() << "` | the side bar | " << Layout(SchermRegister::LayoutNaam(type))
            << " |\n";
    }
    uit << "\n" << kEinde;
    return uit.str();
}

std::string Lees(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SchermenLijstTest, TheReadmeListsEveryRowOfTheScreenRegister)
{
    test::Taal en("en");
    const fs::path readme = fs::path(VDV_SOURCE_DIR) / "README.md";
    std::string tekst = Lees(readme);
    const auto begin = tekst.find(kBegin);
    const auto einde = tekst.find(kEinde);
    ASSERT_NE(begin, std::string::npos) << "README.md has no list written from the screen register";
    ASSERT_NE(einde, std::string::npos);
    ASSERT_LT(begin, einde);
    const std::string verwacht = Lijst();
    const std::string huidig = tekst.substr(begin, einde + std::string(kEinde).size() - begin);
    if (huidig != verwacht && qEnvironmentVariableIntValue("VDV_SCHRIJF_README") == 1) {
        tekst.replace(begin, huidig.size(), verwacht);
        std::ofstream(readme, std::ios::binary | std::ios::trunc) << tekst;
        return;
    }
    EXPECT_EQ(huidig, verwacht) << "write it with VDV_SCHRIJF_README=1";
}

TEST(SchermenLijstTest, ARowOfTheRegisterIsALineOfTheList)
{
    test::Taal en("en");
    const std::string lijst = Lijst();
    // Lines written out by hand for three rows: one behind a menu entry, one that another
    // screen opens, and the side bar's.
    EXPECT_NE(
        lijst.find("| `NotitiesViewModel` | Chart › Create and manage notes | `qml/notities/NotitiesView.qml` |\n"),
        std::string::npos)
        << lijst;
    EXPECT_NE(lijst.find("| `TransitsExportViewModel` | opened by another screen | "), std::string::npos);
    EXPECT_NE(lijst.find("| `PersonenLijstViewModel` | the side bar | `qml/personen/PersonenLijstView.qml` |"),
              std::string::npos);
}

} // namespace
} // namespace vdv
