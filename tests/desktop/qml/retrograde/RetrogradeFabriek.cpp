// The retrograde periods screen on a scripted ephemeris for its layout tests, as
// `RetrogradeFabriek`: in 2024 Mercury is retrograde from 1 to 25 April and Mars from
// 6 December into February, in 2025 Venus from 2 March to 13 April; the screen opens on
// June 2024 and starts loading at once. The stations can be made to fail.
#include "desktop/qml/TestFabriek.h"
#include "desktop/retrograde/RetrogradePeriodesViewModel.h"
#include "services/astronomie/RetrogradeEfemeride.h"

#include <memory>

namespace vdv {

class RetrogradeFabriek : public QObject {
    Q_OBJECT
public:
    RetrogradeFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm()
    {
        efemeride_ = std::make_shared<test::RetrogradeEfemeride>();
        const auto utc = [](int j, int m, int d) { return DateTimeOffset(j, m, d, 0, 0, 0, TimeSpan::Zero()); };
        efemeride_->Zet(AstroPoint::Mercurius, {.Rx = utc(2024, 4, 1), .RxLengte = 27.0, .TerugDagen = 24.0});
        efemeride_->Zet(AstroPoint::Mars, {.Rx = utc(2024, 12, 6), .RxLengte = 126.0, .TerugDagen = 79.0});
        efemeride_->Zet(AstroPoint::Venus, {.Rx = utc(2025, 3, 2), .RxLengte = 10.8, .TerugDagen = 42.0});
        RetrogradePeriodesViewModel::Argumenten a;
        a.Ephemeris = efemeride_;
        a.Nu = [utc] { return utc(2024, 6, 10); };
        auto* vm = new RetrogradePeriodesViewModel(std::move(a), uitvoerder_);
        vm->Laad();
        return vm;
    }
    // The station search of the screen made last fails or works again.
    Q_INVOKABLE void statiesFalen(bool falen) { efemeride_->statiesFalen = falen; }

private:
    ITaakUitvoerder& uitvoerder_;
    std::shared_ptr<test::RetrogradeEfemeride> efemeride_;
};

namespace {
const TestFabriekRegistratie<RetrogradeFabriek> registratie("RetrogradeFabriek");
} // namespace

} // namespace vdv

#include "RetrogradeFabriek.moc"
