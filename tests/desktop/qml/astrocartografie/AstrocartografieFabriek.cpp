// The astrocartography screen for its layout tests, as `AstrocartografieFabriek`: a chart of
// 21 June 1990, 12:00 UT, Amsterdam, on the real ephemeris, its natal lines computed once
// the test runs the waiting work.
#include "desktop/astrocartografie/AstrocartografieViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/ephemeris/EphemerisService.h"

#include <memory>

namespace vdv {

class AstrocartografieFabriek : public QObject {
    Q_OBJECT
public:
    AstrocartografieFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm()
    {
        auto kaart = std::make_shared<Radix>();
        kaart->Label = "Proefkaart";
        kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
        kaart->Latitude = 52.37;
        kaart->Longitude = 4.90;
        AstrocartografieViewModel::Argumenten a;
        a.Efemeride = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
        a.Kaart = kaart;
        a.Zone = KaartTijdzone::AlleenUtc(nullptr);
        a.Nu = DateTimeOffset(2026, 3, 1, 0, 0, 0, TimeSpan::Zero());
        a.SolaarZoekerOpenen = [] {};
        auto* vm = new AstrocartografieViewModel(std::move(a), uitvoerder_);
        vm->Herlaad();
        return vm;
    }

private:
    ITaakUitvoerder& uitvoerder_;
};

namespace {
const TestFabriekRegistratie<AstrocartografieFabriek> registratie("AstrocartografieFabriek");
} // namespace

} // namespace vdv

#include "AstrocartografieFabriek.moc"
