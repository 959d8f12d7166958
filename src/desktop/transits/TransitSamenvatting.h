#pragma once

// The summary tab of the transits screen: everything that happens from a few days before the
// period to its end, grouped by day with a heading per group and filtered by kind (all, what
// concerns the chart, planets, the Moon). The search runs on the worker pool and hands its
// events over phase by phase; the list grows as they come and the whole list takes their
// place at the end. A phase that failed leaves the list incomplete and says so in the error
// line; a failed search is logged with "[Transits]" at error level and shown.

#include "core/enums/TransitFilterKeuze.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/analyse/TransitSamenvattingRij.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/WaardeLijst.h"
#include "services/levenslijn/TransitSamenvattingOpties.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vdv {

class ITaakUitvoerder;

class TransitSamenvatting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The summary is part of the transits screen.")
    // SamenvattingItem lines; the filter by member name ("Alles", "Persoon", "Planeten", "Maan").
    Q_PROPERTY(vdv::WaardeLijst* items READ ItemsLijst CONSTANT)
    Q_PROPERTY(QString filter READ FilterNaam WRITE SetFilterNaam NOTIFY filterChanged)
    Q_PROPERTY(bool isLeeg READ IsLeeg NOTIFY gewijzigd)
    Q_PROPERTY(bool bezig READ Bezig NOTIFY gewijzigd)
    Q_PROPERTY(QString foutmelding READ Foutmelding NOTIFY gewijzigd)
    Q_PROPERTY(bool toonBezigIndicator READ ToonBezigIndicator NOTIFY gewijzigd)
    // What the empty summary says: nothing while it loads or failed (the error line does),
    // that the period holds no events, or why nothing was searched (an invalid period, no
    // body, a failed run).
    Q_PROPERTY(QString leegTekst READ LeegTekst NOTIFY gewijzigd)

public:
    struct Bron {
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<ISternwaldLogger> Logger;
        std::shared_ptr<const Radix> Kaart;
        KaartTijdzone Zone = KaartTijdzone::AlleenUtc(nullptr);
        std::string PersoonNaam; // beside what concerns the chart
        // Why nothing was searched, as the status line says it; empty when something was.
        std::function<QString()> WaaromNiets;
    };

    TransitSamenvatting(Bron bron, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);

    // Searches anew for these natal points and options; `vandaag` is the reference moment's
    // wall clock in the chart's zone, from which the days are grouped.
    void Laad(std::vector<PuntPositie> posities, TransitSamenvattingOpties opties, const DateTime& vandaag);
    // Nothing is searched: the list stays empty and says why.
    void LaadNiets();
    // The inputs could not be turned into a search: logged and shown.
    void LaadMislukt(std::exception_ptr fout);
    // Empties the list; a search for the old inputs fills nothing.
    void Invalideer();
    void Annuleer() { zoektocht_.Annuleer(); }
    // For a change of what the empty list says.
    void MeldGewijzigd() { emit gewijzigd(); }

    WaardeLijst* ItemsLijst() const noexcept { return items_; }
    TransitFilterKeuze Filter() const noexcept { return filter_; }
    void SetFilter(TransitFilterKeuze filter);
    QString FilterNaam() const;
    void SetFilterNaam(const QString& naam);
    bool IsLeeg() const noexcept { return items_->IsLeeg(); }
    bool Bezig() const noexcept { return zoektocht_.IsBezig(); }
    QString Foutmelding() const { return fout_; }
    bool ToonBezigIndicator() const noexcept { return Bezig() && !IsLeeg(); }
    QString LeegTekst() const;
    bool Geladen() const noexcept { return geladen_; }
    const std::vector<TransitSamenvattingRij>& AlleRijen() const noexcept { return rijen_; }
    std::vector<DateTimeOffset> Momenten() const;

    // The lines as they are copied: headings with an empty line between groups, times in 10
    // columns, no private glyphs.
    QString KopieerTekst() const;

signals:
    void gewijzigd();
    void filterChanged();
    // Rows came or went: the zone of the times may have changed.
    void rijenChanged();

private:
    using Gebeurtenissen = std::vector<std::shared_ptr<const TransitSamenvattingGebeurtenis>>;
    struct Uitslag {
        Gebeurtenissen Alle;
        std::vector<std::string> Mislukt; // the phases that failed, each with its error
    };

    void Wis();
    void OpUitslag(const Uitslag& u, const DateTime& vandaag);
    TransitSamenvattingRij BouwRij(const TransitSamenvattingGebeurtenis& g, const DateTime& vandaag) const;
    void HerbouwLijst();
    // The summary failed (with this error; none when a phase failed and the list is incomplete).
    void ZetFout(const std::exception_ptr& fout);

    Bron bron_;
    TransitFilterKeuze filter_ = TransitFilterKeuze::Alles;
    std::vector<TransitSamenvattingRij> rijen_;
    bool geladen_ = false;
    QString fout_;
    WaardeLijst* items_ = nullptr;
    AchtergrondTaak zoektocht_; // last: what it still delivers reaches nothing above
};

} // namespace vdv
