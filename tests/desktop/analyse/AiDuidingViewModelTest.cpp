// The AI prompt screen: every change of the question, a switch or the language builds the
// text again before it is announced; the copy puts exactly the shown text on the clipboard
// and says how it went; the title names the chart.
#include "desktop/analyse/AiDuidingViewModel.h"

#include "desktop/kit/Command.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"

#include <QCoreApplication>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace vdv {
namespace {

using A = AstroPoint;
using T = AspectType;

// Builds the screen with a callback and a clipboard that live in the fixture. The screen keeps
// pointers to both, so it must be gone before the fixture is; the tests see to that by holding it
// in a local variable. Through these two members they can see what the screen did outside itself.
class AiDuidingViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<AiDuidingViewModel> Scherm()
    {
        AiDuidingViewModel::Argumenten a;
        a.Naam = "Vera";
        // The Sun at 5°30' Sagittarius and the Moon at 10°15' Aries, in a trine of 4°45'
        // applying; a semi-sextile beside it.
        a.Kaart.Posities = {{A::Zon, 245.5, 0, 1, 1}, {A::Maan, 10.25, 0, 1, 13}};
        // Two houses of 180° each. The Sun at 245.5° is past the second cusp and so in house 2,
        // whose cusp at 180° reads as 0°00' Libra.
        a.Kaart.Huizen = {{1, 0.0}, {2, 180.0}};
        a.Kaart.Aspecten = {{T::Trigon, A::Zon, A::Maan, 120, 4.75, true},
                            {T::SemiSextiel, A::Zon, A::Maan, 30, 0.5, true}};
        a.Terug = [this] { ++terug_; };
        a.Klembord = &klembord_;
        return std::make_unique<AiDuidingViewModel>(std::move(a));
    }

    test::Taal taal_{"en"};
    testhulp::NepKlembord klembord_;
    int terug_ = 0;
};

TEST_F(AiDuidingViewModelTest, ElkeWijzigingBouwtDeTekstVoordatZeWordtGemeld)
{
    const auto vm = Scherm();
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Generate AI interpretation prompt \u2014 Vera");
    EXPECT_TRUE(vm->PromptTekst().contains(QStringLiteral("Sun 5°30' Sagittarius in house 2")));
    EXPECT_FALSE(vm->PromptTekst().contains(QStringLiteral("Trine")));

    // Records the signals in the order they arrive. The handler for the options reads the prompt
    // while the signal is being sent, so its entry names the trine only if the text had already
    // been rebuilt at that moment.
    std::vector<std::string> gemeld;
    QObject::connect(vm.get(), &AiDuidingViewModel::promptTekstChanged, [&] { gemeld.push_back("prompt"); });
    QObject::connect(vm.get(), &AiDuidingViewModel::optiesChanged, [&] {
        gemeld.push_back(vm->PromptTekst().contains(QStringLiteral("Sun Trine Moon (orb: 4°45')"))
                             ? "opties, met trigoon"
                             : "opties");
    });
    QObject::connect(vm.get(), &AiDuidingViewModel::focusvraagChanged, [&] { gemeld.push_back("vraag"); });

    vm->SetMetMajeureAspecten(true);
    EXPECT_EQ(gemeld, (std::vector<std::string>{"prompt", "opties, met trigoon"}));
    gemeld.clear();
    vm->SetMetMajeureAspecten(true);
    EXPECT_TRUE(gemeld.empty()) << "the same value changes nothing";

    vm->SetMetToepassing(true);
    EXPECT_TRUE(vm->PromptTekst().contains(QStringLiteral("Sun Trine Moon (orb: 4°45', applying)")));
    vm->SetMetMajeureAspecten(false);
    EXPECT_TRUE(vm->MetToepassing()) << "the switch keeps its state while the aspects are off";
    EXPECT_FALSE(vm->PromptTekst().contains(QStringLiteral("Trine")));

    gemeld.clear();
    // The question is kept with its spaces so that typing is not disturbed; only the prompt gets
    // the trimmed form.
    vm->SetFocusvraag(QStringLiteral("  Career?  "));
    EXPECT_EQ(gemeld, (std::vector<std::string>{"prompt", "vraag"}));
    EXPECT_EQ(vm->Focusvraag(), QStringLiteral("  Career?  ")) << "the box keeps what was typed";
    EXPECT_TRUE(vm->PromptTekst().contains(QStringLiteral("\nSpecific question: Career?\n")));

    vm->SetMetHuiscuspen(true);
    EXPECT_TRUE(vm->PromptTekst().contains(QStringLiteral("House 2: ♎ Libra 0°00'")));
    vm->SetMetStructuuroverzicht(true);
    // Fire 2 is the Sun in Sagittarius and the Moon in Aries. The elements come directly below the
    // heading because this chart has no Ascendant, and so no line for its ruler.
    EXPECT_TRUE(vm->PromptTekst().contains(QStringLiteral("STRUCTURAL OVERVIEW\nDominant elements: Fire 2")));

    vm->TerugCommand()->execute();
    EXPECT_EQ(terug_, 1);
}

