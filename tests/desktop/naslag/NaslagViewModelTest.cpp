// The reference screens: the glossary (grouping by folded first letter, the search over terms,
// keywords and topics, the letter bar, the scroll requests, the language switch), the history
// screen (eras and their headings, the level switch, the search, the era buttons, the language
// switch keeping what was open), the history's drawings and the about window's texts.
#include "desktop/naslag/AboutWindowViewModel.h"
#include "desktop/naslag/AstrologischeBegrippenViewModel.h"
#include "desktop/naslag/GeschiedenisAfbeeldingen.h"
#include "desktop/naslag/GeschiedenisTekening.h"
#include "desktop/naslag/GeschiedenisViewModel.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/EducatieRij.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

// ---- Glossary ------------------------------------------------------------------------------------

Begrip Term(std::string term, std::vector<std::string> trefwoorden, std::string titel, std::string tekst)
{
    // Each term gets exactly one topic: the outer of the doubled braces is the list, the inner one
    // the topic's title and text.
    return {std::move(term), std::move(trefwoorden), {{std::move(titel), std::move(tekst)}}};
}

// Content order is not display order; the folded terms sort by character code.
std::vector<Begrip> Woordenlijst(std::string_view taal)
{
    // Copied to a string because `+` does not join a string_view to a literal. Only the text of
    // "Zon" carries the code, so that row tells which language the list was asked for.
    const std::string t(taal);
    // "Ascendant" stands before "Almuten" here, so a list left in content order would fail the
    // grouping test. Three of the terms have no keywords, which the search has to cope with.
    return {
        Term("Zon", {"sol"}, "Kernbetekenis", "Het middelpunt van de horoscoop (" + t + ")."),
        Term("Essentiële digniteit", {"waardigheid"}, "De vijf", "#Domicilie:\nHet eigen teken."),
        Term("Ascendant", {"AC", "opkomend teken"}, "Wat is de Ascendant?", "Het oostpunt."),
        Term("Übertragung", {}, "Licht", "Over translatie."),
        Term("12e huis", {}, "Verborgen", "Het huis van de eenzaamheid."),
        Term("Almuten", {}, "Winnaar", "De sterkste planeet op een punt."),
    };
}

// A plain copy of one group on the screen. The defaulted `==` compares the letter and then the
// terms in order, so one EXPECT_EQ checks grouping and sorting together.
struct GroepBeeld {
    std::string Letter;
    std::vector<std::string> Termen;
    bool operator==(const GroepBeeld&) const = default;
};

// Reads the screen through its models, as a view would, and copies the texts out. A picture taken
// before a search or a language switch therefore does not change with the view model.
std::vector<GroepBeeld> Beeld(AstrologischeBegrippenViewModel& vm)
{
    std::vector<GroepBeeld> uit;
    for (auto* g : vm.Groepen()->Als<BegrippenGroep>()) {
        GroepBeeld b{g->letter().toStdString(), {}};
        for (auto* r : g->begrippen()->Als<EducatieRij>()) b.Termen.push_back(r->Titel().toStdString());
        uit.push_back(b);
    }
    return uit;
}

// The letters that can be pressed, in the order of the bar. Letters without a group are left out
// here, though their buttons stay in the bar.
std::vector<std::string> BeschikbareLetters(AstrologischeBegrippenViewModel& vm)
{
    std::vector<std::string> uit;
    for (auto* k : vm.Letters()->Als<SprongKnop>())
        if (k->beschikbaar()) uit.push_back(k->tekst().toStdString());
    return uit;
}

