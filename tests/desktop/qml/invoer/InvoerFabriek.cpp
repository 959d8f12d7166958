// The chart entry screen on fakes for its layout tests, as `InvoerFabriek`.
#include "core/enums/ChartType.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "services/ephemeris/EphemerisService.h"
#include "support/GeheugenRepositories.h"
#include "support/GescriptePincodes.h"

#include <memory>

namespace vdv {

class InvoerFabriek : public QObject {
    Q_OBJECT
public:
    InvoerFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), gedeeld_(gedeeld) {}

    // The chart entry screen for `soort` ("ZonneReturn", "Ingres", …) over memory stores
    // holding Anna Berg, born 21 June 1990 10:00 in Amsterdam, on the system's ephemeris
    // files; with `metAnna` she is chosen and what choosing her starts (the search of a
    // return or an ingress) has run.
    Q_INVOKABLE QObject* nieuweHoroscoop(const QString& soort, bool metAnna) { return maak(soort, metAnna, true); }

    // The same screen with its persons still loading: `TestFabriek.voerWerkUit()` lists them,
    // as they arrive in the program after the form is on screen.
    Q_INVOKABLE QObject* nieuweHoroscoopNogLadend(const QString& soort) { return maak(soort, false, false); }

private:
    QObject* maak(const QString& soort, bool metAnna, bool geladen)
    {
        auto personen = std::make_shared<test::GeheugenPersonen>();
        auto kaarten = std::make_shared<test::GeheugenKaarten>();
        auto anna = personen->Maak("Anna");
        anna->Achternaam = "Berg";
        auto natal = kaarten->Maak(anna->Id);
        natal->Label = "Anna Berg";
        natal->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(2));
        natal->TijdzoneId = "Europe/Amsterdam";
        natal->Latitude = 52.37;
        natal->Longitude = 4.89;
        natal->Plaatsnaam = "Amsterdam, Nederland";
        NieuweHoroscoopViewModel::Diensten d;
        d.Personen = personen;
        d.Kaarten = kaarten;
        d.Mappen = std::make_shared<test::GeheugenMappen>();
        d.Sessie = std::make_shared<BeveiligingSessie>();
        d.Pincode = std::make_shared<test::GescriptePincodes>(d.Sessie);
        d.Ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
        d.Uitvoerder = &gedeeld_.Uitvoerder();
        d.NuUtc = [] { return DateTimeOffset(2026, 12, 27, 12, 0, 0, TimeSpan::Zero()); };
        const auto type = EnumUitNaam<ChartType>(soort.toStdString());
        if (!type) return nullptr; // an unknown kind: the test fails on the missing screen
        auto* vm = new NieuweHoroscoopViewModel(std::move(d), *type);
        vm->Laad();
        if (!geladen) return vm;
        gedeeld_.voerWerkUit();
        if (metAnna) {
            vm->KiesPersoon(anna);
            while (gedeeld_.wachtend() > 0) gedeeld_.voerWerkUit();
        }
        return vm;
    }

    TestFabriek& gedeeld_;
};

namespace {
const TestFabriekRegistratie<InvoerFabriek> registratie("InvoerFabriek");
} // namespace

} // namespace vdv

#include "InvoerFabriek.moc"
