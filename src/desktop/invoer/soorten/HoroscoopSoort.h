#pragma once

// The rules of one chart kind on the chart entry screen: which groups the form shows, the
// moment and status line the kind proposes once the person's natal chart is known, how it
// follows a typed date, the label it proposes, what it adds to the chart it saves, and
// the inputs of its own (a year, a factor, a season, a question) with their commands. The
// screen makes one for its kind (Maak) and shows the kind's own group bound to it as
// `vm.soort`; everything else (person, moment, place, label, saving) is the screen's.
//
// The rules act on the screen through Omgeving, which the screen gives. User-interface
// thread only; a kind that searches a moment runs the search with the kit's runner.

#include "core/enums/ChartType.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPrenataleKaartService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "core/time/DateTimeOffset.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace vdv {

class MomentInvoer;

class HoroscoopSoort : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")
    // The years a kind's own year field offers (a directed year, an ingress year).
    Q_PROPERTY(int jaarVan READ jaarVan CONSTANT)
    Q_PROPERTY(int jaarTot READ jaarTot CONSTANT)

public:
    static constexpr int JaarVan = 1900;
    static constexpr int JaarTot = 2200;
    static constexpr bool JaarGeldig(int jaar) { return jaar >= JaarVan && jaar <= JaarTot; }
    int jaarVan() const { return JaarVan; }
    int jaarTot() const { return JaarTot; }

    // Rebuilds a status line in the current language.
    using StatusBouwer = std::function<QString()>;

    // What the rules read of the screen and what they may change on it.
    class Omgeving {
    public:
        virtual ~Omgeving() = default;

        virtual std::shared_ptr<ITimezoneService> Tijdzones() const = 0;
        virtual std::shared_ptr<IEphemerisService> Ephemeris() const = 0;      // null: none
        virtual std::shared_ptr<IPrenataleKaartService> Prenataal() const = 0; // null: none
        virtual ISternwaldLogger& Logger() const = 0;
        virtual const AppSettings& Instellingen() const = 0;
        virtual ITaakUitvoerder& Uitvoerder() const = 0;
        virtual DateTimeOffset Nu() const = 0;

        virtual MomentInvoer& Moment() = 0;
        virtual const MomentInvoer& Moment() const = 0;
        // The zone of the moment at the place's (or the typed) longitude.
        virtual KaartTijdzone Zone() const = 0;
        // The selected person's natal chart; null without one.
        virtual std::shared_ptr<Radix> Geboortekaart() const = 0;

        // A moment the rules computed: kept exactly until the user types a date or time.
        virtual const std::optional<DateTimeOffset>& BerekendMoment() const = 0;
        virtual void ZetBerekendMoment(std::optional<DateTimeOffset> moment) = 0;
        // Shows the computed moment as date and time, with the status line of the bouwer.
        virtual void ToonBerekendMoment() = 0;
        // Date and time set by the rules (they do not count as typed).
        virtual void ZetWandklok(const DateTime& klok) = 0;
        // The status line; the bouwer rebuilds it after a language switch. A bouwer alone is
        // shown at the next ToonBerekendMoment.
        virtual void ZetStatus(QString tekst, StatusBouwer bouwer = {}) = 0;
        virtual void ZetStatusBouwer(StatusBouwer bouwer) = 0;
        virtual void ZetIsBerekend(bool berekend) = 0;
        virtual void ZetFoutmelding(std::optional<QString> tekst) = 0;
        // A failure's text in the error line, shown again in the new language after a switch.
        virtual void ZetFoutTekst(FoutTekst tekst) = 0;
        // The natal chart's place becomes the chart's place, its zone the moment's.
        virtual void NeemGeboorteplaats(const Radix& kaart) = 0;
        // The proposed label anew (it replaces the label unless the user typed one).
        virtual void HerzieLabel() = 0;
        // "21 juni 2026 10:00:00 • CEST", in the moment's zone.
        virtual QString MomentTekst(const DateTimeOffset& moment) const = 0;
    };

    // The rules of that kind, owned by `ouder`; kinds without rules of their own get the
    // plain ones (date, time and place, no label).
    static HoroscoopSoort* Maak(ChartType type, Omgeving& omgeving, QObject* ouder);

    ChartType Type() const noexcept { return type_; }

    // The groups of the form.
    virtual bool IsDirectie() const { return false; }
    virtual bool IsPrimaireDirectie() const { return false; }
    virtual bool IsHarmonisch() const { return false; }
    virtual bool IsReturn() const { return false; }
    virtual bool IsIngres() const { return false; }
    virtual bool IsUurhoek() const { return false; }
    virtual bool IsPrenataal() const { return false; }
    virtual bool IsLocatieNodig() const { return true; }
    // The user typed into the kind's own inputs what the screen would lose (a question).
    virtual bool HeeftIngevoerdeGegevens() const { return false; }
    virtual bool IsDatumInvoerNodig() const { return true; }

    // Once, when the screen has been made.
    virtual void Begin() {}
    // The selected person's natal chart was read (null: the person has none).
    virtual void OpGeboortekaart(const std::shared_ptr<Radix>& kaart) { (void)kaart; }
    // The date changed; `getypt` when the user typed it, not the rules.
    virtual void OpDatumGewijzigd(bool getypt) { (void)getypt; }
    // The label the kind proposes for the moment shown.
    virtual QString AutoLabel() const { return {}; }
    // The line under the label saying what the proposed label is made of; empty where the kind
    // proposes none. Most kinds name their date.
    virtual QString LabelUitleg() const;
    // What the kind adds to the chart it saves, at that moment.
    virtual void VulKaart(Radix& kaart, const DateTimeOffset& moment) const
    {
        (void)kaart;
        (void)moment;
    }
    virtual void OpTaalGewijzigd() {}
    // Stops what the kind still computes (the screen goes).
    virtual void Annuleer() {}

protected:
    HoroscoopSoort(ChartType type, Omgeving& omgeving, QObject* ouder)
        : QObject(ouder), type_(type), omgeving_(omgeving)
    {
    }

    Omgeving& Scherm() const { return omgeving_; }

    // Mirrors of the screen's moment, for the rules' arithmetic.
    QDate Datum() const;
    DateTime Wandklok() const;

private:
    ChartType type_;
    Omgeving& omgeving_;
};

} // namespace vdv
