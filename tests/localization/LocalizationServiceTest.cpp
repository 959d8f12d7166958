// The language switch: texts, culture and code, and the events in their order. Each test
// leaves the process in Dutch, the state it starts in.

#include "localization/LocalizationService.h"

#include "core/format/Formatteer.h"
#include "core/time/DateTime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

// Drives the one process-wide service through language switches and records its events as text, so
// that a test can compare their exact order. The two listeners append to one shared list, which a
// test clears between steps to look at a single switch. The tests at the end of the file need no
// fixture: they call static functions and leave the current language alone.
class LocalizationServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the subscriptions, so that a switch made by this reset does not end up in
        // the recorded events.
        service.SetLanguage("nl");
        idWijzigend =
            service.AbonneerWijzigend([this](std::string_view e) { events.push_back("changing " + std::string(e)); });
        idGewijzigd =
            service.AbonneerGewijzigd([this](std::string_view e) { events.push_back("changed " + std::string(e)); });
    }
    void TearDown() override
    {
        // The callbacks hold a pointer to this fixture, while the service lives on after it. They
        // have to be gone before the fixture is destroyed, or a later switch would write into a
        // dead list.
        service.ZegWijzigendOp(idWijzigend);
        service.ZegGewijzigdOp(idGewijzigd);
        service.SetLanguage("nl");
    }

    LocalizationService& service = LocalizationService::Instance();
    std::vector<std::string> events;
    LocalizationService::AbonnementId idWijzigend = 0, idGewijzigd = 0;
};

// What a switch gives when both the code and the texts change: the code is finished before the
// texts begin.
const std::vector<std::string> kBeideEigenschappen = {"changing LanguageCode", "changed LanguageCode",
                                                      "changing Strings", "changed Strings"};

TEST_F(LocalizationServiceTest, ASwitchAnnouncesCodeThenTextsAndASecondSwitchToTheSameLanguageNothing)
{
    service.SetLanguage("en");
    EXPECT_EQ(events, kBeideEigenschappen);
    EXPECT_EQ(service.Strings().TaalCode(), "en");
    EXPECT_EQ(service.Strings().Annuleren(), "Cancel");

    events.clear();
    Cultuur::ZetHuidig("de-DE"); // the second call installs the culture again
    service.SetLanguage("en");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Cultuur::Huidig().Naam(), "en-GB");
}

TEST_F(LocalizationServiceTest, AnUnknownSpellingGivesDutchButKeepsTheCodeAsGiven)
{
    service.SetLanguage("en");
    events.clear();
    // Codes are matched by exact case. "EN" differs from "en", so the code changes, and the texts
    // go from English to the Dutch fallback, so all four events come.
    service.SetLanguage("EN");
    EXPECT_EQ(events, kBeideEigenschappen);
    EXPECT_EQ(service.LanguageCode(), "EN");
    EXPECT_EQ(service.Strings().TaalCode(), "nl");
    EXPECT_EQ(Cultuur::Huidig().Naam(), "nl-NL");

    events.clear();
    service.SetLanguage("xx"); // only the code changes: the texts are Dutch already
    EXPECT_EQ(events, (std::vector<std::string>{"changing LanguageCode", "changed LanguageCode"}));
    EXPECT_EQ(service.Strings().Annuleren(), "Annuleren");
}

TEST_F(LocalizationServiceTest, BackToALanguageGivesItsOneTextObjectAgain)
{
    // The address is kept across two switches, so the text object must stay alive and in place
    // while another language is current.
    const IAppStrings* nederlands = &service.Strings();
    service.SetLanguage("de");
    EXPECT_EQ(events, kBeideEigenschappen);
    events.clear();
    service.SetLanguage("nl");
    EXPECT_EQ(events, kBeideEigenschappen);
    EXPECT_EQ(&service.Strings(), nederlands);
    EXPECT_EQ(&LocalizationService::StringsFor("de"), &LocalizationService::StringsFor("de"));
}

// A listener of "Strings" finds the new culture and code in place: today's date and a number
// come out in the new language (month names from the CLDR data of each locale).
TEST_F(LocalizationServiceTest, AListenerOfTheTextsSeesTheNewCultureInDatesAndNumbers)
{
    struct Gezien {
        std::string code, datum, getal;
    };
    std::vector<Gezien> gezien;
    const auto id = service.AbonneerGewijzigd([&](std::string_view e) {
        // Each switch also reports LanguageCode; without this filter the four switches would give
        // eight entries instead of four.
        if (e != "Strings") return;
        gezien.push_back({service.LanguageCode(), FormatteerDatum(DateTime(2020, 12, 19), "dddd d MMMM yyyy"),
                          FormatteerGetal(1234.5, "N1")});
    });
    // The fixture starts in Dutch, so each of these four calls is a real change, the last one
    // included.
    service.SetLanguage("en");
    service.SetLanguage("de");
    service.SetLanguage("fr");
    service.SetLanguage("nl");
    // The lambda refers to a local vector, so it must be removed before the test returns; the
    // switch in TearDown could otherwise still reach it.
    service.ZegGewijzigdOp(id);
    ASSERT_EQ(gezien.size(), 4u);
    EXPECT_EQ(gezien[0].code, "en");
    EXPECT_EQ(gezien[0].datum, "Saturday 19 December 2020");
    EXPECT_EQ(gezien[0].getal, "1,234.5");
    EXPECT_EQ(gezien[1].datum, "Samstag 19 Dezember 2020");
    EXPECT_EQ(gezien[1].getal, "1.234,5");
    EXPECT_EQ(gezien[2].datum, "samedi 19 décembre 2020");
    // French groups thousands with a narrow no-break space (U+202F), which looks like a plain
    // space but does not compare equal to one.
    EXPECT_EQ(gezien[2].getal, "1\u202F234,5");
    EXPECT_EQ(gezien[3].datum, "zaterdag 19 december 2020");
    EXPECT_EQ(gezien[3].getal, "1.234,5");
}

TEST(LocalizationServiceStart, TheStoredChoiceWinsElseTheSystemLanguageWhenItIsOursElseEnglish)
{
    struct Geval {
        const char* opgeslagen;
        const char* systeem;
        const char* verwacht;
    };
    // A stored code is returned unchecked, so "xx" wins over "de". The system language has to
    // match exactly: "DE" and "es" both end in English.
    for (const Geval& g : {Geval{"", "es", "en"}, Geval{"", "de", "de"}, Geval{"", "", "en"}, Geval{"xx", "de", "xx"},
                           Geval{"fr", "de", "fr"}, Geval{"", "DE", "en"}}) {
        EXPECT_EQ(LocalizationService::KiesStartTaal(g.opgeslagen, g.systeem), g.verwacht)
            << g.opgeslagen << " / " << g.systeem;
    }
}

TEST(LocalizationServiceTalen, TheFourLanguagesInTheirOwnNames)
{
    const auto talen = LocalizationService::AvailableLanguages();
    ASSERT_EQ(talen.size(), 4u);
    EXPECT_EQ(talen[0], (LanguageOption{"nl", "Nederlands"}));
    EXPECT_EQ(talen[1], (LanguageOption{"en", "English"}));
    EXPECT_EQ(talen[2], (LanguageOption{"de", "Deutsch"}));
    EXPECT_EQ(talen[3], (LanguageOption{"fr", "Fran\u00E7ais"}));
    // The lookup takes a language code, not a culture name: "en-GB" is unknown to it and gives the
    // Dutch culture.
    EXPECT_EQ(LocalizationService::CultureFor("en-GB").Naam(), "nl-NL");
}

} // namespace
} // namespace vdv
