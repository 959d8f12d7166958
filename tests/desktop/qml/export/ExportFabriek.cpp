// The chart export screen for its layout tests, as `ExportFabriek`: the chart of Amsterdam,
// 21 June 1990, 12:00 universal time, computed with the Swiss Ephemeris files, on new
// settings, its previews on the shared pool; its save dialog answers with a file in a folder
// of the test's own.
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/HoroscoopStatistieken.h"
#include "desktop/export/DashboardExportViewModel.h"
#include "desktop/export/PrintExportViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/KaartOmgeving.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/timezone/TimezoneService.h"

#include <deque>
#include <memory>
#include <utility>

namespace vdv {

namespace {

// Takes the assembler's result for `radix` under default-constructed settings, with the aspect
// configuration built from those same settings.
ChartBerekeningResultaat Kaart1990(const Radix& radix)
{
    // Static, so the ephemeris service and aspect engine are built on the first call and reused
    // after it.
    static ChartAssembler assembler(std::make_shared<EphemerisService>("/usr/share/libswe/ephe"),
                                    std::make_shared<AspectEngine>());
    AppSettings instellingen;
    return assembler.Build(radix, instellingen, AspectConfiguratieBouwer::Bouw(instellingen));
}

} // namespace

class ExportFabriek : public QObject {
    Q_OBJECT
public:
    ExportFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // The chart report's screen, or with `statistieken` the dashboard's.
    Q_INVOKABLE QObject* scherm(bool statistieken) { return Maak(statistieken, {}); }
    // The chart report with a section computation that answers when told (beantwoord): the
    // same data with half sums.
    Q_INVOKABLE QObject* schermMetBerekening()
    {
        // The callback is only stored, so the computation stays pending until beantwoord runs; a
        // later request replaces one still waiting. The error callback is dropped, so this
        // computation never reports a failure.
        return Maak(false, [this](std::function<void(PrintExportGegevens)> klaar,
                                  std::function<void(std::exception_ptr)>) { antwoord_ = std::move(klaar); });
    }
    Q_INVOKABLE void beantwoord()
    {
        // Does nothing when no request is waiting or no screen has been made yet.
        if (!antwoord_ || !laatste_) return;
        // A copy, so the half sums added here do not end up in `laatste_`.
        PrintExportGegevens g = *laatste_;
        g.Halfsommen = std::make_shared<QObject>();
        // Emptied before the call: a request made from within the callback is then kept for the
        // next beantwoord, and one request is not answered twice.
        const auto antwoord = std::exchange(antwoord_, nullptr);
        antwoord(std::move(g));
    }
    Q_INVOKABLE int terug() const { return terug_; }

private:
    QObject* Maak(bool statistieken, PrintExportViewModel::SectieBerekening berekening)
    {
        // The factory keeps each environment until it is destroyed itself, so earlier screens keep
        // theirs when another is made.
        auto& o = *omgevingen_.emplace_back(std::make_unique<testhulp::KaartOmgeving>());
        PrintExportGegevens g;
        auto radix = std::make_shared<Radix>();
        radix->Label = "Dvořák";
        // 14:00 at two hours ahead of UTC is 12:00 universal time.
        radix->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 14, 0, 0, TimeSpan::FromHours(2));
        radix->TijdzoneId = "Europe/Amsterdam";
        radix->Latitude = 52.3667;
        radix->Longitude = 4.9;
        radix->Plaatsnaam = "Amsterdam";
        // Computed from the first screen's radix and shared by every later one; this holds because
        // the birth data above are the same on each call.
        static const ChartBerekeningResultaat k = Kaart1990(*radix);
        g.Radix_ = radix;
        g.PersoonNaam = "Antonín Dvořák";
        g.Posities = k.ActievePosities;
        g.Huizen = k.Huizen;
        g.Aspecten = k.Aspecten;
        g.Asc = k.Asc;
        g.Mc = k.Mc;
        auto data = std::make_shared<ChartRenderData>();
        data->Posities = k.ActievePosities;
        data->Huizen = k.Huizen;
        data->Aspecten = k.Aspecten;
        data->Asc = k.Asc;
        data->Mc = k.Mc;
        g.RenderData = data;
        g.WielInstellingen = std::make_shared<ChartDisplaySettings>(ChartDisplaySettings::Default().ShallowCopy());
        g.Statistieken = HoroscoopStatistieken::Bereken(g.Posities.Vector(), g.Huizen.Vector());
        KaartExportBasis::Diensten d;
        d.Instellingen = o.Instellingen;
        d.Platform = o.Platform;
        o.Platform->ZetOpslaanPad((o.Map.Pad() / "Antonín Dvořák - Export.pdf").string());
        static const auto tijdzones = std::make_shared<TimezoneService>();
        d.Tijdzones = tijdzones;
        // Copied before `g` is moved into the view model below, for beantwoord to build its answer
        // on.
        laatste_ = std::make_shared<PrintExportGegevens>(g);
        // The dashboard takes no section computation, so `berekening` is ignored here. Both
        // screens' back callbacks capture `this` and must not run after the factory is gone.
        if (statistieken)
            return new DashboardExportViewModel(
                std::move(g), [this] { ++terug_; }, std::move(d), uitvoerder_);
        return new PrintExportViewModel(
            std::move(g), [this] { ++terug_; }, std::move(d), uitvoerder_, std::move(berekening));
    }

    // Empty while no section computation is waiting for its answer.
    std::function<void(PrintExportGegevens)> antwoord_;
    std::shared_ptr<PrintExportGegevens> laatste_;
    ITaakUitvoerder& uitvoerder_;
    std::deque<std::unique_ptr<testhulp::KaartOmgeving>> omgevingen_;
    // Counts the back calls of all screens of this factory together and is never reset.
    int terug_ = 0;
};

namespace {
const TestFabriekRegistratie<ExportFabriek> registratie("ExportFabriek");
} // namespace

} // namespace vdv

#include "ExportFabriek.moc"
