/*
 * Fills three linked lists of releasing periods, where the choice in one list decides what the
 * next one shows. A new run enters through Toon, which rebuilds level 1 and settles its choice; a
 * click enters through KiesL1 or KiesL2. Both paths go on downward through VulL2 and VulL3, so a
 * lower list follows the choice above it. The active texts are worked out separately from the
 * stored timeline and do not depend on what is chosen.
 */
#include "desktop/heerschap/TijdsherenZrNiveaus.h"

#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "desktop/heerschap/TijdsherenRijen.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "localization/astro/AstroTeksten.h"
#include "services/klassiek/KlassiekeInterpretatieService.h"
#include "services/tijdsheren/ZodiacalReleasingService.h"

#include <algorithm>
#include <optional>

namespace vdv {

namespace {

const QString streep = QStringLiteral("\u2014");

// Gives a copy of the row, which stays usable after the list has been replaced; an index of -1 or
// past the end gives nothing.
std::optional<ZRPeriodeDisplayRij> RijOp(const WaardeLijst& lijst, int index)
{
    const auto rijen = lijst.Als<ZRPeriodeDisplayRij>();
    if (index < 0 || index >= static_cast<int>(rijen.size())) return std::nullopt;
    return rijen[static_cast<std::size_t>(index)];
}

// Sign and start identify a period across runs. The active flag is left out because it moves with
// the reference moment while the period stays the same.
bool Zelfde(const ZRPeriodeDisplayRij& a, const ZRPeriodeDisplayRij& b)
{
    return a.RawPeriode.Teken == b.RawPeriode.Teken && a.RawPeriode.Start == b.RawPeriode.Start;
}

int PlaatsVan(const std::vector<ZRPeriodeDisplayRij>& rijen, const ZRPeriodeDisplayRij& rij)
{
    const auto terug = std::find_if(rijen.begin(), rijen.end(), [&](const auto& r) { return Zelfde(r, rij); });
    return terug == rijen.end() ? -1 : static_cast<int>(terug - rijen.begin());
}

int ActieveVan(const std::vector<ZRPeriodeDisplayRij>& rijen)
{
    const auto actief = std::find_if(rijen.begin(), rijen.end(), [](const auto& r) { return r.IsActief; });
    return actief == rijen.end() ? -1 : static_cast<int>(actief - rijen.begin());
}

} // namespace

TijdsherenZrNiveaus::TijdsherenZrNiveaus(KaartTijdzone zone, QObject* ouder)
    : zone_(std::move(zone)), l1_(new WaardeLijst(ouder)), l2_(new WaardeLijst(ouder)), l3_(new WaardeLijst(ouder))
{
    for (QString& s : actief_) s = streep;
}

// Choosing the same period again returns before the refill, so the level-2 choice below it is not
// reset. With 12 rows, index 12 counts as -1, none chosen.
bool TijdsherenZrNiveaus::KiesL1(int index, const IAppStrings& t)
{
    if (index < -1 || index >= l1_->count()) index = -1;
    if (index == keuzeL1_) return false;
    keuzeL1_ = index;
    VulL2(t);
    return true;
}

bool TijdsherenZrNiveaus::KiesL2(int index, const IAppStrings& t)
{
    if (index < -1 || index >= l2_->count()) index = -1;
    if (index == keuzeL2_) return false;
    keuzeL2_ = index;
    VulL3(t);
    return true;
}

QString TijdsherenZrNiveaus::L1Interpretatie() const
{
    const auto rij = RijOp(*l1_, keuzeL1_);
    return rij ? rij->Interpretatie : QString();
}

void TijdsherenZrNiveaus::Toon(ZRPeriodenPtr tijdlijn, DateTime referentie, const IAppStrings& t,
                               const KlassiekeInterpretatieService& duiding, const std::string& taal)
{
    // Stored first, because VulActief, VulL2 and VulL3 read the reference moment, and VulActief
    // the timeline, from these fields.
    tijdlijn_ = std::move(tijdlijn);
    referentie_ = referentie;
    std::vector<ZRPeriodeDisplayRij> rijen;
    if (tijdlijn_) {
        const auto& lijn = *tijdlijn_;
        for (std::size_t i = 0; i < lijn.size() && i < static_cast<std::size_t>(RijenMax); ++i) {
            ZRPeriodeDisplayRij rij(lijn[i], referentie_, zone_, t);
            rij.Interpretatie = QTekst(duiding.InterpreteerReleasingPeriode(
                lijn[i].Teken, lijn[i].Heerser, rij.IsActief, lijn[i].IsLoosingOfBond, taal));
            rijen.push_back(std::move(rij));
        }
    }
    // Searches the whole timeline, so the active texts are filled even when the active period lies
    // beyond the rows listed.
    VulActief(t);

    // The old choices are copied out before the lists are replaced; afterwards the same indexes
    // would point at other periods.
    const std::optional<ZRPeriodeDisplayRij> vorige = RijOp(*l1_, keuzeL1_);
    const std::optional<ZRPeriodeDisplayRij> vorigL2 = RijOp(*l2_, keuzeL2_);
    l1_->Vervang(WaardeLijst::Van(rijen));
    const int actief = ActieveVan(rijen);
    bool behoud = false;
    // The active period is chosen when nothing was chosen before or when the old choice has
    // another sign. Otherwise the old choice is looked up by sign and start, and a miss gives -1.
    if (actief >= 0 && (!vorige || vorige->Teken != rijen[static_cast<std::size_t>(actief)].Teken)) {
        keuzeL1_ = actief;
    } else {
        keuzeL1_ = vorige ? PlaatsVan(rijen, *vorige) : -1;
        behoud = keuzeL1_ >= 0;
    }
    VulL2(t);
    // VulL2 has just chosen the active sub-period. The earlier level-2 choice replaces it only if
    // the level-1 period was kept and the sub-period is found again.
    if (!behoud || !vorigL2) return;
    const int terug = PlaatsVan(l2_->Als<ZRPeriodeDisplayRij>(), *vorigL2);
    if (terug < 0) return;
    keuzeL2_ = terug;
    VulL3(t);
}

// Level by level down the timeline, the period holding the reference moment.
void TijdsherenZrNiveaus::VulActief(const IAppStrings& t)
{
    for (QString& s : actief_) s = streep;
    if (!tijdlijn_) return;
    std::optional<ZRPeriode> niveau = ZodiacalReleasingService::ZoekActievePeriode(*tijdlijn_, referentie_);
    for (QString& tekst : actief_) {
        // The first level without an active period ends the descent; it and the levels below keep
        // the dash.
        if (!niveau) break;
        tekst = Formatteer(*niveau, zone_, t);
        // Refers into the period that niveau holds, so it must not be read after the next
        // assignment replaces that period.
        const auto& sub = niveau->SubPeriodes.Vector();
        niveau = ZodiacalReleasingService::ZoekActievePeriode(sub, referentie_);
    }
}

void TijdsherenZrNiveaus::VulL2(const IAppStrings& t)
{
    std::vector<ZRPeriodeDisplayRij> rijen;
    if (const auto gekozen = RijOp(*l1_, keuzeL1_))
        for (const ZRPeriode& p : gekozen->RawPeriode.SubPeriodes) rijen.emplace_back(p, referentie_, zone_, t);
    // The choice and the list must both be in place before VulL3, which looks up its parent period
    // through them.
    keuzeL2_ = ActieveVan(rijen);
    l2_->Vervang(WaardeLijst::Van(rijen));
    VulL3(t);
}

void TijdsherenZrNiveaus::VulL3(const IAppStrings& t)
{
    std::vector<ZRPeriodeDisplayRij> rijen;
    if (const auto gekozen = RijOp(*l2_, keuzeL2_))
        for (const ZRPeriode& p : gekozen->RawPeriode.SubPeriodes) rijen.emplace_back(p, referentie_, zone_, t);
    l3_->Vervang(WaardeLijst::Van(rijen));
}

QString TijdsherenZrNiveaus::Formatteer(const ZRPeriode& p, const KaartTijdzone& zone, const IAppStrings& t)
{
    const std::string patroon = DatumOpmaak::DatumPatroon(Cultuur::Huidig());
    const auto datum = [&](DateTime utc) { return QTekst(FormatteerDatum(zone.WandklokVanUtc(utc), patroon)); };
    QString tekst = QTekst(AstroTeksten::TekenNaam(p.Teken, t)) + QStringLiteral(" (") +
                    QTekst(AstroTeksten::PuntNaam(p.Heerser, t)) + QStringLiteral(") ") + datum(p.Start) +
                    QStringLiteral(" \u2013 ") + datum(p.Eind);
    if (p.IsLoosingOfBond) tekst += QStringLiteral(" ") + QTekst(t.TijdsherenZrLosmakingMarker());
    return tekst;
}

} // namespace vdv
