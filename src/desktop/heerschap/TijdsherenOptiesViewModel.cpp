/*
 * Keeps the options in memory and passes each change on to the screen's stored settings.
 * LeesOpties fills opties_ and the mirror fields from a settings record, in the constructor and
 * again after a preset. A setter first drops a value that changes nothing, then hands a small edit
 * to BewaarTijdsheren, which applies it to opties_, emits optiesTijdsherenChanged and sends the
 * same edit on for storing. Only the triplicity span takes a path of its own, since it lives in
 * another part of the record. The lists of names are built on request from the current texts, and
 * their positions have to match the numbers of the index properties.
 */
#include "desktop/heerschap/TijdsherenOptiesViewModel.h"

#include "core/settings/AppSettings.h"
#include "desktop/heerschap/TijdsherenRijen.h"
#include "desktop/kit/QtTekst.h"
#include "services/settings/AppSettingsService.h"

#include <algorithm>
#include <cmath>

namespace vdv {

// `a` is moved into the base, so the settings are reached through Instellingen() from here on.
// circumZodiak_ is set here alone, which fits the CONSTANT property that shows it: a zodiac
// changed while the screen is open does not reach this object.
TijdsherenOptiesViewModel::TijdsherenOptiesViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : RulershipBaseViewModel(std::move(a), "Tijdsheren", HierarchieLensModus::Hellenistisch, uitvoerder, ouder)
{
    // The bounds follow the zodiac of the program's settings; a preset does not change it.
    circumZodiak_ = Instellingen()->Huidig()->ZodiacSysteem == ZodiacSystem::Siderisch ? GrensZodiak::Siderisch
                                                                                       : GrensZodiak::Tropisch;
    LeesOpties(HuidigeSchermInstellingen());
}

// Replaces opties_ and the mirrors together, so that no mirror keeps a value from the previous
// record. It emits nothing; a caller with bindings to refresh does that itself.
void TijdsherenOptiesViewModel::LeesOpties(const HeersersInstellingen& h)
{
    // Both parts of the record are optional. A missing one is read as its default-constructed
    // settings and is not written back here.
    opties_ = h.Tijdsheren.value_or(TijdsherenInstellingen{});
    levensduur_ = h.Evolutionair ? h.Evolutionair->TripliciteitLevensduurJaren
                                 : EvolutionaireInstellingen{}.TripliciteitLevensduurJaren;
    toonAgesOfMan_ = opties_.AgesOfManTonen;
    toonFirdaria_ = opties_.FirdariaTonen;
    toonDecennials_ = opties_.DecennialsTonen;
    toonMaanFases_ = opties_.QuartersOfMoonTonen;
    // After a reload the field shows the stored limit: an entry of 0 or less lives only in the
    // mirror, so it gives way to 90 here.
    circumMaxLeeftijd_ = opties_.CircumambulatieMaxLeeftijd;
}

void TijdsherenOptiesViewModel::NaPresetGeladen(const HeersersInstellingen& h)
{
    // The preset's record is written whole by the base after this; here only the mirrors.
    LeesOpties(h);
    // This test needs the options just read. When the preset hides the sect tab while that tab is
    // open, the screen falls back to tab 0.
    if (!opties_.ToonSekteTab && ActieveTabIndex() == SekteTab) SetActieveTabIndex(0);
    emit optiesTijdsherenChanged();
}

// `pas` is applied twice, to opties_ and to the record the base hands over, so it should only set
// fields to captured values. An edit relative to the old value, such as a flip, could give two
// different results when the two records differ.
void TijdsherenOptiesViewModel::BewaarTijdsheren(std::function<void(TijdsherenInstellingen&)> pas)
{
    pas(opties_);
    // Emitted once opties_ holds the new value, so a binding that reads back gets it without
    // depending on the storing.
    emit optiesTijdsherenChanged();
    PersisteerSchermInstellingen([pas = std::move(pas)](HeersersInstellingen h) {
        // Starts from the record handed over and not from opties_, so only the fields that `pas`
        // touches change in it. An absent record begins with the defaults.
        TijdsherenInstellingen o = h.Tijdsheren.value_or(TijdsherenInstellingen{});
        pas(o);
        h.Tijdsheren = o;
        return h;
    });
}

// Looks for the member of E whose number equals `index`, so an arbitrary int is never cast to the
// enum. An unknown index, such as the -1 of a combo box without a selection, ends the loop with
// nothing stored, and so does the value already in force.
template <class E> void TijdsherenOptiesViewModel::ZetKeuze(int index, E TijdsherenInstellingen::*veld)
{
    for (const auto& lid : LedenVan<E>()) {
        if (static_cast<int>(lid.Waarde) != index || lid.Waarde == opties_.*veld) continue;
        BewaarTijdsheren([veld, w = lid.Waarde](TijdsherenInstellingen& o) { o.*veld = w; });
        return;
    }
}

// The member pointer lets one function serve the plain switches. A switch with a mirror field
// needs its own setter, because the mirror has to change as well.
void TijdsherenOptiesViewModel::ZetSchakelaar(bool aan, bool TijdsherenInstellingen::*veld)
{
    if (aan == opties_.*veld) return;
    BewaarTijdsheren([veld, aan](TijdsherenInstellingen& o) { o.*veld = aan; });
}

void TijdsherenOptiesViewModel::SetToonSekteTab(bool aan)
{
    // ZetSchakelaar makes the same test, but without this one an unchanged value would still be
    // logged.
    if (aan == opties_.ToonSekteTab) return;
    LogToggleChange("ToonSekteTab", aan);
    // The tab is left before the option changes, so the active index does not point at a tab that
    // has just been hidden.
    if (!aan && ActieveTabIndex() == SekteTab) SetActieveTabIndex(0);
    ZetSchakelaar(aan, &TijdsherenInstellingen::ToonSekteTab);
}

// The list switches are stored like every other option: the screen opens with the lists
// the user last chose.
void TijdsherenOptiesViewModel::SetToonAgesOfMan(bool aan)
{
    if (aan == toonAgesOfMan_) return;
    // The mirror is set first because BewaarTijdsheren emits the signal and the getter reads the
    // mirror; the other way round a binding would fetch the old value. The next three setters keep
    // the same order.
    toonAgesOfMan_ = aan;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.AgesOfManTonen = aan; });
}