TEST_F(AiDuidingViewModelTest, TaalwisselHoudtDeOptiesEnVertaaltAlles)
{
    const auto vm = Scherm();
    vm->SetMetMajeureAspecten(true);
    vm->SetMetToepassing(true);
    vm->SetFocusvraag(QStringLiteral("Relaties?"));
    int titels = 0;
    // Connected after the options and the question are set, so the count of 1 below comes from the
    // change of language alone.
    QObject::connect(vm.get(), &AiDuidingViewModel::schermTitelChanged, [&] { ++titels; });

    // The language is changed at the service and nothing is called on the screen, so the screen
    // has to pick up the change by itself.
    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(titels, 1);
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Générer un prompt pour une interprétation par IA \u2014 Vera");
    const std::string tekst = vm->PromptTekst().toStdString();
    EXPECT_NE(tekst.find("DONNÉES DU THÈME"), std::string::npos) << tekst;
    // Only the label is translated, with the no-break space French puts before a colon; the
    // question stays as it was typed.
    EXPECT_NE(tekst.find("Question précise\u00A0: Relaties?"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Soleil Trigone Lune (orbe\u00A0: 4°45', appliquant)"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("Sun"), std::string::npos) << tekst;
    EXPECT_TRUE(vm->MetMajeureAspecten());
    EXPECT_TRUE(vm->MetToepassing());
}

TEST_F(AiDuidingViewModelTest, KopierenZetDeGetoondeTekstOpHetKlembord)
{
    const auto vm = Scherm();
    vm->SetFocusvraag(QStringLiteral("Career?"));
    vm->KopieerCommand()->execute();
    // Stops the test when nothing was copied, since the next line reads the value.
    ASSERT_TRUE(klembord_.Inhoud);
    EXPECT_EQ(*klembord_.Inhoud, vm->PromptTekst());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Copied"));

    // This also empties the status, which the waiting loop below depends on: with "Copied" still
    // there it would end at once.
    vm->SetMetHuiscuspen(true);
    EXPECT_TRUE(vm->StatusTekst().isEmpty()) << "the text shown is no longer the one copied";

    // A clipboard that stays busy: three tries 100 ms apart, then the status says so instead
    // of the screen staying silent as if it had copied.
    klembord_.Bezig = true;
    vm->KopieerCommand()->execute();
    // No event loop runs in the test, so the events that drive the later tries are handled here by
    // hand. The limit of 400 rounds of 5 ms is at least two seconds, far more than the tries need,
    // and keeps a status that never comes from hanging the test.
    for (int i = 0; i < 400 && vm->StatusTekst().isEmpty(); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Clipboard not available \u2014 please try again"));
}

} // namespace
} // namespace vdv
