// The aspect list and the AI prompt screen for their layout tests, as `AnalyseFabriek`.
#include "core/models/chart/Aspect.h"
#include "desktop/analyse/AiDuidingViewModel.h"
#include "desktop/analyse/TekstlijstViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/support/GescriptePrintDialoog.h"

#include <QQmlEngine>
#include <memory>
#include <vector>

namespace vdv {

class AnalyseFabriek : public QObject {
    Q_OBJECT
public:
    AnalyseFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), gedeeld_(gedeeld) {}

    // The filled aspect list of four aspects (a Sun-Moon trine, a Sun-Mars opposition, a
    // Venus-Saturn square and a Moon-Jupiter conjunction) for "Anna", with an empty wheel
    // or none. The factory keeps the screen.
    Q_INVOKABLE QObject* tekstlijst(bool metWiel)
    {
        using A = AstroPoint;
        using T = AspectType;
        TekstlijstViewModel::Argumenten a;
        a.Aspecten = std::vector<Aspect>{{T::Trigon, A::Zon, A::Maan, 120, 1.5, true},
                                         {T::Oppositie, A::Zon, A::Mars, 180, 2.25, false},
                                         {T::Kwadrant, A::Venus, A::Saturnus, 90, 0.5, true},
                                         {T::Conjunctie, A::Maan, A::Jupiter, 0, 3.0, false}};
        a.PersoonNaam = "Anna";
        if (metWiel) a.WielData = std::make_shared<const ChartRenderData>();
        // A print dialog that the user cancels, over a report of the list.
        a.Basis.Radix_ = std::make_shared<Radix>();
        a.PrintDialoog = std::make_shared<testhulp::GescriptePrintDialoog>();
        a.MaakRapport = [](PrintExportGegevens g, PrintExportOpties o) -> std::function<pdf::PdfBytes()> {
            return [g, o] { return ParvekPdfExportService::GenereerBytes(g, o, std::nullopt, std::nullopt, 0); };
        };
        TekstlijstViewModel* gemaakt = nullptr;
        TekstlijstViewModel::MaakAspectenlijst(std::move(a), gedeeld_.Uitvoerder(),
                                               [this, &gemaakt](std::shared_ptr<TekstlijstViewModel> vm) {
                                                   gemaakt = vm.get();
                                                   tekstlijsten_.push_back(std::move(vm));
                                               },
                                               {});
        gedeeld_.voerWerkUit();
        if (gemaakt != nullptr) QQmlEngine::setObjectOwnership(gemaakt, QQmlEngine::CppOwnership);
        return gemaakt;
    }

    // The AI prompt of "Anna": the Sun at 5°30' Sagittarius and the Moon at 10°15' Aries
    // (a trine of 4°45'), two cusps; `regels` more points of no value make the text long.
    // The factory keeps the screen.
    Q_INVOKABLE QObject* aiDuiding(int regels)
    {
        using A = AstroPoint;
        AiDuidingViewModel::Argumenten a;
        a.Naam = "Anna";
        a.Kaart.Posities = {{A::Zon, 245.5, 0, 1, 1}, {A::Maan, 10.25, 0, 1, 13}};
        for (int i = 0; i < regels; ++i) a.Kaart.Posities.push_back({A::Chiron, i * 3.0, 0, 1, 0.01});
        a.Kaart.Huizen = {{1, 0.0}, {2, 180.0}};
        a.Kaart.Aspecten = {{AspectType::Trigon, A::Zon, A::Maan, 120, 4.75, true}};
        auto vm = std::make_shared<AiDuidingViewModel>(std::move(a));
        QQmlEngine::setObjectOwnership(vm.get(), QQmlEngine::CppOwnership);
        aiDuidingen_.push_back(vm);
        return vm.get();
    }

private:
    TestFabriek& gedeeld_;
    std::vector<std::shared_ptr<TekstlijstViewModel>> tekstlijsten_;
    std::vector<std::shared_ptr<AiDuidingViewModel>> aiDuidingen_;
};

namespace {
const TestFabriekRegistratie<AnalyseFabriek> registratie("AnalyseFabriek");
} // namespace

} // namespace vdv

#include "AnalyseFabriek.moc"
