// The life-line screen on a made-up sky for its layout tests, as `LevenslijnFabriek`: the
// Sun, the Moon, the mean node and Neptune move evenly, so a 90-year line holds the nodal
// returns and oppositions, the progressed lunation and the Neptune square; the other bodies
// are missing. The screen starts its first run at once; the sky can be made to fail.
#include "desktop/levenslijn/LevenslijnViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/KaartOmgeving.h"
#include "services/levenslijn/AstrologischeLevenslijn.h"
#include "support/NepHemel.h"

#include <memory>
#include <vector>

namespace vdv {

class LevenslijnFabriek : public QObject {
    Q_OBJECT
public:
    LevenslijnFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm()
    {
        auto omgeving = std::make_unique<testhulp::KaartOmgeving>();
        auto kaart = omgeving->Kaart("Anna");
        hemel_ = std::make_shared<test::NepHemel>(kaart->GeboorteTijdUtc);
        constexpr double J = 365.2422;
        hemel_->ZetLineair(AstroPoint::Zon, 0.0, 0.9856);
        hemel_->ZetLineair(AstroPoint::Maan, 30.0, 13.176);
        hemel_->ZetLineair(AstroPoint::Knoop, 60.0, -360.0 / (18.613 * J));
        hemel_->ZetLineair(AstroPoint::Neptunus, 10.0, 90.0 / (41.0 * J));
        LevenslijnViewModel::Argumenten a;
        a.Kaart = omgeving->Bewijs(kaart);
        a.Levenslijn = std::make_shared<const AstrologischeLevenslijn>(hemel_);
        a.Instellingen = omgeving->Instellingen;
        a.MaxParallelisme = 1;
        auto* vm = new LevenslijnViewModel(std::move(a), uitvoerder_);
        omgevingen_.push_back(std::move(omgeving));
        vm->Bereken();
        return vm;
    }
    // The positions of the sky made last fail, or work again.
    Q_INVOKABLE void hemelFaalt(bool falen)
    {
        if (falen)
            hemel_->PositieFout = "efemeride kapot";
        else
            hemel_->PositieFout.reset();
    }

private:
    ITaakUitvoerder& uitvoerder_;
    std::shared_ptr<test::NepHemel> hemel_;
    std::vector<std::unique_ptr<testhulp::KaartOmgeving>> omgevingen_;
};

namespace {
const TestFabriekRegistratie<LevenslijnFabriek> registratie("LevenslijnFabriek");
} // namespace

} // namespace vdv

#include "LevenslijnFabriek.moc"
