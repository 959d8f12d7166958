// The progressions screen for its layout tests, as `ProgressiesFabriek`: the 1990 chart
// (21 June 1990, 12:00 UT, Amsterdam) on the real ephemeris, with its wheel, computing on
// the shared pool.
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/Progressies1990.h"

#include <deque>
#include <memory>

namespace vdv {

class ProgressiesFabriek : public QObject {
    Q_OBJECT
public:
    ProgressiesFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // The screen, not yet loaded; with a CSV export that records its file name and says it
    // wrote the file in a deep folder when asked, and for a person whose birth time is unknown
    // when asked.
    Q_INVOKABLE QObject* scherm(bool metExport, bool tijdOnbekend)
    {
        auto& o = *omgevingen_.emplace_back(std::make_unique<Omgeving>());
        ProgressiesViewModel::Argumenten a = testhulp::Progressies1990(o.Kaarten, "Vera");
        a.GeboortetijdOnbekend = tijdOnbekend;
        a.Nu = [] { return DateTimeOffset(2026, 1, 1, 12, 0, 0, TimeSpan::Zero()); };
        if (metExport)
            a.ExporteerCsv = [this](QString naam, QString, std::function<void(CsvUitkomst)> klaar) {
                exportNaam_ = naam;
                klaar(CsvUitkomst::Geschreven("/home/vera/Documenten/Sternwald/Uitvoer/Directietabellen/" +
                                              naam.toStdString()));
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
