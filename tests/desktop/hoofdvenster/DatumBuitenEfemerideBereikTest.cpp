// Every screen that computes from a date typed on it, opened from the main window for a chart
// (of 1990 unless the row says otherwise) on the program's own ephemeris, with that date put
// beyond the years the ephemeris files cover (5402 BC to 5399 for the Debian files: swetest
// computes 31.12.5399 13:33 UT and refuses 13:34): the screen says which moment cannot be
// computed and the first and last moments the files cover, in the user's language, not an empty result or the
// general failure, and logs the failure at error level under its own tag.
#include "desktop/hoofdvenster/EchteLiveHoroscoop.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/live/LiveHoroscoopViewModel.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/support/Taal.h"
#include "desktop/support/Totdat.h"

#include <QDate>
#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

struct Scherm {
    const char* Wat;
    int GeboorteJaar;
    // The main window's command that opens the screen; null: the live chart of now.
    const char* Commando;
    const char* DatumEigenschap;
    QDate Datum;
    const char* MeldingEigenschap;
    const char* Jaar;
    const char* LogDeel;
};

// The moment named is the first the screen asked for (its search or sampling decides which),
// so it is held to its year; the edges are the files' own: swetest computes 31.12.5399 13:33
// UT and refuses 13:34.
bool Verwacht(const char* taal, const char* jaar, const std::string& melding)
{
    const bool duits = std::string(taal) == "de";
    const std::string begin = duits ? "Die Planetenst\u00e4nde f\u00fcr " : "The planetary positions for ";
    const std::string slot = duits ? " UT sind nicht berechenbar: Die Ephemeridendateien reichen von 30.12.5402 v. "
                                     "Chr. 05:23 bis 31.12.5399 13:33 UT."
                                   : " UT cannot be computed: the ephemeris files reach from 30/12/5402 BC 05:23 to "
                                     "31/12/5399 13:33 UT.";
    const std::string jaarDeel = std::string(duits ? "." : "/") + jaar + " ";
    return melding.size() > begin.size() + slot.size() && melding.rfind(begin, 0) == 0 &&
           melding.compare(melding.size() - slot.size(), slot.size(), slot) == 0 &&
           melding.find(jaarDeel, begin.size()) == begin.size() + 5;
}

TEST(DatumBuitenEfemerideBereikTest, EveryScreenSaysWhyADateBeyondTheFilesCannotBeComputed)
{
    const Scherm schermen[] = {
        {"transits, the date", 1990, "toonTransitiesCommand", "peilDatum", QDate(9999, 6, 15), "statusTekst", "9999",
         "[Transits]"},
        // Born in the last year of the files, progressed to 9999: the screen holds the age at 1000
        // years, and a day for a year puts the progressed moment 1000 days on, in March 5402.
        {"progressions, the date", 5399, "toonProgressiesCommand", "progressieDatum", QDate(9999, 6, 15), "foutmelding",
         "5402", "[Progressies]"},
        {"dignities, the reference date", 1990, "toonDigniteitenCommand", "referentieDatum", QDate(6000, 3, 1),
         "foutmelding", "6000", "[Digniteiten]"},
        {"archetypes, the reference date", 1990, "toonArchetypenZielsevolutieCommand", "referentieDatum",
         QDate(6000, 3, 1), "foutmelding", "6000", "[Archetypen]"},
        {"time lords, the simulation date", 1990, "toonTijdsherenCommand", "simulatieDatum", QDate(6000, 3, 1),
         "foutmelding", "6000", "[Tijdsheren]"},
        {"time lords, the last year of the date field", 1990, "toonTijdsherenCommand", "simulatieDatum",
         QDate(9999, 6, 15), "foutmelding", "9999", "[Tijdsheren]"},
        {"dignities, the last year of the date field", 1990, "toonDigniteitenCommand", "referentieDatum",
         QDate(9999, 6, 15), "foutmelding", "9999", "[Digniteiten]"},
        {"archetypes, the last year of the date field", 1990, "toonArchetypenZielsevolutieCommand", "referentieDatum",
         QDate(9999, 6, 15), "foutmelding", "9999", "[Archetypen]"},
        {"the live chart, its date", 1990, nullptr, "huidigDatum", QDate(9999, 6, 15), "foutmelding", "9999",
         "[LiveHoroscoop]"},
    };
    for (const char* taal : {"en", "de"}) {
        for (const Scherm& s : schermen) {
            SCOPED_TRACE(std::string(taal) + ": " + s.Wat);
            // The live chart as the program makes it, on this window's services and pool.
            testhulp::HoofdvensterOmgeving* omgeving = nullptr;
            testhulp::HoofdvensterOmgeving o([](ServiceContainer& c) { testhulp::VoegProgrammaDienstenToe(c); },
                                             testhulp::EchteLiveHoroscoop(omgeving));
            omgeving = &o;
            test::Taal t(taal);
            auto kaart = o.Kaarten.Kaart("Anna");
            kaart->GeboorteTijdUtc = DateTimeOffset(s.GeboorteJaar, 6, 15, 12, 0, 0, TimeSpan::Zero());
            ASSERT_EQ(o.Open(kaart), true);
            if (s.Commando != nullptr) {
                Command* c = o.Vm->Commando(s.Commando);
                ASSERT_NE(c, nullptr);
                ASSERT_TRUE(c->canExecute());
                c->execute({});
            } else {
                o.Vm->HuidigeMoment({});
            }
            o.Draai();
            QObject* scherm = o.Vm->currentView();
            ASSERT_NE(scherm, nullptr);
            ASSERT_TRUE(testhulp::Totdat([&] {
                o.Draai();
                return !scherm->property("isBezig").toBool();
            }));
            const auto foutenVooraf = o.Logger->Met("ERROR").size();

            ASSERT_TRUE(scherm->setProperty(s.DatumEigenschap, s.Datum));
            EXPECT_TRUE(testhulp::Totdat([&] {
                o.Draai();
                return Verwacht(taal, s.Jaar, scherm->property(s.MeldingEigenschap).toString().toStdString());
            })) << scherm->property(s.MeldingEigenschap).toString().toStdString()
                << " / " << (o.Logger->Met("ERROR").empty() ? std::string() : o.Logger->Met("ERROR").back().Tekst);
            const auto fouten = o.Logger->Met("ERROR");
            EXPECT_GT(fouten.size(), foutenVooraf);
            if (fouten.size() > foutenVooraf) {
                EXPECT_NE(fouten.back().Tekst.find(s.LogDeel), std::string::npos) << fouten.back().Tekst;
            }
        }
    }
}

} // namespace
} // namespace vdv