void TijdsherenOptiesViewModel::SetToonFirdaria(bool aan)
{
    if (aan == toonFirdaria_) return;
    toonFirdaria_ = aan;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.FirdariaTonen = aan; });
}

void TijdsherenOptiesViewModel::SetToonDecennials(bool aan)
{
    if (aan == toonDecennials_) return;
    toonDecennials_ = aan;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.DecennialsTonen = aan; });
}

void TijdsherenOptiesViewModel::SetToonMaanFases(bool aan)
{
    if (aan == toonMaanFases_) return;
    toonMaanFases_ = aan;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.QuartersOfMoonTonen = aan; });
}

// Shows the clock enum as a switch: on is DavuviDertigDagen, and any other value reads as off.
// Switching off writes TropischeMaand.
bool TijdsherenOptiesViewModel::DecennialsDavuviKlok() const noexcept
{
    return opties_.DecennialsKlok == DecennialsKlok::DavuviDertigDagen;
}

void TijdsherenOptiesViewModel::SetDecennialsDavuviKlok(bool aan)
{
    if (aan == DecennialsDavuviKlok()) return;
    const DecennialsKlok klok = aan ? DecennialsKlok::DavuviDertigDagen : DecennialsKlok::TropischeMaand;
    BewaarTijdsheren([klok](TijdsherenInstellingen& o) { o.DecennialsKlok = klok; });
}

void TijdsherenOptiesViewModel::SetTripliciteitLevensduurJaren(double jaren)
{
    // The thirds need a span the service accepts.
    if (!std::isfinite(jaren)) return;
    // The finite test has to come before this, because clamp lets NaN through and NaN equals
    // nothing, so it would be stored. An entry of 200 becomes 120 and 1 becomes 3; if the result
    // is already held, nothing is emitted or stored.
    jaren = std::clamp(jaren, 3.0, 120.0);
    if (jaren == levensduur_) return;
    levensduur_ = jaren;
    emit optiesTijdsherenChanged();
    // The span sits in Evolutionair, outside the part BewaarTijdsheren edits, so it is written
    // here, with the other fields of that part kept.
    PersisteerSchermInstellingen([jaren](HeersersInstellingen h) {
        EvolutionaireInstellingen e = h.Evolutionair.value_or(EvolutionaireInstellingen{});
        e.TripliciteitLevensduurJaren = jaren;
        h.Evolutionair = e;
        return h;
    });
}

