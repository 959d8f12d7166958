// PNG snapshots of a part of a screen: the "HoofdTabs" control of a small layout saved at
// one pixel per unit, the suggested name, a cancelled picker and a failed write.
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/diensten/SnapshotService.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "desktop/support/TijdelijkLog.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::GescripteDialogHost;
using testhulp::HandmatigeUitvoerder;

// Being both a QObject and an ISnapshotKaartNaam, it fits in the layout's `vm` property and can
// still supply a chart name. The tests change Naam between calls to cover several names with one
// screen.
class SchermMetKaart final : public QObject, public ISnapshotKaartNaam {
public:
    std::optional<QString> Naam;
    std::optional<QString> SnapshotKaartNaam() const override { return Naam; }
};

// A layout with its screen's view model, the tabs to save (300.7 × 200.2 units, red with a
// blue left quarter) and the snapshot button inside a nested item.
class Scherm {
public:
    // The default width has a fraction so that truncating and rounding give different pictures; 0
    // gives a control with nothing to save.
    explicit Scherm(double breedte = 300.7)
    {
        // The component uses the engine of the view that will show it, so the items and their
        // window share one engine.
        QQmlComponent component(view_.engine());
        // `vm` sits on the root while the button lies one item deeper, so a search that starts at
        // the button has to climb past its direct parent to find the view model.
        component.setData(QStringLiteral(R"(
            import QtQuick
            Item {
                width: 400; height: 300
                property QtObject vm: null
                Rectangle {
                    objectName: "HoofdTabs"; width: %1; height: 200.2; color: "red"
                    Rectangle { width: 75; height: 200; color: "blue" }
                }
                Item { y: 250; Item { objectName: "knop"; width: 40; height: 20 } }
            })")
                              .arg(breedte)
                              .toUtf8(),
                          QUrl());
        auto* wortel = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(wortel, nullptr) << component.errorString().toStdString();
        view_.setContent(QUrl(), &component, wortel);
        view_.show();
        // An item can only be grabbed from a window that is shown and rendering, so the
        // constructor waits for that before a test gets the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view_));
        wortel_ = wortel;
    }

    // findChild searches all levels below the root, so the nesting of the button does not matter.
    QQuickItem* Knop() const { return wortel_->findChild<QQuickItem*>("knop"); }
    QQuickItem* Tabs() const { return wortel_->findChild<QQuickItem*>("HoofdTabs"); }
    // Only a pointer is stored; the view model stays owned by the test that made it.
    void ZetVm(QObject* vm) { wortel_->setProperty("vm", QVariant::fromValue(vm)); }

private:
    QQuickView view_;
    QQuickItem* wortel_ = nullptr;
};

// Waits for the grab, runs the write and delivers its answer.
template <class Klaar> bool Wacht(HandmatigeUitvoerder& uitvoerder, const Klaar& klaar)
{
    // qWaitFor handles events between its tries. The grab finishes in the event loop and only then
    // is the write queued, so one run of the queue straight after the call would come too early.
    // Each try therefore runs what is waiting, delivers the answers and looks again; false means
    // time ran out.
    return QTest::qWaitFor([&] {
        uitvoerder.VoerUit();
        HandmatigeUitvoerder::Lever();
        return klaar();
    });
}

TEST(SnapshotService, SavesTheControlAtOnePixelPerUnitTruncated)
{
    test::TijdelijkLog log;
    Scherm scherm;
    HandmatigeUitvoerder uitvoerder;
    const std::string pad = log.Map() / "tabs.png";
    std::optional<bool> geschreven;
    // The callback gets a result and an error apart from each other; a successful save must bring
    // an empty error.
    SnapshotService::OpslaanAlsPng(scherm.Tabs(), pad, uitvoerder, [&](bool ok, std::exception_ptr fout) {
        EXPECT_FALSE(fout);
        geschreven = ok;
    });
    ASSERT_TRUE(Wacht(uitvoerder, [&] { return geschreven.has_value(); }));
    EXPECT_TRUE(*geschreven);
    QImage beeld(QString::fromStdString(pad));
    ASSERT_FALSE(beeld.isNull());
    // The fractions are dropped: 300.7 becomes 300 and 200.2 becomes 200. Rounding would have made
    // the picture 301 wide.
    EXPECT_EQ(beeld.size(), QSize(300, 200));
    // At one pixel per unit the blue part covers x 0 to 74, so x = 10 lies inside it and x = 200
    // lies in the red. A blank, shifted or mirrored picture would fail one of the two.
    EXPECT_EQ(QColor(beeld.pixel(10, 100)), QColor(Qt::blue));
    EXPECT_EQ(QColor(beeld.pixel(200, 100)), QColor(Qt::red));
    // PNG stores its density per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
    EXPECT_EQ(beeld.dotsPerMeterX(), 3780); // 96 dpi
    // No side file with the suffix .tmp may stay next to the finished picture.
    EXPECT_FALSE(std::filesystem::exists(pad + ".tmp"));
    EXPECT_EQ(log.Aantal("WARN") + log.Aantal("ERROR"), 0);
}

