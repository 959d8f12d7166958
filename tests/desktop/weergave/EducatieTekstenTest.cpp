// The education texts, as the screens' content classes read them from the compiled
// data/educatie, follow the rules of every shown text: the typography of their language and
// the term list of the catalogue, as the glossary and the history do.

#include "Controle.h"
#include "Termen.h"
#include "desktop/analyse/AspectenlijstEducatieContent.h"
#include "desktop/aspectpatronen/AspectPatronenEducatieContent.h"
#include "desktop/aspectraster/AspectGridEducatieContent.h"
#include "desktop/astrocartografie/AstrocartografieEducatieContent.h"
#include "desktop/composiet/ComposietEducatieContent.h"
#include "desktop/dispositoren/DispositoriesEducatieContent.h"
#include "desktop/duiding/DuidingenEducatieContent.h"
#include "desktop/getallen/AntiscionenEducatieContent.h"
#include "desktop/getallen/DecanatenEducatieContent.h"
#include "desktop/getallen/HalfsommenEducatieContent.h"
#include "desktop/getallen/HarmonicsEducatieContent.h"
#include "desktop/heerschap/HeersersEducatieContent.h"
#include "desktop/invoer/PrenataleEducatieContent.h"
#include "desktop/kaartgegevens/HoroscoopgegevensEducatieContent.h"
#include "desktop/levenslijn/LevenslijnEducatieContent.h"
#include "desktop/localspace/LocalSpaceEducatieContent.h"
#include "desktop/locatiezoeker/LunaarLocatieZoekerEducatieContent.h"
#include "desktop/locatiezoeker/SolaarLocatieZoekerEducatieContent.h"
#include "desktop/maandatums/MaandatumsEducatieContent.h"
#include "desktop/planeten/PlaneetPatronenEducatieContent.h"
#include "desktop/planeten/PlaneetverdelingEducatieContent.h"
#include "desktop/planeten/PlaneetwaarderingEducatieContent.h"
#include "desktop/progressies/ProgressiesEducatieContent.h"
#include "desktop/retrograde/RetrogradeEducatieContent.h"
#include "desktop/transits/TransitsEducatieContent.h"
#include "desktop/uurhoek/UurhoekEducatieContent.h"
#include "desktop/windroos/WindroosEducatieContent.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv {
namespace {

// The codes exactly as the contents expect them, in lower case; the lookup tested below throws on
// "EN".
constexpr const char* kTalen[] = {"nl", "en", "de", "fr"};

const catalogus::Termenlijst& Termen()
{
    // Read at the first call and kept for the run. Each title and each text of each content in
    // four languages is checked against this list, so reading the file at every call would repeat
    // the same work many times.
    static const catalogus::Termenlijst lijst =
        catalogus::LeesTermen(VDV_SOURCE_DIR "/src/localization/catalogue/referentie/termen.tsv");
    return lijst;
}

// Every fault of the sections of one language, "title: fault".
std::vector<std::string> Fouten(const EducatieSecties& secties, std::string_view taal)
{
    // The faults come out section by section, those of the title before those of the text. An
    // empty result means that nothing was found, which is also what an empty list of sections
    // gives; a caller has to check for that case itself.
    std::vector<std::string> uit;
    for (const EducatieSectie& s : secties) {
        // Titles go through the same check as texts, but with a last argument that the call for
        // the texts leaves at its default. Merging the two calls would hold titles and texts to
        // the same setting. The word "title" in front tells the two apart in a failure, as both
        // name the section by its title.
        for (const auto& f : naslag::TekstFouten(s.Titel, taal, Termen(), false))
            uit.push_back("title '" + s.Titel + "': " + f);
        for (const auto& f : naslag::TekstFouten(s.Tekst, taal, Termen())) uit.push_back("'" + s.Titel + "': " + f);
    }
    return uit;
}

EducatieSecties AlsSecties(const std::vector<HeersersEducatieItem>& items)
{
    // The rulership screens have an item type of their own. Its title and text are copied in their
    // order, so that one check serves these screens like the others.
    EducatieSecties uit;
    for (const auto& i : items) uit.push_back({i.Titel, i.Tekst});
    return uit;
}

struct Inhoud {
    // Used in the failure messages only, to tell which screen's content a fault belongs to.
    const char* Naam;
    // The function takes the language at the call, so one entry serves all four. It returns the
    // sections by value, which lets contents of different types sit in one list.
    std::function<EducatieSecties(std::string_view)> Secties;
};

const std::vector<Inhoud>& AlleInhoud()
{
    // A content is checked only if it has an entry here, so a new education class needs its
    // include above and a line in this list. A class with two levels needs two entries, one for
    // the astrologer and one for the beginner; with just one of them the other level's texts would
    // go unchecked. The written return type gives each lambda the same result type, whatever the
    // class itself returns. Building the list reads no texts: that happens when an entry is called
    // with a language.
    static const std::vector<Inhoud> lijst = {
        {"aspect list", [](std::string_view t) -> EducatieSecties { return AspectenlijstEducatieContent::Items(t); }},
        {"aspect patterns",
         [](std::string_view t) -> EducatieSecties { return AspectPatronenEducatieContent::Items(t); }},
        {"aspect grid", [](std::string_view t) -> EducatieSecties { return AspectGridEducatieContent::Items(t); }},
        {"composite, astrologer",
         [](std::string_view t) -> EducatieSecties { return ComposietEducatieContent::Astroloog(t); }},
        {"composite, beginner",
         [](std::string_view t) -> EducatieSecties { return ComposietEducatieContent::Beginner(t); }},
        {"dispositors", [](std::string_view t) -> EducatieSecties { return DispositoriesEducatieContent::Items(t); }},
        {"local space astrologer",
         [](std::string_view t) -> EducatieSecties { return LocalSpaceEducatieContent::Astroloog(t); }},
        {"local space beginner",
         [](std::string_view t) -> EducatieSecties { return LocalSpaceEducatieContent::Beginner(t); }},

        {"interpretations", [](std::string_view t) -> EducatieSecties { return DuidingenEducatieContent::Items(t); }},
        {"antiscia, astrologer",
         [](std::string_view t) -> EducatieSecties { return AntiscionenEducatieContent::Astroloog(t); }},
        {"antiscia, beginner",
         [](std::string_view t) -> EducatieSecties { return AntiscionenEducatieContent::Beginner(t); }},
        {"decans", [](std::string_view t) -> EducatieSecties { return DecanatenEducatieContent::Items(t); }},
        {"midpoints", [](std::string_view t) -> EducatieSecties { return HalfsommenEducatieContent::Items(t); }},
        {"harmonics", [](std::string_view t) -> EducatieSecties { return HarmonicsEducatieContent::Items(t); }},
        {"rulership screens, astrologer",
         [](std::string_view t) { return AlsSecties(HeersersEducatieContent::Astroloog(t)); }},
        {"rulership screens, beginner",
         [](std::string_view t) { return AlsSecties(HeersersEducatieContent::Beginner(t)); }},
        {"prenatal charts, astrologer",
         [](std::string_view t) -> EducatieSecties { return PrenataleEducatieContent::Astroloog(t); }},
        {"prenatal charts, beginner",
         [](std::string_view t) -> EducatieSecties { return PrenataleEducatieContent::Beginner(t); }},
        {"chart data, astrologer",
         [](std::string_view t) -> EducatieSecties { return HoroscoopgegevensEducatieContent::Astroloog(t); }},
        {"chart data, beginner",
         [](std::string_view t) -> EducatieSecties { return HoroscoopgegevensEducatieContent::Beginner(t); }},
        {"life timeline", [](std::string_view t) -> EducatieSecties { return LevenslijnEducatieContent::Items(t); }},
        {"lunar-return finder, astrologer",
         [](std::string_view t) -> EducatieSecties { return LunaarLocatieZoekerEducatieContent::Astroloog(t); }},
        {"lunar-return finder, beginner",
         [](std::string_view t) -> EducatieSecties { return LunaarLocatieZoekerEducatieContent::Beginner(t); }},
        {"solar-return finder, astrologer",
         [](std::string_view t) -> EducatieSecties { return SolaarLocatieZoekerEducatieContent::Astroloog(t); }},
        {"solar-return finder, beginner",
         [](std::string_view t) -> EducatieSecties { return SolaarLocatieZoekerEducatieContent::Beginner(t); }},
        {"moon dates", [](std::string_view t) -> EducatieSecties { return MaandatumsEducatieContent::Items(t); }},
        {"planet patterns",
         [](std::string_view t) -> EducatieSecties { return PlaneetPatronenEducatieContent::Items(t); }},
        {"planet distribution, astrologer",
         [](std::string_view t) -> EducatieSecties { return PlaneetverdelingEducatieContent::Astroloog(t); }},
        {"planet distribution, beginner",
         [](std::string_view t) -> EducatieSecties { return PlaneetverdelingEducatieContent::Beginner(t); }},
        {"planet rating",
         [](std::string_view t) -> EducatieSecties { return PlaneetwaarderingEducatieContent::Items(t); }},
        {"progressions, astrologer",
         [](std::string_view t) -> EducatieSecties { return ProgressiesEducatieContent::Astroloog(t); }},
        {"progressions, beginner",
         [](std::string_view t) -> EducatieSecties { return ProgressiesEducatieContent::Beginner(t); }},
        {"retrograde, astrologer",
         [](std::string_view t) -> EducatieSecties { return RetrogradeEducatieContent::Astroloog(t); }},
        {"retrograde, beginner",
         [](std::string_view t) -> EducatieSecties { return RetrogradeEducatieContent::Beginner(t); }},
        {"transits",
         [](std::string_view t) {
             // The items of the transits come apart into a title and a text, and are put together
             // again as sections. The range of the loop keeps the result of Items alive until the
             // last one is copied.
             EducatieSecties uit;
             for (auto& [titel, tekst] : TransitsEducatieContent::Items(t)) uit.push_back({titel, tekst});
             return uit;
         }},
        {"horary", [](std::string_view t) -> EducatieSecties { return UurhoekEducatieContent::Items(t); }},
        {"astrocartography, astrologer",
         [](std::string_view t) -> EducatieSecties { return AstrocartografieEducatieContent::Astroloog(t); }},
        {"astrocartography, beginner",
         [](std::string_view t) -> EducatieSecties { return AstrocartografieEducatieContent::Beginner(t); }},
        {"wind rose, astrologer",
         [](std::string_view t) -> EducatieSecties { return WindroosEducatieContent::Astroloog(t); }},
        {"wind rose, beginner",
         [](std::string_view t) -> EducatieSecties { return WindroosEducatieContent::Beginner(t); }},
    };
    return lijst;
}

TEST(EducatieTeksten, DeTermenlijstIsGelezen)
{
    // This comes before the checks that lean on the list. A list without rules would leave the
    // term check with nothing to compare, and the texts would pass it unread; a fault met while
    // reading the list is reported here, apart from the faults of the texts.
    EXPECT_TRUE(Termen().Fouten.empty());
    EXPECT_FALSE(Termen().Regels.empty());
}

// The check finds what it is there for: a term the list forbids, a French colon without its
// no-break space, German English quotes, a blank at a line's end.
TEST(EducatieTeksten, DeControleVindtEenFout)
{
    struct Geval {
        const char* Taal;
        EducatieSectie Sectie;
    };
    // Each row holds one fault and is otherwise correct. The German pair of quotes counts as a
    // single fault, not one for each mark. The row "Titre ?" has its fault in the title, which
    // shows that titles are checked as well as texts, and that the French rule covers the question
    // mark besides the colon.
    const Geval gevallen[] = {
        {"nl", {"Maan", "Een Maan die leeg van koers loopt."}},
        {"en", {"Moon", "A void-of-course Moon."}},
        {"de", {"Mond", "Der Mond im \"Leerlauf\"."}},
        {"fr", {"Lune", "La Lune vide de course : rien ne se fait."}},
        {"fr", {"Titre ?", "Texte."}},
        {"nl", {"Maan", "Een regel \nmet een spatie ervoor."}},
    };
    // Exactly one, not at least one: a second fault would mean that the check also objects to
    // something correct in the row. The inner braces make a list of one section.
    for (const Geval& g : gevallen) EXPECT_EQ(Fouten({g.Sectie}, g.Taal).size(), 1u) << g.Sectie.Tekst;
    // The same French sentence as above with U+00A0 before the colon. It now passes, so the
    // ordinary space was the whole fault.
    EXPECT_TRUE(Fouten({{"Lune", "La Lune vide de course\u00a0: rien ne se fait."}}, "fr").empty());
}

// The lookup of a content: each of the four languages its own table, a key or language the data
// does not hold a fault of the program.
TEST(EducatieTeksten, EducatieUitDataLeestElkeTaalEnWeigertOnbekendeSleutels)
{
    // The key names a content without its language, and the code picks the table. Titles written
    // out in full, not read from the data, would show two languages that had changed places.
    EXPECT_EQ(EducatieUitData("maandatums/items", "nl").front().Titel, "Maanfasen en hun betekenis");
    EXPECT_EQ(EducatieUitData("maandatums/items", "en").front().Titel, "Moon phases and their meaning");
    // The number of sections shows that the German table is read to its end; the line below does
    // the same for French by its last title.
    EXPECT_EQ(EducatieUitData("maandatums/items", "de").size(), 4u);
    EXPECT_EQ(EducatieUitData("maandatums/items", "fr").back().Titel, "Utiliser les dates lunaires");
    EXPECT_THROW(EducatieUitData("maandatums/geen", "nl"), std::out_of_range);
    // Codes are compared exactly. Here an unknown code throws, while EducatieVoorTaal falls back
    // to Dutch for the same "EN".
    EXPECT_THROW(EducatieUitData("maandatums/items", "EN"), std::out_of_range);
    EXPECT_THROW(EducatieUitData("", "nl"), std::out_of_range);
}

TEST(EducatieTeksten, VolgenTypografieEnTermenlijstVanHunTaal)
{
    for (const Inhoud& inhoud : AlleInhoud())
        for (const char* taal : kTalen) {
            const EducatieSecties secties = inhoud.Secties(taal);
            // No sections would give no faults, and the loop below would pass without having read
            // anything.
            EXPECT_FALSE(secties.empty()) << inhoud.Naam << " " << taal;
            // Each fault is a failure of its own that does not stop the test, so one run lists the
            // faults of all contents in all four languages, each with its screen, language and
            // section.
            for (const std::string& f : Fouten(secties, taal))
                ADD_FAILURE() << inhoud.Naam << " (" << taal << ") " << f;
        }
}

} // namespace
} // namespace vdv