void TijdsherenOptiesViewModel::SetZrNiveauDiepte(int diepte)
{
    // A depth out of range is ignored, not clamped. The limits are those of ZrNiveaus, so
    // ZrNiveauIndex can find each depth accepted here: depth 3 is at index 1.
    if (diepte < 2 || diepte > 4 || diepte == opties_.ZRNiveauDiepte) return;
    BewaarTijdsheren([diepte](TijdsherenInstellingen& o) { o.ZRNiveauDiepte = diepte; });
}

void TijdsherenOptiesViewModel::SetZrTonen(bool aan)
{
    ZetSchakelaar(aan, &TijdsherenInstellingen::ZRTonen);
}

void TijdsherenOptiesViewModel::SetProfectiesSysteemIndex(int index)
{
    ZetKeuze(index, &TijdsherenInstellingen::ProfectiesHuisSysteem);
}

void TijdsherenOptiesViewModel::SetToonSectAggregaatScore(bool aan)
{
    ZetSchakelaar(aan, &TijdsherenInstellingen::ToonSectAggregaatScore);
}

QStringList TijdsherenOptiesViewModel::ProfectiesSystemen() const
{
    // The position of a name is the number of its enum value, since the index getter casts the
    // enum to int and ZetKeuze compares with that number. Reordering the names would label the
    // wrong choice; the same goes for the lists of bounds, keys, coordinates and rays below.
    return {QTekst(Teksten().TijdsherenProfectiesHeleTekens()), QTekst(Teksten().TijdsherenProfectiesKwadrant())};
}

QStringList TijdsherenOptiesViewModel::ZrBronnen() const
{
    return {QTekst(Teksten().TijdsherenZRBronGeest()), QTekst(Teksten().TijdsherenZRBronFortuin())};
}

int TijdsherenOptiesViewModel::ZrBronIndex() const noexcept
{
    return opties_.ZRBron == ZodiacalReleasingBron::LotVanFortuin ? 1 : 0;
}

void TijdsherenOptiesViewModel::SetZrBronIndex(int index)
{
    // Index 1 gives Fortuin and every other index gives Geest, unlike ZetKeuze, which ignores a
    // number it does not know.
    const ZodiacalReleasingBron bron =
        index == 1 ? ZodiacalReleasingBron::LotVanFortuin : ZodiacalReleasingBron::LotVanGeest;
    if (bron == opties_.ZRBron) return;
    BewaarTijdsheren([bron](TijdsherenInstellingen& o) { o.ZRBron = bron; });
}

// ---- Circumambulation -------------------------------------------------------------------------

void TijdsherenOptiesViewModel::SetToonCircumambulatie(bool aan)
{
    ZetSchakelaar(aan, &TijdsherenInstellingen::CircumambulatieTonen);
}

void TijdsherenOptiesViewModel::SetCircumModus(int modus)
{
    ZetKeuze(modus, &TijdsherenInstellingen::CircumambulatieModus);
}

void TijdsherenOptiesViewModel::SetCircumMaxLeeftijd(double jaren)
{
    if (!std::isfinite(jaren) || jaren == circumMaxLeeftijd_) return;
    // Set before the signal, as with the list switches. An entry of -5 stays -5 in the field while
    // opties_ gets 90, so code that reads Opties() finds a positive limit; 75 goes to both
    // unchanged.
    circumMaxLeeftijd_ = jaren;
    const double bewaard = jaren > 0.0 ? jaren : 90.0;
    BewaarTijdsheren([bewaard](TijdsherenInstellingen& o) { o.CircumambulatieMaxLeeftijd = bewaard; });
}

bool TijdsherenOptiesViewModel::IsCircumLoslater(CircumambulatieLoslater loslater) const
{
    const auto& lijst = opties_.CircumambulatieLoslaters;
    return std::find(lijst.begin(), lijst.end(), loslater) != lijst.end();
}

QVariantList TijdsherenOptiesViewModel::CircumLoslaters() const
{
    QVariantList uit;
    // One bool per member in the order of LedenVan. CircumLoslaterNamen and zetCircumLoslater
    // follow that order too, so one index fits all three.
    for (const auto& lid : LedenVan<CircumambulatieLoslater>()) uit << IsCircumLoslater(lid.Waarde);
    return uit;
}

