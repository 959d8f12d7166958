// The composite screen for its layout tests, as `ComposietFabriek`, on the calculator with
// fixed answers of the view-model tests (two source charts of Anna and Bram and a result of
// three planets with a node): "composiet" and "davison" with every action (the print dialog
// is one that the user cancels), "heropend" without saving or printing, "fout" with a
// calculator that fails.
#include "desktop/composiet/ComposietHoroscoopViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/ComposietTestHulp.h"
#include "desktop/support/GescriptePrintDialoog.h"
#include "desktop/support/KaartOmgeving.h"

#include <memory>

namespace vdv {

class ComposietFabriek : public QObject {
    Q_OBJECT
public:
    ComposietFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm(const QString& soort)
    {
        auto calc = std::make_shared<testhulp::VasteCalculator>();
        calc->Antwoord = testhulp::VasteComposiet();
        calc->Fout = soort == QStringLiteral("fout");
        auto k1 = omgeving_.Kaart("Anna");
        auto k2 = omgeving_.Kaart("Bram");
        ComposietHoroscoopViewModel::Argumenten a;
        a.Bron1 = omgeving_.Bewijs(k1);
        a.Bron2 = omgeving_.Bewijs(k2);
        a.IsDavison = soort == QStringLiteral("davison");
        a.Weergave.PlanetVisible = {};
        a.Sluiten = [this] { ++gesloten_; };
        if (soort != QStringLiteral("heropend")) {
            a.SlaOp = [this](std::shared_ptr<Radix>, ComposietHoroscoopViewModel::Afgerond klaar) {
                ++opgeslagen_;
                klaar(nullptr);
            };
            a.OpenBronkaart = [](std::shared_ptr<Radix>) {};
            a.ExporteerCsv = [](QString, QString, std::function<void(bool)> klaar) { klaar(true); };
        }
        std::shared_ptr<IPrintDialoog> dialoog;
        if (soort != QStringLiteral("heropend")) dialoog = std::make_shared<testhulp::GescriptePrintDialoog>();
        ComposietHoroscoopViewModel::Diensten d{calc, nullptr, omgeving_.Instellingen, nullptr, dialoog};
        calcs_.push_back(calc);
        return new ComposietHoroscoopViewModel(std::move(a), std::move(d), uitvoerder_);
    }
    // Starts the computation the main window starts once the screen is shown.
    Q_INVOKABLE void bereken(QObject* scherm)
    {
        if (auto* vm = qobject_cast<ComposietHoroscoopViewModel*>(scherm)) vm->Bereken();
    }
    Q_INVOKABLE int opgeslagen() const { return opgeslagen_; }
    Q_INVOKABLE int gesloten() const { return gesloten_; }

private:
    ITaakUitvoerder& uitvoerder_;
    testhulp::KaartOmgeving omgeving_;
    std::vector<std::shared_ptr<testhulp::VasteCalculator>> calcs_;
    int opgeslagen_ = 0;
    int gesloten_ = 0;
};

namespace {
const TestFabriekRegistratie<ComposietFabriek> registratie("ComposietFabriek");
} // namespace

} // namespace vdv

#include "ComposietFabriek.moc"
