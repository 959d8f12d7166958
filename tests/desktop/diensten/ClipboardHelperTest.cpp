// The clipboard's retries on a clipboard that is busy for a while, and the busy codes.
#include "desktop/diensten/ClipboardHelper.h"

#include "desktop/support/TijdelijkLog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace vdv {
namespace {

// Refuses the first `bezig` attempts.
class BezigKlembord final : public IKlembord {
public:
    int Bezig = 0;
    // One counter serves all three operations and is not reset between calls. After a text that
    // was refused three times it stands at 3, and the next operation counts on from there.
    int Pogingen = 0;
    QString Inhoud;
    bool ZetTekst(const QString& tekst) override
    {
        // The test comes before the increment. With Bezig at 1, the first attempt compares 0 < 1
        // and is refused, the second compares 1 < 1 and stores the text.
        if (Pogingen++ < Bezig) return false;
        Inhoud = tekst;
        return true;
    }
    bool ZetAfbeelding(const QImage&) override { return Pogingen++ >= Bezig; }
    std::optional<QString> LeesTekst(bool& bezig) override
    {
        bezig = Pogingen++ < Bezig;
        return bezig ? std::nullopt : std::optional<QString>(Inhoud);
    }
};

// Handles this thread's events by hand, as no event loop runs in a test and a postponed attempt
// would otherwise not get its turn. It stops once the callback has filled the outcome, and after
// 400 rounds of at least 5 ms, some two seconds, at the latest.
template <class T> T Wacht(std::optional<T>& uitkomst)
{
    for (int i = 0; i < 400 && !uitkomst; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return *uitkomst;
}

TEST(ClipboardHelperTest, ABusyClipboardThatFreesUpTakesTheTextWithoutAWarning)
{
    test::TijdelijkLog log;
    BezigKlembord k;
    k.Bezig = 1;
    std::optional<bool> uitkomst;
    ClipboardHelper::SetText(
        QStringLiteral("Zon in Ram"), [&](bool ok) { uitkomst = ok; }, {}, &k);
    EXPECT_FALSE(uitkomst.has_value()) << "the second attempt waits for the pause, off the stack";
    EXPECT_TRUE(Wacht(uitkomst));
    EXPECT_EQ(k.Pogingen, 2);
    EXPECT_EQ(k.Inhoud, "Zon in Ram");
    EXPECT_EQ(log.Aantal("WARN"), 0);
}

TEST(ClipboardHelperTest, ThreeRefusalsGiveOneWarningAndFalse)
{
    test::TijdelijkLog log;
    BezigKlembord k;
    // Ten is more than the three operations below use up together: at three attempts apiece they
    // count from 0 to 8, all below 10.
    k.Bezig = 10;
    std::optional<bool> tekst, afbeelding;
    ClipboardHelper::SetText(
        QStringLiteral("x"), [&](bool ok) { tekst = ok; }, {}, &k);
    EXPECT_FALSE(Wacht(tekst));
    EXPECT_EQ(k.Pogingen, 3);
    EXPECT_EQ(log.Aantal("WARN"), 1);
    ClipboardHelper::SetImage(
        QImage(2, 2, QImage::Format_RGB32), [&](bool ok) { afbeelding = ok; }, {}, &k);
    EXPECT_FALSE(Wacht(afbeelding));
    EXPECT_EQ(log.Aantal("WARN"), 2);

    // The outer optional tells whether the callback has run, the inner one whether there was text.
    // A refused read fills the outer with an empty inner, which is what the last check looks at.
    std::optional<std::optional<QString>> gelezen;
    ClipboardHelper::GetText([&](std::optional<QString> t) { gelezen = t; }, {}, &k);
    EXPECT_FALSE(Wacht(gelezen).has_value());
}

TEST(ClipboardHelperTest, ACancelledRetryStopsQuietly)
{
    test::TijdelijkLog log;
    BezigKlembord k;
    k.Bezig = 10;
    std::stop_source stop;
    std::optional<bool> uitkomst;
    ClipboardHelper::SetText(
        QStringLiteral("x"), [&](bool ok) { uitkomst = ok; }, stop.get_token(), &k);
    // The stop falls between the first attempt, made inside SetText, and the postponed second one.
    // The callback still gets false, so a caller is not left waiting.
    stop.request_stop();
    EXPECT_FALSE(Wacht(uitkomst));
    EXPECT_EQ(k.Pogingen, 1);
    EXPECT_EQ(log.Aantal("WARN"), 0);
}

TEST(ClipboardHelperTest, TheSystemClipboardRoundTrip)
{
    std::optional<bool> gezet;
    ClipboardHelper::SetText(QStringLiteral("Maan in Kreeft"), [&](bool ok) { gezet = ok; });
    EXPECT_TRUE(Wacht(gezet));
    std::optional<std::optional<QString>> gelezen;
    ClipboardHelper::GetText([&](std::optional<QString> t) { gelezen = t; });
    EXPECT_EQ(Wacht(gelezen), std::optional<QString>(QStringLiteral("Maan in Kreeft")));
}

TEST(ClipboardHelperTest, BusyResultCodes)
{
    // The cases pin the edges: 0x800401F0 and 0x800401FF count as busy while the codes just
    // outside them do not, and 0x800700AA counts but its successor does not.
    const std::pair<std::uint32_t, bool> gevallen[] = {{0x800401EF, false}, {0x800401F0, true}, {0x800401FF, true},
                                                       {0x80040200, false}, {0x800700AA, true}, {0x800700AB, false},
                                                       {0x00000000, false}};
    for (const auto& [code, bezig] : gevallen)
        EXPECT_EQ(ClipboardHelper::IsKlembordHResult(code), bezig) << std::hex << code;
}

} // namespace
} // namespace vdv