TEST(AstrologischeBegrippenViewModelTest, GroupsTheTermsByTheirFoldedFirstLetterInCharacterOrder)
{
    // Set before the view model is built: the groups are read below without any load call, so
    // construction alone has to fill them.
    test::Taal taal("nl");
    AstrologischeBegrippenViewModel vm({}, &Woordenlijst);
    // "12e huis" folds to a digit first: "#", before the letters ('1' < 'a').
    const std::vector<GroepBeeld> verwacht{{"#", {"12e huis"}},
                                           {"A", {"Almuten", "Ascendant"}},
                                           {"E", {"Essentiële digniteit"}},
                                           {"U", {"Übertragung"}},
                                           {"Z", {"Zon"}}};
    EXPECT_EQ(Beeld(vm), verwacht);
    // The "#" group has no button: the bar holds the 26 letters only, and those without a term are
    // present but not available.
    EXPECT_EQ(BeschikbareLetters(vm), (std::vector<std::string>{"A", "E", "U", "Z"}));
    EXPECT_EQ(vm.Letters()->Grootte(), 26u);
    EXPECT_FALSE(vm.GeenResultaten());
    for (auto* g : vm.Groepen()->Als<BegrippenGroep>())
        for (auto* r : g->begrippen()->Als<EducatieRij>()) EXPECT_FALSE(r->IsGeopend());

    // Each topic is a heading, the topic's own headings follow it.
    auto* e = vm.Groepen()->Op<BegrippenGroep>(2)->begrippen()->Op<EducatieRij>(0);
    // The stored text is "#Domicilie:\nHet eigen teken.". The line with the mark becomes a heading
    // without it and the next line a plain paragraph. With the topic's title put in front that
    // makes three.
    const std::vector<EducatieAlinea> alineas{{"De vijf", true}, {"Domicilie:", true}, {"Het eigen teken.", false}};
    EXPECT_EQ(e->Alineas(), alineas);
}

