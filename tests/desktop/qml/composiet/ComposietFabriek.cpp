// The composite screen for its layout tests, as `ComposietFabriek`, on the calculator with
// fixed answers of the view-model tests (two source charts of Anna and Bram and a result of
// three planets with a node): "composiet" and "davison" with every action (the print dialog
// is one that the user cancels, the CSV export says it wrote the file), "heropend" without
// saving or printing, "fout" with a calculator that fails; "davison-vol" as "davison" with
// thirty points in each source chart.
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
        if (soort.endsWith(QStringLiteral("-vol"))) {
            std::vector<PuntPositie> veel;
            for (int punt : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 20,
                             21, 22, 30, 31, 32, 33, 34, 40, 41, 42, 50, 51, 52, 53, 60}) {
                PuntPositie p;
                p.Punt = static_cast<AstroPoint>(punt);
                p.Longitude = 11.5 * veel.size();
                p.Speed = 1.0;
                veel.push_back(p);
            }
            calc->Antwoord.Posities1 = Lijst<PuntPositie>(veel);
            calc->Antwoord.Posities2 = Lijst<PuntPositie>(veel);
        }
        auto k1 = omgeving_.Kaart("Anna");
        auto k2 = omgeving_.Kaart("Bram");
        ComposietHoroscoopViewModel::Argumenten a;
        a.Bron1 = omgeving_.Bewijs(k1);
        a.Bron2 = omgeving_.Bewijs(k2);
        a.IsDavison = soort.startsWith(QStringLiteral("davison"));
        a.Weergave.PlanetVisible = {};
        a.Sluiten = [this] { ++gesloten_; };
        if (soort != QStringLiteral("heropend")) {
            a.SlaOp = [this](std::shared_ptr<Radix>, ComposietHoroscoopViewModel::Afgerond klaar) {
                ++opgeslagen_;
                klaar(nullptr);
            };
            a.OpenBronkaart = [](std::shared_ptr<Radix>) {};
            a.ExporteerCsv = [](QString naam, QString, std::function<void(CsvUitkomst)> klaar) {
                klaar(CsvUitkomst::Geschreven("/home/anna/Documenten/Sternwald/" + naam.toStdString()));
            };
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
