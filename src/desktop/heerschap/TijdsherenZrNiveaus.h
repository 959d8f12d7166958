#pragma once

// The zodiacal-releasing tab of the time-lords screen: the first 30 level-1 periods of a
// run, the periods below the chosen level-1 and level-2 period (-1: none chosen) and the
// active period of each of the three levels as a text. The screen's view model owns it and
// exposes its lists.

#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/technieken/ZRPeriode.h"
#include "core/time/DateTime.h"
#include "desktop/controls/ZRPerioden.h"

#include <QString>
#include <string>

class QObject;

namespace vdv {

class IAppStrings;
class KlassiekeInterpretatieService;
class WaardeLijst;

class TijdsherenZrNiveaus {
public:
    static constexpr int RijenMax = 30;

    TijdsherenZrNiveaus(KaartTijdzone zone, QObject* ouder);

    WaardeLijst* L1() const noexcept { return l1_; }
    WaardeLijst* L2() const noexcept { return l2_; }
    WaardeLijst* L3() const noexcept { return l3_; }
    int KeuzeL1() const noexcept { return keuzeL1_; }
    int KeuzeL2() const noexcept { return keuzeL2_; }
    // The chosen period of a level (outside the list: none); false when nothing changed.
    bool KiesL1(int index, const IAppStrings& t);
    bool KiesL2(int index, const IAppStrings& t);
    QString L1Interpretatie() const;
    // The active period of level 1 to 3 ("—" where there is none).
    const QString& Actief(int niveau) const { return actief_[niveau - 1]; }
    // The whole timeline of the last run (null before it and without the sect).
    const ZRPeriodenPtr& Tijdlijn() const noexcept { return tijdlijn_; }

    // A new run's timeline. The chosen level-1 period stays while the active one keeps its
    // sign, and with it the chosen level-2 period; else the active one is chosen. A chosen
    // period that is gone (another source) leaves none chosen.
    void Toon(ZRPeriodenPtr tijdlijn, DateTime referentie, const IAppStrings& t,
              const KlassiekeInterpretatieService& duiding, const std::string& taal);

    // Sign (ruler) start – end, and the loosing-of-the-bond marker; dates of the chart's zone.
    static QString Formatteer(const ZRPeriode& periode, const KaartTijdzone& zone, const IAppStrings& t);

private:
    void VulActief(const IAppStrings& t);
    void VulL2(const IAppStrings& t);
    void VulL3(const IAppStrings& t);

    KaartTijdzone zone_;
    ZRPeriodenPtr tijdlijn_;
    DateTime referentie_;
    int keuzeL1_ = -1;
    int keuzeL2_ = -1;
    QString actief_[3];
    WaardeLijst* l1_;
    WaardeLijst* l2_;
    WaardeLijst* l3_;
};

} // namespace vdv
