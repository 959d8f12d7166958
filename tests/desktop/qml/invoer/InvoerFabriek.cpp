// The entry screens on fakes for their layout tests, as `InvoerFabriek`.
#include "core/enums/ChartType.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/invoer/RadixBewerkenViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/ephemeris/EphemerisService.h"
#include "support/GeheugenRepositories.h"
#include "support/GescriptePincodes.h"
#include "support/VastePlaatsen.h"

#include <QDateTime>
#include <QVariantMap>
#include <memory>
#include <vector>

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

    // The new person screen over memory stores with the folder "Klanten"; every place search
    // finds Brno (49.2 N, 16.6 E, Europe/Prague).
    Q_INVOKABLE QObject* nieuwePersoon()
    {
        laatste_.reset();
        auto personen = std::make_shared<test::GeheugenPersonen>();
        auto kaarten = std::make_shared<test::GeheugenKaarten>();
        personen->Kaarten = kaarten.get();
        houd(kaarten);
        auto mappen = std::make_shared<test::GeheugenMappen>();
        mappen->Maak("Klanten");
        NieuweKaartViewModel::Diensten d;
        d.Personen = personen;
        d.Mappen = mappen;
        d.Geo = Brno();
        d.Sessie = std::make_shared<BeveiligingSessie>();
        d.Pincode = std::make_shared<test::GescriptePincodes>(d.Sessie);
        d.Uitvoerder = &gedeeld_.Uitvoerder();
        d.Opgeslagen = [this](std::shared_ptr<Radix> r) { laatste_ = std::move(r); };
        auto* vm = new NieuweKaartViewModel(std::move(d));
        vm->Laad();
        gedeeld_.voerWerkUit();
        return vm;
    }

    // The chart edit screen for Anna Berg's chart of Brno (49.2 N, 16.6 E), 14 March 1880,
    // stored at the universal time `utc` ("yyyy-MM-ddTHH:mm:ss") with the offset of
    // `offsetMinuten` and the zone `zone` ("" for local mean time).
    Q_INVOKABLE QObject* radixBewerken(const QString& utc, int offsetMinuten, const QString& zone)
    {
        laatste_.reset();
        auto [personen, kaarten, anna, kaart] = AnnaMetKaart("Radix");
        const QDateTime t = QDateTime::fromString(utc, Qt::ISODate);
        kaart->GeboorteTijdUtc = DateTimeOffset(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                                t.time().minute(), t.time().second(), TimeSpan::Zero())
                                     .ToOffset(TimeSpan::FromMinutes(offsetMinuten));
        kaart->TijdzoneId = zone.toStdString();
        kaart->Latitude = 49.2;
        kaart->Longitude = 16.6;
        kaart->Plaatsnaam = "Brno";
        auto sessie = std::make_shared<BeveiligingSessie>();
        test::GescriptePincodes pincodes(sessie);
        auto bewijs = VrijgegevenKaart::VraagAan(kaart, kaarten, personen, std::make_shared<test::GeheugenMappen>(),
                                                 sessie, pincodes, nullptr);
        RadixBewerkenViewModel::Diensten d;
        d.Kaarten = kaarten;
        d.Geo = Brno();
        d.Uitvoerder = &gedeeld_.Uitvoerder();
        d.Opgeslagen = [this](std::shared_ptr<Radix> r) { laatste_ = std::move(r); };
        houd(personen);
        return new RadixBewerkenViewModel(std::move(bewijs), QStringLiteral("Anna Berg"), std::move(d));
    }

    // What the last save of a screen made here stored: "utc" ("yyyy-MM-dd HH:mm:ss"), "offsetMinuten"
    // and "zone"; empty when nothing was saved.
    Q_INVOKABLE QVariantMap laatstOpgeslagen() const
    {
        if (!laatste_) return {};
        const DateTime u = laatste_->GeboorteTijdUtc.UtcDateTime();
        return {{QStringLiteral("utc"), QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", u.Year(), u.Month(), u.Day(),
                                                          u.Hour(), u.Minute(), u.Second())},
                {QStringLiteral("offsetMinuten"),
                 static_cast<int>(laatste_->GeboorteTijdUtc.Offset().Ticks() / TimeSpan::TicksPerMinute)},
                {QStringLiteral("zone"), QString::fromStdString(laatste_->TijdzoneId)}};
    }

private:
    // Anna Berg with one chart of the label given, in memory stores.
    struct Opslag {
        std::shared_ptr<test::GeheugenPersonen> Personen;
        std::shared_ptr<test::GeheugenKaarten> Kaarten;
        std::shared_ptr<Persoon> Anna;
        std::shared_ptr<Radix> Kaart;
    };
    static Opslag AnnaMetKaart(const char* label)
    {
        Opslag o{std::make_shared<test::GeheugenPersonen>(), std::make_shared<test::GeheugenKaarten>(), nullptr,
                 nullptr};
        o.Anna = o.Personen->Maak("Anna");
        o.Anna->Achternaam = "Berg";
        o.Kaart = o.Kaarten->Maak(o.Anna->Id);
        o.Kaart->Label = label;
        return o;
    }

    static std::shared_ptr<test::VastePlaatsen> Brno()
    {
        auto geo = std::make_shared<test::VastePlaatsen>();
        GeoResultaat brno;
        brno.Name = "Brno";
        brno.Land = "CZ";
        brno.TijdzoneId = "Europe/Prague";
        brno.Latitude = 49.2;
        brno.Longitude = 16.6;
        geo->Plaatsen = {brno};
        return geo;
    }
    // What a screen reaches only through a plain pointer (a person store's chart table) lives
    // as long as the factory.
    void houd(std::shared_ptr<void> iets) { gehouden_.push_back(std::move(iets)); }

    QObject* maak(const QString& soort, bool metAnna, bool geladen)
    {
        laatste_.reset();
        auto [personen, kaarten, anna, natal] = AnnaMetKaart("Anna Berg");
        natal->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(2));
        natal->TijdzoneId = "Europe/Amsterdam";
        natal->Latitude = 52.37;
        natal->Longitude = 4.89;
        natal->Plaatsnaam = "Amsterdam, Nederland";
        NieuweHoroscoopViewModel::Diensten d;
        d.Personen = personen;
        d.Kaarten = kaarten;
        d.Geo = Brno();
        d.Opgeslagen = [this](std::shared_ptr<Radix> r) { laatste_ = std::move(r); };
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
    std::shared_ptr<Radix> laatste_;
    std::vector<std::shared_ptr<void>> gehouden_;
};

namespace {
const TestFabriekRegistratie<InvoerFabriek> registratie("InvoerFabriek");
} // namespace

} // namespace vdv

#include "InvoerFabriek.moc"
