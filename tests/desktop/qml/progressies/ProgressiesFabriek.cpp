// The progressions screen for its layout tests, as `ProgressiesFabriek`: the 1990 chart
// (21 June 1990, 12:00 UT, Amsterdam) on the real ephemeris, with its wheel, computing on
// the shared pool.
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/KaartOmgeving.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"

#include <deque>
#include <memory>

namespace vdv {

class ProgressiesFabriek : public QObject {
    Q_OBJECT
public:
    ProgressiesFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // The screen, not yet loaded; with a CSV export that records its file name when asked,
    // and for a person whose birth time is unknown when asked.
    Q_INVOKABLE QObject* scherm(bool metExport, bool tijdOnbekend)
    {
        auto& o = *omgevingen_.emplace_back(std::make_unique<Omgeving>());
        auto radix = o.Kaarten.Kaart("Vera");
        radix->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
        radix->Latitude = 52.37;
        radix->Longitude = 4.90;
        const AppSettings instellingen;
        const ChartBerekeningResultaat natal = testhulp::BerekenKaart1990(instellingen);
        ProgressiesViewModel::Argumenten a;
        a.Kaart = o.Kaarten.Bewijs(radix);
        a.RadixPosities = natal.ActievePosities;
        a.Ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
        a.Aspects = std::make_shared<AspectEngine>();
        a.HuisCusps = natal.Huizen;
        a.WielData = testhulp::WielDataVan(natal);
        a.GeboortetijdOnbekend = tijdOnbekend;
        a.Nu = [] { return DateTimeOffset(2026, 1, 1, 12, 0, 0, TimeSpan::Zero()); };
        if (metExport)
            a.ExporteerCsv = [this](QString naam, QString, std::function<void(bool)> klaar) {
                exportNaam_ = naam;
                klaar(true);
            };
        return new ProgressiesViewModel(std::move(a), uitvoerder_);
    }
    Q_INVOKABLE QString exportNaam() const { return exportNaam_; }

private:
    struct Omgeving {
        testhulp::KaartOmgeving Kaarten;
    };
    ITaakUitvoerder& uitvoerder_;
    std::deque<std::unique_ptr<Omgeving>> omgevingen_;
    QString exportNaam_;
};

namespace {
const TestFabriekRegistratie<ProgressiesFabriek> registratie("ProgressiesFabriek");
} // namespace

} // namespace vdv

#include "ProgressiesFabriek.moc"
