// The time-lords screen shows a run: each tab's rows built in local lists from the run's
// results and the current texts, then swapped in whole.
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"
#include "desktop/heerschap/TijdsherenViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/KlassiekeInterpretatieService.h"

#include <cmath>

namespace vdv {

namespace {

// The mark for an absent value, so that an empty spot reads as "nothing here" instead of as a text
// that failed to load.
const QString streep = QStringLiteral("\u2014");

QString PuntNaamVan(AstroPoint punt, const IAppStrings& t)
{
    return QTekst(AstroTeksten::PuntNaam(punt, t));
}

// Turns an absent point into the dash, so callers can pass an optional ruler straight on without
// testing it first.
QString PuntNaamVan(const std::optional<AstroPoint>& punt, const IAppStrings& t)
{
    return punt ? PuntNaamVan(*punt, t) : streep;
}

// The date of a universal moment on the chart's wall clock.
QString ZoneDatum(const KaartTijdzone& zone, DateTime utc, std::string_view formaat)
{
    // The shift to the wall clock comes before the formatting, because it can change the calendar
    // day: 23:30 universal time is already 00:30 the next day in a zone one hour ahead.
    return QTekst(FormatteerDatum(zone.WandklokVanUtc(utc), formaat));
}

// The start belongs to the period and the end does not. Where one period ends at the tick on which
// the next begins, that moment counts for the later one alone, and a period of zero length holds
// no moment at all.
bool BevatMoment(DateTime start, DateTime eind, DateTime moment)
{
    return start.Ticks() <= moment.Ticks() && moment.Ticks() < eind.Ticks();
}

} // namespace

// Puts one finished run on the screen. The uitkomst is taken by value so that its hierarchy can be
// moved out at the end; u refers to another member of the same object and is not touched by that
// move.
void TijdsherenViewModel::ToonUitkomst(Uitkomst uitkomst)
{
    const TijdsherenUitkomst& u = uitkomst.Tijdsheren;
    const std::string taal = LocalizationService::Instance().LanguageCode();
    const KlassiekeInterpretatieService duiding;
    // A run that carries no birth moments or no ayanamsa leaves the earlier value standing; an
    // absent value does not clear the field.
    if (u.GeboorteMomenten) geboorteMomenten_ = u.GeboorteMomenten;
    if (u.Ayanamsa) ayanamsa_ = u.Ayanamsa;

    ToonHuizenEnSekte(u, duiding, taal);
    teksten_ = MaakTeksten(u);
    ToonPeriodelijsten(u);
    ToonCircumPerioden(u);
    zr_.Toon(u.Zr, u.Referentie, Teksten(), duiding, taal);

    ZetHierarchie(std::move(uitkomst.Hierarchie));
    // The signals go out last, because directly connected slots run inside the emit and read the
    // lists, texts and choices at once. Emitted earlier, they would fetch a mix of the old run and
    // the new one.
    emit rijenChanged();
    emit sectAggregaatChanged();
    emit zrSelectieChanged();
}

// The house rulers with their reading, the sect of the planets, bonification and the
// spear-bearers.
void TijdsherenViewModel::ToonHuizenEnSekte(const TijdsherenUitkomst& u, const KlassiekeInterpretatieService& duiding,
                                            const std::string& taal)
{
    const IAppStrings& t = Teksten();
    const auto& posities = Posities().Vector();
    // Sorted once before the loop, since the house of each ruler is looked up in the same cusps.
    const std::vector<HuisCusp> cusps = TijdsherenBerekening::OpHuisVolgorde(Huizen().Vector());
    std::vector<HuisHeerserHellenistischDisplayRij> huizen;
    for (const HuisHeerserRijHellenistisch& r : u.Huizen) {
        HuisHeerserHellenistischDisplayRij rij(r, GekozenDecanaten(), t);
        // Empty both when the house has no classical ruler and when that ruler is not among the
        // positions. Such a row is still added, but without a reading and with the retrograde flag
        // as its constructor left it.
        const auto pos =
            r.KlassiekHeerser ? PuntPositieExtensions::FindByPunt(posities, *r.KlassiekHeerser) : std::nullopt;
        if (pos) {
            // When the longitude yields no sign index, the sign with value 0 is used.
            const auto teken = static_cast<Zodiac>(HoekWiskunde::TekenIndex(pos->Longitude).value_or(0));
            rij.Interpretatie = QTekst(
                duiding.InterpreteerHuisHeerser(r.HuisNummer, *r.KlassiekHeerser, teken,
                                                HuisHeerschappij::BepaalHuis(cusps, nullptr, pos->Longitude), taal));
            rij.HeerserIsRetrograde = pos->Beweging() == MotionType::Retrograde;
        }
        huizen.push_back(std::move(rij));
    }

    // Cleared when the run has no sect, so that SectAggregaatTekst returns an empty text and does
    // not repeat the score of the run before.
    sectAggregaat_ = u.Sect ? std::optional(SectAggregaat::Van(*u.Sect)) : std::nullopt;
    std::vector<SectPlanetDisplayRij> sect;
    // Both branches give a temporary vector, which the range-for keeps alive for the whole loop;
    // without a sect it is empty and the list ends up empty too.
    for (const SectPlanetStatus& s : u.Sect ? u.Sect->Planeten.Vector() : std::vector<SectPlanetStatus>{}) {
        SectPlanetDisplayRij rij(s, t);
        // A point of neither sect (the outer planets, the angles) gets no reading: the
        // readings speak of a planet in or against the sect.
        if (s.Status != SectStatus::Neutraal)
            rij.Interpretatie = QTekst(
                duiding.InterpreteerSect(s.Punt, IsDagKaart(), s.Status == SectStatus::InSekte, s.IsHayyiz, taal));
        sect.push_back(std::move(rij));
    }
    std::vector<BonificatieDisplayRij> bonificatie;
    for (const BonificatieResultaat& b : u.Bonificatie) {
        BonificatieDisplayRij rij(b, t);
        rij.Interpretatie = QTekst(duiding.InterpreteerBonificatie(b.Punt, b.Score, taal));
        bonificatie.push_back(std::move(rij));
    }
    std::vector<DoryphorieDisplayRij> doryphorie;
    for (const DoryphorieResultaat& d : u.Doryphorie) doryphorie.emplace_back(d, t);

    huisHeersers_->Vervang(WaardeLijst::Van(huizen));
    sectRijen_->Vervang(WaardeLijst::Van(sect));
    bonificatieRijen_->Vervang(WaardeLijst::Van(bonificatie));
    doryphorieRijen_->Vervang(WaardeLijst::Van(doryphorie));
}

// The texts of the sect light, the profections, the chronocrators, the triplicity lords,
// the decennials' notice and the hyleg.
TijdsherenViewModel::UitkomstTeksten TijdsherenViewModel::MaakTeksten(const TijdsherenUitkomst& u) const
{
    const IAppStrings& t = Teksten();
    UitkomstTeksten uit;
    // The name of the sect light followed by the sect in brackets. The light comes from the run,
    // the word for day or night from IsDagKaart.
    uit.SectLight = u.Sect ? PuntNaamVan(u.Sect->SectLight, t) + QStringLiteral(" (") +
                                 QTekst(IsDagKaart() ? t.SekteDag() : t.SekteNacht()) + QStringLiteral(")")
                           : streep;

    const ProfectieResultaat& p = u.Profectie;
    uit.ProfectiesIsQuadrant = Opties().ProfectiesHuisSysteem == ProfectiesSysteem::QuadrantModernExperimenteel;
    // House 7 becomes "H7"; a house that was not computed becomes the dash.
    const auto huis = [](const std::optional<std::int32_t>& h) {
        return h ? QStringLiteral("H") + QString::number(*h) : streep;
    };
    // The seven places have a fixed meaning: 0 the year of age, 1 and 2 the house and ruler of the
    // year, 3 and 4 those of the month, 5 and 6 those of the day. Readers go by index, so the
    // order must stay.
    uit.Profectie[0] = QTekst(FormatteerGetal(std::int64_t{p.Leeftijdsjaar}));
    uit.Profectie[1] = huis(p.GeprofectedHuisJaar);
    uit.Profectie[2] = PuntNaamVan(p.JaarHeerser, t);
    uit.Profectie[3] = huis(p.GeprofectedHuisMaand);
    // The ruler is shown only beside a house: without a month house this is the dash, even if a
    // month ruler is set. The day below follows the same rule.
    uit.Profectie[4] = p.GeprofectedHuisMaand ? PuntNaamVan(p.MaandHeerser, t) : streep;
    uit.Profectie[5] = huis(p.GeprofectedHuisDag);
    uit.Profectie[6] = p.GeprofectedHuisDag ? PuntNaamVan(p.DagHeerser, t) : streep;

    const auto chrono = [&](const Chronocrator& c) {
        return PuntNaamVan(c.UurHeerser, t) + QStringLiteral(" / ") + PuntNaamVan(c.DagHeerser, t);
    };
    uit.ChronoGeboorte = chrono(u.ChronoGeboorte);
    uit.ChronoHuidig = chrono(u.ChronoHuidig);

    // All places start as the dash, so a run without triplicity lords needs no branch of its own.
    for (QString& s : uit.Tripl) s = streep;
    if (u.Tripl) {
        uit.Tripl[0] = PuntNaamVan(u.Tripl->Primair, t);
        uit.Tripl[1] = PuntNaamVan(u.Tripl->Secundair, t);
        uit.Tripl[2] = PuntNaamVan(u.Tripl->Participerend, t);
        uit.Tripl[3] = TriplPeriodeNaam(u.Tripl->ActievePeriode) + QTekst(AstroTeksten::DubbelePunt(t)) +
                       PuntNaamVan(u.Tripl->ActievePlaneet, t);
    }

    if (!u.OntbrekendVoorDecennials.empty()) {
        std::string namen;
        // The separator is added only once there is a name before it: two missing points give "A,
        // B", and one gives just "A".
        for (AstroPoint punt : u.OntbrekendVoorDecennials)
            namen += (namen.empty() ? "" : ", ") + AstroTeksten::PuntNaam(punt, t);
        uit.DecennialsMelding = QTekst(FormatteerTekst(t.TijdsherenDecennialsOntbreektMelding(), namen));
    }
    // Without a result this is an empty text, unlike the dash used for the other absent values
    // here.
    uit.HylegSuggestie = u.Levensduur ? FormatteerLevensduur(*u.Levensduur) : QString();
    return uit;
}

// The ages of man, the firdaria, the first decennials and the quarters of the Moon.
void TijdsherenViewModel::ToonPeriodelijsten(const TijdsherenUitkomst& u)
{
    const IAppStrings& t = Teksten();
    std::vector<AgeOfManDisplayRij> leeftijden;
    for (const AgeOfMan& a : u.Leeftijden) leeftijden.emplace_back(a, t);
    // Whether the period is active is decided on the universal moments against the run's reference
    // moment; the zone affects only the dates that are shown.
    const auto periode = [&](AstroPoint punt, DateTime start, DateTime eind, std::string_view formaat) {
        return TijdsherenPeriodeRij{PuntNaamVan(punt, t), ZoneDatum(zone_, start, formaat),
                                    ZoneDatum(zone_, eind, formaat), BevatMoment(start, eind, u.Referentie)};
    };
    std::vector<TijdsherenPeriodeRij> firdaria;
    const std::string datum = DatumOpmaak::DatumPatroon(Cultuur::Huidig());
    for (const FirdariaPeriode& f : u.Firdaria) firdaria.push_back(periode(f.Planeet, f.Start, f.Eind, datum));
    std::vector<TijdsherenPeriodeRij> decennials;
    // Stops at the end of the results or at DecennialsRijenMax, whichever comes first.
    for (std::size_t i = 0; i < u.Decennials.size() && i < static_cast<std::size_t>(DecennialsRijenMax); ++i)
        decennials.push_back(periode(u.Decennials[i].Planeet, u.Decennials[i].Start, u.Decennials[i].Eind, "yyyy-MM"));
    std::vector<TijdsherenPeriodeRij> kwartalen;
    // Quarters bring their own active flag from the run, so they are built directly and not
    // through the lambda above, which would work it out again.
    for (const MaanKwartaal& k : u.Kwartalen)
        kwartalen.push_back({QTekst(AstroTeksten::MaanKwartaalFaseNaam(k.Fase)), ZoneDatum(zone_, k.Start, datum),
                             ZoneDatum(zone_, k.Eind, datum), k.IsActief});

    agesOfMan_->Vervang(WaardeLijst::Van(leeftijden));
    firdaria_->Vervang(WaardeLijst::Van(firdaria));
    decennials_->Vervang(WaardeLijst::Van(decennials));
    kwartalen_->Vervang(WaardeLijst::Van(kwartalen));
}

// The periods of circumambulation, the nested rounds after their period a level deeper each.
void TijdsherenViewModel::ToonCircumPerioden(const TijdsherenUitkomst& u)
{
    const IAppStrings& t = Teksten();
    std::vector<CircumambulatiePeriodeRij> circum;
    // A std::function because the lambda calls itself by name. Each period is added before its
    // sub-periods, so the flat list keeps the tree's order: A with A1 and A2, then B, gives depths
    // 0, 1, 1, 0.
    const std::function<void(const CircumambulatiePeriode&, int)> voegToe = [&](const CircumambulatiePeriode& c,
                                                                                int diepte) {
        circum.emplace_back(c, zone_, diepte, t);
        for (const CircumambulatiePeriode& sub : c.SubPerioden) voegToe(sub, diepte + 1);
    };
    for (const CircumambulatiePeriode& c : u.Circum) voegToe(c, 0);
    circumPerioden_->Vervang(WaardeLijst::Van(circum));
}

QString TijdsherenViewModel::SectAggregaatTekst() const
{
    if (!Opties().ToonSectAggregaatScore || !sectAggregaat_) return {};
    const SectAggregaat& a = *sectAggregaat_;
    const std::string getal = FormatteerGetal(std::int64_t{std::abs(a.Score)});
    const std::string score = a.Score > 0 ? "+" + getal : a.Score < 0 ? "\u2212" + getal : getal;
    return QTekst(
        FormatteerTekst(Teksten().TijdsherenSectAggregaatRegel(), score, a.InSekte, a.InHayyiz, a.ContraSekte));
}

// Recognises the period by the first word of the service's text and builds the name anew in the
// current language, with bounds computed here. A changed first word in the service would end in
// the text for an unknown period.
QString TijdsherenViewModel::TriplPeriodeNaam(const std::string& periode) const
{
    // The service names the third with its bounds, which follow the chosen span of life.
    const IAppStrings& t = Teksten();
    // Kept unrounded, because each bound is rounded by itself. A span of 80 years gives a third of
    // 26.67, so the bounds read 27 and 53; doubling the rounded third would give 54.
    const double derde = TripliciteitLevensduurJaren() / 3.0;
    const auto jaren = [](double j) { return FormatteerGetal(std::round(j), "0"); };
    const auto met = [&](std::string_view naam, std::string bereik) {
        return QTekst(naam) + QStringLiteral(" (") + QTekst(bereik) + QStringLiteral(")");
    };
    if (periode.starts_with("Jeugd"))
        return met(t.TijdsherenTriplNaamJeugd(),
                   FormatteerTekst(t.TijdsherenJarenVanTot(), std::string("0"), jaren(derde)));
    if (periode.starts_with("Volwassenheid"))
        return met(t.TijdsherenTriplNaamVolwassenheid(),
                   FormatteerTekst(t.TijdsherenJarenVanTot(), jaren(derde), jaren(2.0 * derde)));
    if (periode.starts_with("Ouderdom"))
        return met(t.TijdsherenTriplNaamOuderdom(), FormatteerTekst(t.TijdsherenJarenVanaf(), jaren(2.0 * derde)));
    return QTekst(t.TijdsherenTriplPeriodeOnbekend());
}

QString TijdsherenViewModel::FormatteerLevensduur(const LevensduurResultaat& r) const
{
    const IAppStrings& t = Teksten();
    const std::string hyleg = AstroTeksten::PuntNaam(r.Hyleg.Hyleg, t);
    const std::string loslater = StdTekst(CircumambulatiePeriodeRij::LoslaterNaamVan(r.Hyleg.AlsLoslater, t));
    // Both the point and the number of years must be present, since the longer text uses both; if
    // either is absent, the text names only the hyleg and its releaser.
    if (r.EersteAnareta && r.LevensduurJaren)
        return QTekst(FormatteerTekst(t.CircumLevensduurFormaat(), hyleg, loslater, *r.LevensduurJaren,
                                      AstroTeksten::PuntNaam(r.EersteAnareta->Punt, t),
                                      AstroTeksten::AspectNaam(r.EersteAnareta->ViaAspect, t)));
    return QTekst(FormatteerTekst(t.CircumLevensduurGeenAnaretaFormaat(), hyleg, loslater));
}

} // namespace vdv