TEST(SnapshotService, AControlWithoutWidthWritesNothing)
{
    test::TijdelijkLog log;
    Scherm scherm(0.0);
    HandmatigeUitvoerder uitvoerder;
    const std::string pad = log.Map() / "leeg.png";
    std::optional<bool> geschreven;
    SnapshotService::OpslaanAlsPng(scherm.Tabs(), pad, uitvoerder,
                                   [&](bool ok, std::exception_ptr) { geschreven = ok; });
    // There is no waiting here: with nothing to grab, the answer comes before OpslaanAlsPng
    // returns.
    ASSERT_TRUE(geschreven.has_value());
    // An empty control is an answer of false and not an error, which is why the log must stay
    // without warnings too.
    EXPECT_FALSE(*geschreven);
    EXPECT_EQ(uitvoerder.Wachtend(), 0u);
    EXPECT_FALSE(std::filesystem::exists(pad));
    EXPECT_EQ(log.Aantal("WARN") + log.Aantal("ERROR"), 0);
}

TEST(SnapshotService, TheSuggestedNameIsTheChartsNameAndTheScreensName)
{
    struct Geval {
        std::optional<QString> KaartNaam;
        QString Verwacht;
    };
    // Slash and backslash would split the name into folders, so each becomes a hyphen: A/B\C turns
    // into A-B-C. A missing name and an empty one both drop the separator as well, leaving no
    // loose " - " in front.
    const std::vector<Geval> gevallen = {
        {QStringLiteral("A/B\\C"), QStringLiteral("A-B-C - Dignities.png")},
        {std::nullopt, QStringLiteral("Dignities.png")},
        {QString(), QStringLiteral("Dignities.png")},
        {QStringLiteral("Anna Bakker"), QStringLiteral("Anna Bakker - Dignities.png")},
    };
    Scherm scherm;
    SchermMetKaart vm;
    scherm.ZetVm(&vm);
    for (const auto& g : gevallen) {
        // The name is read again at each call, so one screen serves all the cases.
        vm.Naam = g.KaartNaam;
        EXPECT_EQ(SnapshotService::VoorgesteldeNaam(scherm.Knop(), QStringLiteral("Dignities")), g.Verwacht);
    }
    // A screen that is no chart screen: its name alone.
    QObject anders;
    scherm.ZetVm(&anders);
    // The ampersand and the spaces of a screen name are kept as they are.
    EXPECT_EQ(SnapshotService::VoorgesteldeNaam(scherm.Knop(), QStringLiteral("Rulership & Receptions")),
              QStringLiteral("Rulership & Receptions.png"));
}

