// The moon dates screen on the program's ephemeris for its layout tests, as
// `MaandatumsFabriek`: the year 2024 in the Amsterdam zone, loading at once.
#include "desktop/maandatums/MaandatumsViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/timezone/TimezoneService.h"

#include <memory>

namespace vdv {

class MaandatumsFabriek : public QObject {
    Q_OBJECT
public:
    MaandatumsFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm()
    {
        MaandatumsViewModel::Argumenten a;
        a.Ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe", nullptr);
        a.Zone = KaartTijdzone::VoorZone("Europe/Amsterdam", std::make_shared<TimezoneService>(), 4.9);
        a.Nu = [] { return DateTimeOffset(2024, 6, 10, 12, 0, 0, TimeSpan::Zero()); };
        auto* vm = new MaandatumsViewModel(std::move(a), uitvoerder_);
        vm->Laad();
        return vm;
    }

private:
    ITaakUitvoerder& uitvoerder_;
};

namespace {
const TestFabriekRegistratie<MaandatumsFabriek> registratie("MaandatumsFabriek");
} // namespace

} // namespace vdv

#include "MaandatumsFabriek.moc"
