/*
 * Holds the menu bar as constant rows and turns them into the nested maps that the layout reads. A
 * submenu is a row that points to another array, so inner arrays stand above the ones that use
 * them. The conversion walks this tree recursively and takes the languages from its caller, since
 * they are not in the table. Texts, commands and enabling properties are plain strings here: a
 * misspelt one still compiles.
 */
#include "desktop/hoofdvenster/MenuTabel.h"

#include "desktop/kit/QtTekst.h"

#include <QVariantMap>

namespace vdv {

namespace {

using S = MenuRij::Soort;

// Filled by position, so this and the other two helpers depend on the member order in MenuRij; Aan
// and Items keep their empty defaults.
constexpr MenuRij Optie(std::string_view tekst, std::string_view commando, std::string_view parameter = {})
{
    return {S::Optie, tekst, commando, parameter};
}
// Relies on Scheiding being the default of MenuRij::Wat; another default there would change every
// separator.
constexpr MenuRij Scheiding()
{
    return {};
}
// The row keeps only a view of items, so the array must outlive it. The arrays below are constants
// at namespace scope and meet that.
constexpr MenuRij Menu(std::string_view tekst, std::span<const MenuRij> items, std::string_view aan = {})
{
    return {S::Menu, tekst, {}, {}, aan, items};
}

constexpr MenuRij bestand[] = {
    Optie("MenuPersonenBeheren", "personenBeheerCommand"),
    Optie("MenuMasterWachtwoordBeheren", "masterWachtwoordBeherenCommand"),
    Optie("MenuVergrendelSessie", "vergrendelSessieCommand"),
    Scheiding(),
    Optie("MenuDatabaseBackupEnHerstel", "openBackupDialogCommand"),
    Scheiding(),
    Optie("MenuBedrijfsgegevens", "openBedrijfsgegevensDialogCommand"),
    Scheiding(),
    Optie("MenuAfsluiten", "exitCommand"),
};

// One command serves all three entries; the parameter alone tells which chart is wanted. The next
// table works the same way.
constexpr MenuRij prenataal[] = {
    Optie("MenuPrenatalSyzygie", "newChartCommand", "PrenatalSyzygie"),
    Optie("MenuPrenatalLunatie", "newChartCommand", "PrenatalLunatie"),
    Optie("MenuPrenatalEclips", "newChartCommand", "PrenatalEclips"),
};

constexpr MenuRij nieuweHoroscoop[] = {
    Optie("MenuRadix", "newChartCommand", "Radix"),
    Scheiding(),
    Optie("MenuSolaar", "newChartCommand", "Solaar"),
    Optie("MenuLunaar", "newChartCommand", "Lunaar"),
    Optie("MenuIngres", "newChartCommand", "Ingres"),
    Scheiding(),
    Optie("MenuHarmonische", "newChartCommand", "Harmonische"),
    Optie("MenuUurhoek", "newChartCommand", "Uurhoek"),
    Scheiding(),
    Optie("MenuPrimaireDirecties", "newChartCommand", "PrimaireDirecties"),
    Optie("MenuSecundaireDirecties", "newChartCommand", "SecundaireDirecties"),
    Optie("MenuTertiaireDirecties", "newChartCommand", "TertiaireDirecties"),
    Optie("MenuZonneboogDirecties", "newChartCommand", "ZonneboogDirecties"),
    Optie("MenuMinEenSysteemDirecties", "newChartCommand", "MinEenSysteemDirecties"),
    Scheiding(),
    Menu("MenuPrenatalHoroscoop", prenataal),
};

// OpenCombineren in SchermRegister.cpp compares these parameters literally. Any spelling other
// than "Composiet", "Combine" or "DubbeleTransit" falls through to the outer ring of the chart
// screen, without an error.
constexpr MenuRij combineren[] = {
    Optie("MenuSynastrie", "toonSynastrieCommand"),
    Optie("MenuComposiet", "combineerCommand", "Composiet"),
    Optie("MenuCombineDavison", "combineerCommand", "Combine"),
};

// Only the combining submenu names an enabling property; the plain entries depend on whether their
// own command can run.
constexpr MenuRij horoscoop[] = {
    Menu("MenuNieuweHoroscoop", nieuweHoroscoop),
    Scheiding(),
    Menu("MenuHoroscopenCombineren", combineren, "hasActiveChart"),
    Scheiding(),
    Optie("MenuVergelijkHoroscopen", "toonTweeWielenCommand"),
    Scheiding(),
    Optie("MenuComposietCombineWeergave", "toonComposietCombineViewCommand"),
    Optie("MenuUurhoekAnalyse", "toonUurhoekAnalyseCommand"),
    Scheiding(),
    Optie("MenuExporteerPdf", "exporteerPdfCommand"),
    Optie("MenuExporteerStatistieken", "exporteerStatistiekenPdfCommand"),
    Scheiding(),
    Optie("MenuAiDuiding", "toonAiDuidingCommand"),
    Scheiding(),
    Optie("MenuNotities", "toonNotitiesCommand"),
};

// Hangs inside overzicht, which makes it a menu at the second level.
constexpr MenuRij heersers[] = {
    Optie("MenuHeerschap", "toonHeerschapCommand"),
    Optie("MenuDigniteiten", "toonDigniteitenCommand"),
    Optie("MenuTijdsheren", "toonTijdsherenCommand"),
    Optie("MenuArchetypen", "toonArchetypenZielsevolutieCommand"),
};

// The whole menu hangs on hasActiveChart in menuBalk, so an entry that works without a chart would
// be out of reach here.
constexpr MenuRij overzicht[] = {
    Optie("MenuHoroscoopgegevens", "toonHoroscoopgegevensCommand"),
    Optie("MenuDuidingen", "toonDuidingenCommand"),
    Scheiding(),
    Optie("MenuDecanaten", "toonDecanatenCommand"),
    Optie("MenuDisposities", "toonDispositorCommand"),
    Optie("MenuHalfsommen", "toonHalfsommenCommand"),
    Optie("MenuHarmonics", "toonHarmonicsCommand"),
    Menu("MenuHeersers", heersers),
    Optie("MenuPlaneetpatronen", "toonPlaneetPatronenCommand"),
    Optie("MenuPlaneetverdeling", "toonPlaneetverdelingCommand"),
    Optie("MenuPlaneetwaardering", "toonPlaneetwaarderingCommand"),
    Optie("MenuAntiscionen", "toonAntiscionenCommand"),
    Scheiding(),
    Optie("MenuAspectenlijst", "toonAspectenlijstCommand"),
    Optie("MenuAspectenGrid", "toonAspectenCommand"),
    Optie("MenuAspectpatronen", "toonAspectPatronenCommand"),
    Scheiding(),
    Optie("MenuActueleTransits", "toonTransitiesCommand"),
    Optie("MenuActueleProgressies", "toonProgressiesCommand"),
    Scheiding(),
    Optie("MenuLevenslijn", "toonLevenslijnCommand"),
};

// No entry needs a chart, but they differ while the window is busy: in the screen register the
// first and last require nothing, the two in the middle V::NietBezig.
constexpr MenuRij instellingen[] = {
    Optie("MenuHoroscoopwiel", "openSettingsCommand"),       Scheiding(),
    Optie("MenuSymbolen", "openPlaneetInstellingenCommand"), Scheiding(),
    Optie("MenuAspecten", "openAspectInstellingenCommand"),  Scheiding(),
    Optie("MenuKleuren", "openKleurenAanpassenCommand"),
};

// Some commands also occur in other menus under another text, such as toonAspectenCommand and
// toonTweeWielenCommand; changing what one does affects both places.
constexpr MenuRij weergave[] = {
    Optie("MenuTekening", "toonChartCommand"),
    Optie("MenuHoroscoopAspectenGrid", "toonAspectenCommand"),
    Optie("MenuHoroscoopPlusTransits", "combineerDubbeleTekeningCommand"),
    Scheiding(),
    Optie("MenuTweeWielen", "toonTweeWielenCommand"),
    Scheiding(),
    Optie("MenuAstrocartografie", "toonAstrocartografieCommand"),
    Optie("AcgSolaarZoekerKnop", "toonSolaarLocatieZoekerCommand"),
    Optie("AcgLunaarZoekerKnop", "toonLunaarLocatieZoekerCommand"),
    Optie("MenuLocalSpace", "toonLocalSpaceCommand"),
    Optie("MenuWindroos", "toonWindroosCommand"),
    Scheiding(),
    Optie("MenuHuidigeDateijdEnPlaats", "huidigeMomentCommand"),
    Optie("MenuMaanfasenEnEclipsen", "toonMaandatumsCommand"),
    Optie("MenuRetrogradePeriodes", "toonRetrogradePeriodesCommand"),
};

constexpr MenuRij help[] = {
    Optie("MenuAstrologischeBegrippen", "toonAstrologischeBegrippenCommand"),
    Optie("MenuGeschiedenis", "toonGeschiedenisCommand"),
    Scheiding(),
    Optie("MenuOver", "toonOverCommand"),
};

// A single row that becomes one entry per language on conversion. Its text is empty because the
// names come with the languages; the command is shared by all of them.
constexpr MenuRij taal[] = {
    {S::Talen, {}, "stelTaalInCommand"},
};

// The order here is the order in the bar. Each text also yields the menu's object name, so
// renaming a text renames that object.
constexpr MenuRij menuBalk[] = {
    Menu("MenuBestand", bestand),
    Menu("MenuHoroscoop", horoscoop),
    Menu("MenuOverzicht", overzicht, "hasActiveChart"),
    Menu("MenuInstellingen", instellingen),
    // Its entries say for themselves whether they need a chart: the moment of now, the moon
    // dates and the retrograde periods need none.
    Menu("MenuWeergave", weergave),
    Menu("MenuHelp", help),
    Menu("MenuTaal", taal),
};

// "MenuBestand" gives the object name "menuBestand".
QString ObjectNaam(std::string_view tekst)
{
    QString naam = QTekst(tekst);
    // Indexing an empty string would be out of range, hence the test.
    if (!naam.isEmpty()) naam[0] = naam[0].toLower();
    return naam;
}

} // namespace

// A view of constant data, valid for as long as the program runs.
std::span<const MenuRij> HoofdvensterMenu()
{
    return menuBalk;
}

// Gives one map per row in the same order, except that the language row gives as many as there are
// languages. Optie("MenuSolaar", "newChartCommand", "Solaar") becomes soort "optie", tekst
// "MenuSolaar", letterlijk false, with that command and parameter.
QVariantList MenuVoorQml(std::span<const MenuRij> rijen, const QVariantList& talen)
{
    QVariantList uit;
    for (const MenuRij& rij : rijen) {
        // There is no default case: a new Soort without a case here would vanish from the menu
        // silently.
        switch (rij.Wat) {
        case S::Scheiding:
            uit.push_back(QVariantMap{{QStringLiteral("soort"), QStringLiteral("scheiding")}});
            break;
        case S::Optie: {
            // With letterlijk false the text is a catalogue key still to be looked up, not words
            // to show.
            QVariantMap optie{{QStringLiteral("soort"), QStringLiteral("optie")},
                              {QStringLiteral("tekst"), QTekst(rij.Tekst)},
                              {QStringLiteral("letterlijk"), false},
                              {QStringLiteral("commando"), QTekst(rij.Commando)}};
            // The key is left out when there is no parameter, so the layout must allow for its
            // absence.
            if (!rij.Parameter.empty()) optie.insert(QStringLiteral("parameter"), QTekst(rij.Parameter));
            uit.push_back(optie);
            break;
        }
        case S::Talen:
            // Each language under its own name, as written, whatever the language shown.
            for (const QVariant& t : talen) {
                // With {code "nl", naam "Nederlands"} the entry shows "Nederlands" and passes
                // "nl". An empty list leaves the menu without entries.
                const QVariantMap taalRij = t.toMap();
                uit.push_back(QVariantMap{{QStringLiteral("soort"), QStringLiteral("optie")},
                                          {QStringLiteral("tekst"), taalRij.value(QStringLiteral("naam"))},
                                          {QStringLiteral("letterlijk"), true},
                                          {QStringLiteral("commando"), QTekst(rij.Commando)},
                                          {QStringLiteral("parameter"), taalRij.value(QStringLiteral("code"))}});
            }
            break;
        case S::Menu:
            // Unlike an entry's parameter, "aan" is present even when empty. The languages are
            // passed down so that a language row works at any depth.
            uit.push_back(QVariantMap{{QStringLiteral("soort"), QStringLiteral("menu")},
                                      {QStringLiteral("naam"), ObjectNaam(rij.Tekst)},
                                      {QStringLiteral("tekst"), QTekst(rij.Tekst)},
                                      {QStringLiteral("aan"), QTekst(rij.Aan)},
                                      {QStringLiteral("items"), MenuVoorQml(rij.Items, talen)}});
            break;
        }
    }
    return uit;
}

} // namespace vdv