TEST(SnapshotService, TheButtonAsksWhereAndSavesTheTabsThere)
{
    test::TijdelijkLog log;
    Scherm scherm;
    SchermMetKaart vm;
    vm.Naam = QStringLiteral("Anna");
    scherm.ZetVm(&vm);
    HandmatigeUitvoerder uitvoerder;
    GescripteDialogHost host;
    const std::string pad = log.Map() / "gekozen.png";
    // The cast picks out the file picker; any other dialog given to this answer, such as the
    // closing message, is left alone.
    host.Antwoord = [&](DialoogViewModel& d) {
        if (auto* kiezer = dynamic_cast<BestandKiesDialogViewModel*>(&d))
            kiezer->kies(QUrl::fromLocalFile(QString::fromStdString(pad)));
    };
    bool klaar = false;
    // The language is fixed before the call because the message checked at the end is compared as
    // English text.
    test::Taal en("en");
    // Only the button is passed. The service has to find both the HoofdTabs control and the chart
    // name from there.
    SnapshotService::MaakSnapshotViaKnop(scherm.Knop(), QStringLiteral("Time lords"), host, uitvoerder,
                                         [&] { klaar = true; });
    ASSERT_TRUE(Wacht(uitvoerder, [&] { return klaar; }));
    ASSERT_FALSE(host.Getoond.empty());
    // The picker is the first dialog shown; the message about the result comes after it.
    auto* kiezer = dynamic_cast<BestandKiesDialogViewModel*>(host.Getoond.front().get());
    ASSERT_NE(kiezer, nullptr);
    EXPECT_EQ(kiezer->soort(), BestandKiesDialogViewModel::Opslaan);
    EXPECT_EQ(kiezer->voorgesteldeNaam(), QStringLiteral("Anna - Time lords.png"));
    // The size matches that of the tabs and not the 40 by 20 of the button or the 400 by 300 of
    // the whole layout.
    EXPECT_EQ(QImage(QString::fromStdString(pad)).size(), QSize(300, 200));
    EXPECT_EQ(log.Aantal("WARN") + log.Aantal("ERROR"), 0);
    // Where it went, said over the screen.
    auto* melding = host.Laatste<BerichtDialogViewModel>();
    ASSERT_NE(melding, nullptr);
    EXPECT_EQ(melding->bericht().toStdString(), "Image saved: " + pad);
}

// A cancelled picker does nothing and says nothing; a write that fails says which file and
// why, and logs it.
TEST(SnapshotService, ACancelledPickerSaysNothingAndAFailedWriteSaysWhy)
{
    // This screen has no view model, so the suggested name is the screen name alone, which the log
    // line further down relies on.
    Scherm scherm;
    HandmatigeUitvoerder uitvoerder;
    {
        test::TijdelijkLog log;
        GescripteDialogHost host;
        // Closing the picker without a choice is what cancelling means here.
        host.Antwoord = [](DialoogViewModel& d) { d.sluit(); };
        bool klaar = false;
        SnapshotService::MaakSnapshotViaKnop(scherm.Knop(), QStringLiteral("Archetypes"), host, uitvoerder,
                                             [&] { klaar = true; });
        // Cancelling still calls the completion callback, and does so before MaakSnapshotViaKnop
        // returns, so no waiting is needed.
        EXPECT_TRUE(klaar);
        EXPECT_EQ(uitvoerder.Wachtend(), 0u);
        EXPECT_EQ(log.Aantal("WARN") + log.Aantal("ERROR"), 0);
        EXPECT_EQ(host.Getoond.size(), 1u) << "only the picker";
    }
    {
        test::TijdelijkLog log;
        GescripteDialogHost host;
        test::Taal en("en");
        // The folder bestaat-niet is never made, so the path can be chosen but not written.
        const std::string pad = log.Map() / "bestaat-niet/tabs.png";
        host.Antwoord = [&](DialoogViewModel& d) {
            if (auto* kiezer = dynamic_cast<BestandKiesDialogViewModel*>(&d))
                kiezer->kies(QUrl::fromLocalFile(QString::fromStdString(pad)));
        };
        bool klaar = false;
        SnapshotService::MaakSnapshotViaKnop(scherm.Knop(), QStringLiteral("Archetypes"), host, uitvoerder,
                                             [&] { klaar = true; });
        // The completion callback follows a failed write too; without it this wait would run out
        // of time.
        ASSERT_TRUE(Wacht(uitvoerder, [&] { return klaar; }));
        EXPECT_EQ(log.Aantal("WARN"), 1);
        // The log names the suggested file, Archetypes.png, while the message to the user below
        // names the chosen one, tabs.png.
        EXPECT_NE(log.Tekst().find("[Snapshot] Opslaan van 'Archetypes.png' mislukt (IO-fout): "), std::string::npos)
            << log.Tekst();
        auto* melding = host.Laatste<BerichtDialogViewModel>();
        ASSERT_NE(melding, nullptr) << "the failure reached the log alone";
        EXPECT_EQ(melding->bericht(), QStringLiteral("tabs.png could not be saved: the folder does not exist."));
    }
}

} // namespace
} // namespace vdv
