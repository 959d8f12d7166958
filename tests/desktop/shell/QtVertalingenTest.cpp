// Qt's own texts (the buttons of its file dialogs and message boxes) follow the program's
// language, from Qt's installed translation files.
#include "desktop/shell/QtVertalingen.h"

#include "desktop/support/Taal.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace vdv {
namespace {

QString Knop(const char* tekst)
{
    return QCoreApplication::translate("QPlatformTheme", tekst);
}
QString BestandsDialoog(const char* tekst)
{
    return QCoreApplication::translate("FileDialog", tekst);
}

TEST(QtVertalingenTest, QtsTextsFollowTheLanguageSwitch)
{
    struct Geval {
        const char* Code;
        const char* Annuleren;
        const char* Openen;
        const char* Opslaan;
        const char* Bestandsnaam;
    };
    // The words of each language's Qt translators (Debian's qt6-translations-l10n).
    const Geval gevallen[] = {
        {"de", "Abbrechen", "Öffnen", "Speichern", "Dateiname"},
        {"fr", "Annuler", "Ouvrir", "Enregistrer", "Nom du fichier"},
        {"nl", "Annuleren", "Openen", "Opslaan", "Bestandsnaam"},
        {"en", "Cancel", "Open", "Save", "File name"},
    };
    test::Taal taal("en");
    QtVertalingen vertalingen;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Code);
        LocalizationService::Instance().SetLanguage(g.Code);
        EXPECT_EQ(Knop("Cancel").toStdString(), g.Annuleren);
        EXPECT_EQ(Knop("Open").toStdString(), g.Openen);
        EXPECT_EQ(Knop("Save").toStdString(), g.Opslaan);
        EXPECT_EQ(BestandsDialoog("File name").toStdString(), g.Bestandsnaam);
    }
}

TEST(QtVertalingenTest, GoneWithItsObject)
{
    test::Taal taal("de");
    {
        QtVertalingen vertalingen;
        EXPECT_EQ(Knop("Cancel").toStdString(), "Abbrechen");
    }
    EXPECT_EQ(Knop("Cancel").toStdString(), "Cancel");
    EXPECT_EQ(BestandsDialoog("File name").toStdString(), "File name");
    // Without the object a switch changes nothing of Qt's texts.
    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(Knop("Cancel").toStdString(), "Cancel");
}

} // namespace
} // namespace vdv