void TijdsherenOptiesViewModel::zetCircumLoslater(int index, bool aan)
{
    const auto leden = LedenVan<CircumambulatieLoslater>();
    // Tested before the cast to size_t, which would turn a negative index into a huge one.
    if (index < 0 || index >= static_cast<int>(leden.size())) return;
    const CircumambulatieLoslater gekozen = leden[static_cast<std::size_t>(index)].Waarde;
    if (aan == IsCircumLoslater(gekozen)) return;
    // The six in their order, each kept as it was but the one changed; then what the old
    // list held beyond them.
    BewaarTijdsheren([gekozen, aan](TijdsherenInstellingen& o) {
        // The list is built anew so that its order does not depend on the order of clicking: Zon,
        // Ascendant with Midhemel switched on becomes Ascendant, Midhemel, Zon. A known member
        // that was listed twice comes back once, and switching off the last one leaves an empty
        // list.
        const LoslaterLijst oud = o.CircumambulatieLoslaters;
        const auto had = [&](CircumambulatieLoslater l) { return std::find(oud.begin(), oud.end(), l) != oud.end(); };
        std::vector<CircumambulatieLoslater> nieuw;
        for (const auto& lid : LedenVan<CircumambulatieLoslater>())
            if (lid.Waarde == gekozen ? aan : had(lid.Waarde)) nieuw.push_back(lid.Waarde);
        for (CircumambulatieLoslater l : oud)
            if (std::none_of(LedenVan<CircumambulatieLoslater>().begin(), LedenVan<CircumambulatieLoslater>().end(),
                             [l](const auto& lid) { return lid.Waarde == l; }))
                nieuw.push_back(l);
        o.CircumambulatieLoslaters = LoslaterLijst(Lijst<CircumambulatieLoslater>(std::move(nieuw)));
    });
}

QStringList TijdsherenOptiesViewModel::CircumLoslaterNamen() const
{
    QStringList uit;
    for (const auto& lid : LedenVan<CircumambulatieLoslater>())
        uit << CircumambulatiePeriodeRij::LoslaterNaamVan(lid.Waarde, Teksten());
    return uit;
}

void TijdsherenOptiesViewModel::SetCircumGrenzen(int index)
{
    ZetKeuze(index, &TijdsherenInstellingen::CircumambulatieGrenzen);
}

QStringList TijdsherenOptiesViewModel::CircumGrenzenNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.HeersersTermenEgyptisch()), QTekst(t.HeersersTermenPtolemaeisch()),
            QTekst(t.HeersersTermenDavuvi()), QTekst(t.HeersersTermenChaldeeuws())};
}

void TijdsherenOptiesViewModel::SetCircumSleutel(int index)
{
    ZetKeuze(index, &TijdsherenInstellingen::CircumambulatieSleutel);
}

QStringList TijdsherenOptiesViewModel::CircumSleutelNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.CircumSleutelPtolemeisch()), QTekst(t.CircumSleutelNaibod()), QTekst(t.CircumSleutelPlacidus())};
}

void TijdsherenOptiesViewModel::SetCircumCoordinaat(int index)
{
    ZetKeuze(index, &TijdsherenInstellingen::CircumambulatieCoordinaat);
}

QStringList TijdsherenOptiesViewModel::CircumCoordinaatNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.CircumCoordinaatInZodiaco()), QTekst(t.CircumCoordinaatInMundoMetBreedte()),
            QTekst(t.CircumCoordinaatInMundoZonderBreedte())};
}

void TijdsherenOptiesViewModel::SetCircumStralen(int index)
{
    // ToonMundaanHint is derived from the same field, so the one signal refreshes the choice and
    // the hint together.
    ZetKeuze(index, &TijdsherenInstellingen::CircumambulatieStralen);
}

QStringList TijdsherenOptiesViewModel::CircumStralenNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.CircumStralenZodiakaal()), QTekst(t.CircumStralenMundaan())};
}

QStringList TijdsherenOptiesViewModel::CircumZodiakNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.CircumZodiakTropisch()), QTekst(t.CircumZodiakSiderisch())};
}

void TijdsherenOptiesViewModel::SetCircumToonPartners(bool aan)
{
    ZetSchakelaar(aan, &TijdsherenInstellingen::CircumambulatieToonPartners);
}

void TijdsherenOptiesViewModel::SetCircumToonGenesteRonden(bool aan)
{
    ZetSchakelaar(aan, &TijdsherenInstellingen::CircumambulatieToonGenesteRonden);
}

} // namespace vdv