TEST(AstrologischeBegrippenViewModelTest, EersteLetterFoldsAndSendsEverythingOutsideAToZToTheHash)
{
    // Leading blanks are skipped and a small letter comes back as a capital, so "  zon" gives "Z".
    // "œ" is not split into "o" and "e" and ends up under "#". An empty term also gives "#", so
    // there need not be a first character to read.
    struct Geval {
        const char* Term;
        const char* Letter;
    } gevallen[] = {{"Âges de la vie", "A"}, {"Übertragung", "U"}, {"  zon", "Z"},
                    {"œuvre", "#"},          {"1181 Lilith", "#"}, {"", "#"},
                    {"Ωmega", "#"}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(AstrologischeBegrippenViewModel::EersteLetter(g.Term).toStdString(), g.Letter) << g.Term;
}

TEST(AstrologischeBegrippenViewModelTest, SearchIgnoresCaseAndAccentsOverTermKeywordsAndTopicsAndOpensWhatItShows)
{
    test::Taal taal("nl");
    AstrologischeBegrippenViewModel vm({}, &Woordenlijst);
    // Counts the requests to scroll to the top. It is emptied before each search below, so that a
    // count belongs to one search only.
    QSignalSpy boven(&vm, &AstrologischeBegrippenViewModel::scrollNaarBovenGevraagd);
    struct Geval {
        const char* Zoek;
        std::vector<std::string> Termen; // in display order
    } gevallen[] = {
        {"ESSENTIELE", {"Essentiële digniteit"}},                          // the term, capitals, without the diaeresis
        {"opkomend", {"Ascendant"}},                                       // a keyword
        {"eenzaamheid", {"12e huis"}},                                     // a topic text
        {"het", {"12e huis", "Ascendant", "Essentiële digniteit", "Zon"}}, // in four topics
        {"uber", {"Übertragung"}},
    };
    // The cases run on one view model without clearing the field in between, so each search must
    // start from the full list and not from the hits of the one before.
    for (const Geval& g : gevallen) {
        boven.clear();
        vm.SetZoekterm(QString::fromUtf8(g.Zoek));
        std::vector<std::string> termen;
        for (const GroepBeeld& b : Beeld(vm))
            for (const std::string& t : b.Termen) termen.push_back(t);
        // Flattened over the groups, so this checks the display order as well as the hits. For
        // "het", "12e huis" comes first because its "#" group precedes the letters.
        EXPECT_EQ(termen, g.Termen) << g.Zoek;
        for (auto* gr : vm.Groepen()->Als<BegrippenGroep>())
            for (auto* r : gr->begrippen()->Als<EducatieRij>()) EXPECT_TRUE(r->IsGeopend()) << g.Zoek;
        // One change of the search term gives one request, however many groups are shown: "het"
        // leaves four groups and still counts 1.
        EXPECT_EQ(boven.count(), 1) << g.Zoek;
    }

    // Without hits there is nothing to scroll to, so the count must stay 0. It is not cleared
    // again before the search on spaces, which therefore has to keep it at 0 too.
    boven.clear();
    vm.SetZoekterm(QStringLiteral("xyzzy"));
    EXPECT_TRUE(vm.GeenResultaten());
    EXPECT_TRUE(BeschikbareLetters(vm).empty());
    EXPECT_EQ(boven.count(), 0);

    // Spaces only are no search: everything, closed, no request to scroll.
    vm.SetZoekterm(QStringLiteral("   "));
    // Clearing looks at the field as typed and searching at what is left without the blanks. Three
    // spaces can thus be cleared although they filter nothing.
    EXPECT_TRUE(vm.KanWissen());
    // Six terms in five groups, as "Almuten" and "Ascendant" share the "A".
    EXPECT_EQ(Beeld(vm).size(), 5u);
    EXPECT_FALSE(vm.GeenResultaten());
    EXPECT_EQ(boven.count(), 0);

    // A search with a hit comes first, so that there is an opened row for the clearing to close
    // again.
    vm.SetZoekterm(QStringLiteral("zon"));
    vm.WisZoekenCommand()->execute();
    EXPECT_EQ(vm.Zoekterm(), QString());
    EXPECT_FALSE(vm.KanWissen());
    for (auto* gr : vm.Groepen()->Als<BegrippenGroep>())
        for (auto* r : gr->begrippen()->Als<EducatieRij>()) EXPECT_FALSE(r->IsGeopend());
}

TEST(AstrologischeBegrippenViewModelTest, ALetterAsksForItsGroupAndALanguageSwitchKeepsTheSearch)
{
    test::Taal taal("nl");
    AstrologischeBegrippenViewModel vm({}, &Woordenlijst);
    QSignalSpy gevraagd(&vm, &AstrologischeBegrippenViewModel::groepGevraagd);
    vm.SpringNaarLetterCommand()->execute(QStringLiteral("E"));
    // Asking for a letter without a group must be harmless, as a command can be executed whatever
    // its button shows.
    vm.SpringNaarLetterCommand()->execute(QStringLiteral("K")); // no group: nothing
    ASSERT_EQ(gevraagd.count(), 1);
    // The argument is the place among the groups shown, not in the alphabet: "#" is 0, "A" is 1
    // and "E" is 2, while "E" is at 4 in the bar.
    EXPECT_EQ(gevraagd.at(0).at(0).toInt(), 2);

    vm.SetZoekterm(QStringLiteral("middelpunt"));
    // Nothing is called on the view model after this. It has to notice the switch itself, fetch
    // the list for the new code and apply the search term it still holds.
    LocalizationService::Instance().SetLanguage("en");
    // The new language's texts (here the code in the topic) with the search applied, opened.
    ASSERT_EQ(Beeld(vm), (std::vector<GroepBeeld>{{"Z", {"Zon"}}}));
    auto* zon = vm.Groepen()->Op<BegrippenGroep>(0)->begrippen()->Op<EducatieRij>(0);
    EXPECT_TRUE(zon->IsGeopend());
    // The last paragraph, as the topic's title comes first. "(en)" shows that the list was fetched
    // anew and that the old rows were not merely kept.
    EXPECT_EQ(zon->Alineas().back().Tekst, "Het middelpunt van de horoscoop (en).");
    EXPECT_EQ(vm.SchermTitel(), QStringLiteral("Astrological concepts"));
}

TEST(AstrologischeBegrippenContentTest, EveryLanguageHasTheSameTermsWithTheSameTopicsAndWellFormedTexts)
{
    // Dutch is the measure: the other languages are compared with it by place, so the same term
    // must stand at the same index in each of them.
    const auto nl = AstrologischeBegrippenContent::Items("nl");
    ASSERT_FALSE(nl.empty());
    for (const char* taal : {"en", "de", "fr"}) {
        const auto items = AstrologischeBegrippenContent::VoorTaal(taal);
        ASSERT_TRUE(items) << taal;
        // An ASSERT, since the loop below uses the Dutch index in the other list and would read
        // past the end of a shorter one. The topic counts are asserted for the same reason.
        ASSERT_EQ(items->size(), nl.size()) << taal;
        for (std::size_t i = 0; i < nl.size(); ++i) {
            ASSERT_EQ((*items)[i].Onderwerpen.size(), nl[i].Onderwerpen.size()) << taal << " " << i;
            for (std::size_t j = 0; j < nl[i].Onderwerpen.size(); ++j) {
                // Only the number of paragraphs can be compared across languages. It catches a
                // heading or paragraph that was dropped, split or joined in one of them.
                const auto a = EducatieRij::ParseAlineas((*items)[i].Onderwerpen[j].Inhoud);
                const auto b = EducatieRij::ParseAlineas(nl[i].Onderwerpen[j].Inhoud);
                EXPECT_EQ(a.size(), b.size()) << taal << " " << (*items)[i].Term;
            }
            EXPECT_FALSE((*items)[i].Trefwoorden.empty()) << taal << " " << i;
        }
    }
    // The code must match exactly: "NL" and "en-GB" are unknown as well. VoorTaal then returns
    // nothing, while Items falls back to the Dutch list, so a caller of Items gets texts for these
    // codes too.
    for (const char* anders : {"xx", "", "NL", "en-GB"}) {
        EXPECT_FALSE(AstrologischeBegrippenContent::VoorTaal(anders)) << anders;
        EXPECT_EQ(AstrologischeBegrippenContent::Items(anders).front().Term, nl.front().Term) << anders;
    }
    for (const Begrip& b : nl)
        for (const Onderwerp& o : b.Onderwerpen) EXPECT_EQ(o.Inhoud.find('\r'), std::string::npos) << b.Term;
}

// ---- History ---------------------------------------------------------------------------------------

EducatieSecties Secties(std::string_view taal, int aantal, const char* voorvoegsel)
{
    EducatieSecties uit;
    // Index 2 alone mentions "Perzië", which gives that search one hit per level. The English
    // titles get a suffix and so no longer equal the titles in the boundaries below: after a
    // switch to English the eras cannot come from comparing the shown titles.
    for (int i = 0; i < aantal; ++i)
        uit.push_back({std::string(voorvoegsel) + std::to_string(i) + (taal == "en" ? " (en)" : ""),
                       i == 2 ? "Over Perzië en Bagdad." : "Tekst " + std::to_string(i) + "."});
    return uit;
}

GeschiedenisViewModel::Bron Geschiedenis()
{
    GeschiedenisViewModel::Bron b;
    // Functions rather than ready lists, so that the view model can ask again with another code
    // when the language changes.
    b.Astroloog = [](std::string_view taal) { return Secties(taal, 6, "A"); };
    b.Beginner = [](std::string_view taal) { return Secties(taal, 3, "B"); };
    // Eras 0 from A0, 2 from A2 (A1 stays in era 0), 6 from A4; "Z9" is not there.
    b.AstroloogGrenzen = GeschiedenisContent::Grenzen{{"A0", 0}, {"A2", 2}, {"Z9", 3}, {"A4", 6}};
    // Era 0 from B0 and era 5 from B1. B2 has no boundary of its own and stays in era 5.
    b.BeginnerGrenzen = GeschiedenisContent::Grenzen{{"B0", 0}, {"B1", 5}};
    return b;
}

// What a section shows apart from its texts: the name of its era, whether the era's heading stands
// above it, and whether it is open.
struct SectieBeeld {
    std::string Tijdperk;
    bool Kop;
    bool Open;
    bool operator==(const SectieBeeld&) const = default;
};

// The sections shown at this moment, in order. After a search these are the hits only, so an index
// here is not an index in the content.
std::vector<SectieBeeld> Beeld(GeschiedenisViewModel& vm)
{
    std::vector<SectieBeeld> uit;
    for (auto* i : vm.ZichtbareItems()->Als<GeschiedenisItem>())
        uit.push_back({i->tijdperk().toStdString(), i->toonTijdperkKop(), i->rij()->IsGeopend()});
    return uit;
}

// One flag per era, in the order of the eras, true where a shown section belongs to it.
std::vector<bool> Knoppen(GeschiedenisViewModel& vm)
{
    std::vector<bool> uit;
    for (auto* k : vm.Tijdperken()->Als<SprongKnop>()) uit.push_back(k->beschikbaar());
    return uit;
}

TEST(GeschiedenisViewModelTest, SectionsFallIntoTheErasOfTheirBoundariesAndTheFirstOfEachCarriesTheHeading)
{
    test::Taal taal("nl");
    // Declared before the view model and so destroyed after it. None of the history tests runs the
    // work queued here: the sections have to be there without it.
    testhulp::HandmatigeUitvoerder uitvoerder;
    GeschiedenisViewModel vm({}, uitvoerder, Geschiedenis());
    const std::vector<SectieBeeld> astroloog{{"Oudheid", true, false},
                                             {"Oudheid", false, false},
                                             {"Perzië & de islamitische wereld", true, false},
                                             {"Perzië & de islamitische wereld", false, false},
                                             {"Moderne tijd", true, false},
                                             {"Moderne tijd", false, false}};
    EXPECT_EQ(Beeld(vm), astroloog);
    // Eras 0, 2 and 6 have sections. Era 3 stays false although a boundary names it, because its
    // title "Z9" is not among the sections; A3 therefore remains in era 2.
    EXPECT_EQ(Knoppen(vm), (std::vector<bool>{true, false, true, false, false, false, true}));
    EXPECT_TRUE(vm.ToonAstroloog());

    QSignalSpy gevraagd(&vm, &GeschiedenisViewModel::itemGevraagd);
    // The era is passed by its name in the current language, as its button shows it.
    vm.SpringNaarTijdperkCommand()->execute(QStringLiteral("Moderne tijd"));
    vm.SpringNaarTijdperkCommand()->execute(QStringLiteral("Oosten & laat-antiek")); // nothing shown
    ASSERT_EQ(gevraagd.count(), 1);
    // The place of the era's first section among those shown: A4, the fifth row, and not the era's
    // number 6.
    EXPECT_EQ(gevraagd.at(0).at(0).toInt(), 4);

    // Opened before the change of level: the first beginner section is expected closed below, so
    // what was open must not pass from one level to the other by place.
    vm.ZichtbareItems()->Op<GeschiedenisItem>(0)->rij()->SetIsGeopend(true);
    vm.SetToonBeginner(true);
    const std::vector<SectieBeeld> beginner{
        {"Oudheid", true, false}, {"Verval & heropleving", true, false}, {"Verval & heropleving", false, false}};
    EXPECT_EQ(Beeld(vm), beginner);
    // The two levels exclude each other: switching one on switches the other off.
    EXPECT_FALSE(vm.ToonAstroloog());
}

TEST(GeschiedenisViewModelTest, SearchFindsFoldedTextOpensTheHitsAndEmptiesToTheNoResultsLine)
{
    test::Taal taal("nl");
    testhulp::HandmatigeUitvoerder uitvoerder;
    GeschiedenisViewModel vm({}, uitvoerder, Geschiedenis());
    QSignalSpy boven(&vm, &GeschiedenisViewModel::scrollNaarBovenGevraagd);

    // Capitals without the diaeresis must find "Perzië", which stands only in the text of A2 and
    // not in its title.
    vm.SetZoekterm(QStringLiteral("PERZIE"));
    EXPECT_EQ(Beeld(vm), (std::vector<SectieBeeld>{{"Perzië & de islamitische wereld", true, true}}));
    EXPECT_EQ(Knoppen(vm), (std::vector<bool>{false, false, true, false, false, false, false}));
    EXPECT_EQ(boven.count(), 1);

    // A hit in a title. In the full list A5 has no heading, as A4 comes before it in the same era.
    // Here it is the first one shown, so the heading must move to it.
    vm.SetZoekterm(QStringLiteral("a5"));
    EXPECT_EQ(Beeld(vm), (std::vector<SectieBeeld>{{"Moderne tijd", true, true}}));
    EXPECT_EQ(boven.count(), 2);

    vm.SetZoekterm(QStringLiteral("nergens"));
    EXPECT_TRUE(vm.GeenResultaten());
    EXPECT_EQ(Knoppen(vm), std::vector<bool>(7, false));
    // The spy is not cleared in this test, so the counts add up: one for each of the two searches
    // with hits, none for the search without and none for the spaces.
    EXPECT_EQ(boven.count(), 2);

    vm.SetZoekterm(QStringLiteral("  "));
    EXPECT_FALSE(vm.GeenResultaten());
    EXPECT_EQ(Beeld(vm).size(), 6u);
    EXPECT_EQ(boven.count(), 2);
}

TEST(GeschiedenisViewModelTest, ALanguageSwitchKeepsTheLevelTheSearchAndTheOpenSectionsByPlace)
{
    test::Taal taal("nl");
    testhulp::HandmatigeUitvoerder uitvoerder;
    GeschiedenisViewModel vm({}, uitvoerder, Geschiedenis());
    // Neither section 1 nor section 3 is the first of its era, and two stay closed between and
    // before them. A switch that kept only a count, or opened the first of an era, would show up
    // below.
    vm.ZichtbareItems()->Op<GeschiedenisItem>(1)->rij()->SetIsGeopend(true);
    vm.ZichtbareItems()->Op<GeschiedenisItem>(3)->rij()->SetIsGeopend(true);
    LocalizationService::Instance().SetLanguage("en");
    const auto items = vm.ZichtbareItems()->Als<GeschiedenisItem>();
    ASSERT_EQ(items.size(), 6u);
    // The titles differ between the languages, so the rows are new and the place is the only thing
    // that links an open section to its translation.
    EXPECT_EQ(items[1]->rij()->Titel(), QStringLiteral("A1 (en)"));
    std::vector<bool> open;
    for (auto* i : items) open.push_back(i->rij()->IsGeopend());
    EXPECT_EQ(open, (std::vector<bool>{false, true, false, true, false, false}));
    EXPECT_EQ(items[2]->tijdperk(), QStringLiteral("Persia & the Islamic world"));
    // The button's text follows the language too. Button 6 is era 6, as there is a button for each
    // era, available or not.
    EXPECT_EQ(vm.Tijdperken()->Op<SprongKnop>(6)->tekst(), QStringLiteral("Modern times"));
}

TEST(GeschiedenisContentTest, EveryLanguageHasTheSameSectionsAndTheErasAreFoundByTheirDutchTitles)
{
    // Both levels go through the same checks by way of a pointer to their function. `beginner`
    // only names the level in a failure message.
    for (auto niveau : {&GeschiedenisContent::Astroloog, &GeschiedenisContent::Beginner}) {
        const auto nl = niveau("nl");
        const bool beginner = niveau == &GeschiedenisContent::Beginner;
        for (const char* taal : {"en", "de", "fr"}) {
            const auto andere = niveau(taal);
            ASSERT_EQ(andere.size(), nl.size()) << taal;
            for (std::size_t i = 0; i < nl.size(); ++i)
                EXPECT_EQ(EducatieRij::ParseAlineas(andere[i].Tekst).size(),
                          EducatieRij::ParseAlineas(nl[i].Tekst).size())
                    << taal << " " << (beginner ? "beginner " : "") << i;
        }
        // Unknown codes, the capitals "EN" among them, fall back to Dutch here without any sign to
        // the caller.
        for (const char* anders : {"EN", "es", ""}) EXPECT_EQ(niveau(anders).front().Titel, nl.front().Titel);
    }
    // Equal sizes mean that each boundary finds its title among the Dutch sections. A retitled
    // section would lose its boundary, and its sections would slip into the era before, as A3 does
    // with "Z9" in the fixture.
    EXPECT_EQ(
        GeschiedenisContent::GrensIndices(GeschiedenisContent::AstroloogGrenzen(), GeschiedenisContent::Astroloog("nl"))
            .size(),
        GeschiedenisContent::AstroloogGrenzen().size());
    EXPECT_EQ(
        GeschiedenisContent::GrensIndices(GeschiedenisContent::BeginnerGrenzen(), GeschiedenisContent::Beginner("nl"))
            .size(),
        GeschiedenisContent::BeginnerGrenzen().size());
    // The index is the era's number as the boundaries use it, so the names must stand in the same
    // order in each language.
    EXPECT_EQ(GeschiedenisContent::TijdperkNamenVoor("xx")[2], "Perzië & de islamitische wereld");
    EXPECT_EQ(GeschiedenisContent::TijdperkNamenVoor("fr")[6], "Époque contemporaine");
}

// The shipped drawings: which sections go without, that both levels share a drawing by topic,
// that every drawing reads as SVG, and the Dutch fallback of captions and credits.
TEST(GeschiedenisAfbeeldingenTest, TheShippedSectionsGetTheirDrawingsAndEveryDrawingIsDrawn)
{
    // Sections 42 and 44 exist but have no drawing; -1 and 66 lie just outside the range 0 to 65.
    // Both cases give an empty result.
    for (int i : {42, 44, -1, 66}) EXPECT_FALSE(GeschiedenisAfbeeldingen::VoorAstroloog(i, "nl")) << i;
    // Likewise 30, 32 and 52 within the beginner's range 0 to 52, and -1 and 53 outside it.
    for (int i : {30, 32, 52, -1, 53}) EXPECT_FALSE(GeschiedenisAfbeeldingen::VoorBeginner(i, "nl")) << i;
    const auto astroloog = GeschiedenisAfbeeldingen::VoorAstroloog(0, "de");
    ASSERT_TRUE(astroloog);
    EXPECT_EQ(GeschiedenisAfbeeldingen::VoorBeginner(0, "de"), astroloog);
    EXPECT_TRUE(astroloog->Bijschrift.ends_with(" Zeichnung: Sternwald.")) << astroloog->Bijschrift;

    int astroloogMet = 0, beginnerMet = 0;
    for (int i = 0; i < 66; ++i) astroloogMet += GeschiedenisAfbeeldingen::VoorAstroloog(i, "nl") ? 1 : 0;
    for (int i = 0; i < 53; ++i) beginnerMet += GeschiedenisAfbeeldingen::VoorBeginner(i, "nl") ? 1 : 0;
    // 66 sections less the two without a drawing. For the beginner level it is 53 less three. A
    // section added to the content changes the loop bounds and these totals.
    EXPECT_EQ(astroloogMet, 64);
    EXPECT_EQ(beginnerMet, 50);

    const auto sleutels = GeschiedenisAfbeeldingen::SleutelsInVolgorde();
    ASSERT_EQ(sleutels.size(), 64u);
    for (int i = 0; i < 66; ++i) {
        const auto a = GeschiedenisAfbeeldingen::VoorAstroloog(i, "fr");
        if (!a) continue;
        const auto svg = GeschiedenisAfbeeldingen::Tekening(a->Pad);
        ASSERT_TRUE(svg) << a->Pad;
        // Every drawing is 480 by 300; drawn at twice that, it is neither null nor empty.
        const QImage beeld = TekenGeschiedenisSvg(*svg, 2.0);
        // An ASSERT, so that the pixel below is only read from an image that is large enough.
        ASSERT_EQ(beeld.size(), QSize(960, 600)) << a->Pad;
        // The middle of the doubled image. An alpha of 0 there would mean that the SVG was
        // accepted but painted nothing at that point.
        EXPECT_GT(qAlpha(beeld.pixel(480, 300)), 0) << a->Pad;
    }
    // A missing English caption would fall back to the Dutch one without an error, so two equal
    // captions give it away.
    for (const std::string& s : sleutels)
        EXPECT_NE(GeschiedenisAfbeeldingen::BijschriftVoor(s, "en"), GeschiedenisAfbeeldingen::BijschriftVoor(s, "nl"))
            << s;
    EXPECT_EQ(GeschiedenisAfbeeldingen::BijschriftVoor(sleutels.front(), "es"),
              GeschiedenisAfbeeldingen::BijschriftVoor(sleutels.front(), "nl"));
    EXPECT_EQ(GeschiedenisAfbeeldingen::VerantwoordingTitel("es"), "Beeldverantwoording");
    EXPECT_EQ(GeschiedenisAfbeeldingen::VerantwoordingTekst("es").second, "Bronnen en licenties");
    // An unknown path gives an empty result, which the caller has to check before drawing.
    EXPECT_FALSE(GeschiedenisAfbeeldingen::Tekening("geschiedenis/bestaat-niet.svg"));
}

// ---- About -------------------------------------------------------------------------------------------

TEST(AboutWindowViewModelTest, TitleLosesTheMenusTrailingDotsAndTheSourcesShowOnlyWithText)
{
    // Both ways of writing the dots are covered, three full stops and the single ellipsis
    // character. A menu text without them comes back unchanged.
    struct Geval {
        const char* Menu;
        const char* Titel;
    } gevallen[] = {{"Over Sternwald...", "Over Sternwald"},
                    {"À propos de Sternwald...", "À propos de Sternwald"},
                    {"About Sternwald…", "About Sternwald"},
                    {"Über Sternwald", "Über Sternwald"}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(AboutWindowViewModel::Titel(QString::fromUtf8(g.Menu)).toStdString(), g.Titel) << g.Menu;
    EXPECT_EQ(AboutWindowViewModel::VersieTekst("1.1.2"), QStringLiteral("v1.1.2"));
    // An unknown version gives an empty text and not a lone "v".
    EXPECT_EQ(AboutWindowViewModel::VersieTekst(""), QString());

    test::Taal taal("fr");
    AboutWindowViewModel zonder;
    EXPECT_FALSE(zonder.toonBronnen());
    EXPECT_EQ(zonder.titel(), QStringLiteral("À propos de Sternwald"));
    // The build's version: the project's 0.1.0.
    EXPECT_EQ(zonder.versieTekst(), QStringLiteral("v0.1.0"));
    // Any text passed in makes the sources visible; without an argument, as above, they stay
    // hidden.
    AboutWindowViewModel met(QStringLiteral("GeoNames"));
    EXPECT_TRUE(met.toonBronnen());
    EXPECT_TRUE(met.licentiesTekst().contains(QStringLiteral("Swiss Ephemeris")));
}

} // namespace
} // namespace vdv
