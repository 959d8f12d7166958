// The status line every table screen shares: its notice only when the line changes, a
// failure written out again after a language switch, and the copy command's report.
#include "desktop/scherm/SchermStatus.h"

#include "core/base/Fouten.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"

#include <QObject>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

// The order of the members matters: the status is built from the screen's pointer and its callback
// counts in meldingen, so both come before it. The callback holds `this`, so an Opstelling has to
// stay where it was made. The screen is a separate object so that a test can destroy it while the
// status lives on.
struct Opstelling {
    std::unique_ptr<QObject> scherm = std::make_unique<QObject>();
    int meldingen = 0;
    SchermStatus status{scherm.get(), [this] { ++meldingen; }};
    testhulp::NepKlembord klembord;
};

TEST(SchermStatusTest, TheNoticeComesOnlyWhenTheLineChanges)
{
    test::Taal taal("nl");
    Opstelling o;
    o.status.Zet(QStringLiteral("12 rijen"));
    o.status.Zet(QStringLiteral("12 rijen"));
    EXPECT_EQ(o.status.Tekst(), QStringLiteral("12 rijen"));
    EXPECT_EQ(o.meldingen, 1);
    o.status.Vernieuw();
    EXPECT_EQ(o.meldingen, 1) << "a plain text stands as it is";
    o.status.Wis();
    EXPECT_TRUE(o.status.Tekst().isEmpty());
    EXPECT_EQ(o.meldingen, 2);
}

TEST(SchermStatusTest, AFailureReadsAgainInTheNewLanguage)
{
    test::Taal taal("nl");
    Opstelling o;
    // The status gets the failure, not a finished sentence, which is what lets Vernieuw write it
    // again. The text of the exception stays out of the line.
    o.status.Zet(FoutTekst::Van(std::make_exception_ptr(IoFout("schijf kwijt"))));
    EXPECT_EQ(o.status.Tekst(), QStringLiteral("Er ging iets mis. Het logbestand bevat de details."));
    LocalizationService::Instance().SetLanguage("en");
    o.status.Vernieuw();
    EXPECT_EQ(o.status.Tekst(), QStringLiteral("Something went wrong. The log file holds the details."));
    // One notice for the failure and one for its new wording.
    EXPECT_EQ(o.meldingen, 2);
    // A new text ends it: the next switch leaves the line alone.
    o.status.Zet(QStringLiteral("klaar"));
    LocalizationService::Instance().SetLanguage("de");
    o.status.Vernieuw();
    EXPECT_EQ(o.status.Tekst(), QStringLiteral("klaar"));
}

TEST(SchermStatusTest, CopyingSaysWhetherTheClipboardTookTheText)
{
    test::Taal taal("en");
    Opstelling o;
    o.status.Kopieer(QStringLiteral("Zon 12°"), &o.klembord);
    EXPECT_EQ(o.klembord.Inhoud, QStringLiteral("Zon 12°"));
    EXPECT_EQ(o.status.Tekst(), QStringLiteral("Copied"));

    // A fresh setup, because its empty line tells the wait below that no answer has come yet.
    Opstelling bezet;
    bezet.klembord.Bezig = true;
    bezet.status.Kopieer(QStringLiteral("Zon 12°"), &bezet.klembord);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bezet.status.Tekst().isEmpty(); }, 5000));
    // The failure is reported only after all attempts are used up.
    EXPECT_EQ(bezet.klembord.Pogingen, ClipboardHelper::Pogingen);
    EXPECT_EQ(bezet.status.Tekst(), QStringLiteral("Clipboard not available — please try again"));

    // A screen gone before the answer hears nothing.
    Opstelling weg;
    weg.klembord.Bezig = true;
    weg.status.Kopieer(QStringLiteral("Zon 12°"), &weg.klembord);
    weg.scherm.reset();
    // Keeps the event loop running for four pauses, so that a late answer has time to arrive;
    // checking at once would prove nothing.
    QTest::qWait(4 * static_cast<int>(ClipboardHelper::Pauze.count()));
    EXPECT_TRUE(weg.status.Tekst().isEmpty());
    EXPECT_EQ(weg.meldingen, 0);
}

} // namespace
} // namespace vdv
