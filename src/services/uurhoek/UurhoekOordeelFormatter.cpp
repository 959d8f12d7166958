/*
 * Turns the facts of an analysis into weighted sentences and a verdict. MaakOordeel first lets
 * VerzamelTestimonies fill a Testimonies object, then adds the two sums, takes the verdict from
 * that total and from KomtTotPerfectie, and only then builds the sections, because the opening and
 * the summary quote the verdict text. The wording object supplies the sentences while the weights
 * are fixed here, so a change of language cannot move the total. The collected lists stay in order
 * of discovery until the end, when sorted copies go into the result.
 */
#include "services/uurhoek/UurhoekOordeelFormatter.h"

#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/uurhoek/OordeelFormatterHulp.h"
#include "services/uurhoek/OordeelTekstHulp.h"
#include "services/uurhoek/UurhoekHelpers.h"
#include "services/uurhoek/UurhoekTekstOpmaak.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vdv {

using namespace oordeeltekst;

namespace {

// The testimonies in the order they are found, split by the sign of their weight.
class Testimonies {
public:
    // A testimony begins with a capital, whatever its first word.
    void Voeg(std::string_view tekst, int gewicht)
    {
        // A weight of 0 passes neither test, so such a testimony is dropped and counts in neither
        // list.
        if (gewicht > 0) voor_.push_back(UurhoekTestimonie{MetHoofdletter(tekst), gewicht});
        if (gewicht < 0) tegen_.push_back(UurhoekTestimonie{MetHoofdletter(tekst), gewicht});
    }
    const std::vector<UurhoekTestimonie>& Voor() const noexcept { return voor_; }
    const std::vector<UurhoekTestimonie>& Tegen() const noexcept { return tegen_; }

private:
    // Weights in voor_ are above zero and those in tegen_ below zero. The total is therefore a
    // plain addition of both sums, and the two lists need opposite sort directions to put the
    // strongest first.
    std::vector<UurhoekTestimonie> voor_;
    std::vector<UurhoekTestimonie> tegen_;
};

// The base weight of an aspect that perfects, before the extra point for the quesited. Mirror
// aspects are tested first; they share the 4 that is left for the types not named here, such as
// the square and the opposition.
int PerfectieGewicht(AspectType t)
{
    if (IsSpiegel(t)) return 4;
    if (t == AspectType::Conjunctie || t == AspectType::Trigon) return 6;
    if (t == AspectType::Sextiel) return 5;
    return 4;
}

// The weight of a mutual reception by its type, from 5 for Domicilie down to 1 for a type without
// a case of its own. Partial receptions do not use this scale: they weigh 2 or 1 further down.
int ReceptieGewicht(ReceptieType t)
{
    switch (t) {
    case ReceptieType::Domicilie:
        return 5;
    case ReceptieType::Verhoging:
        return 4;
    case ReceptieType::Gemengd:
        return 3;
    case ReceptieType::Tripliciteit:
        return 2;
    default:
        return 1;
    }
}

// Walks the analysis once and adds a testimony for each fact that applies; no group stops a later
// one, so one planet can be weighed under several headings. The order of the groups matters beyond
// layout: the later sorts are stable, so among equal weights the testimony found first is shown
// first, and the summary picks its strongest one that way.
void VerzamelTestimonies(const UurhoekAnalyse& a, const IUurhoekOordeelStrings& s, bool topicGewogen,
                         const KaartTijdzone* zone, Testimonies& t)
{
    const auto naam = [&s](AstroPoint p) { return s.PlaneetNaam(p); };
    const auto aspect = [&s](AspectType x) { return s.AspectNaam(x); };
    const auto& vrager = a.VragerSignificator;
    const auto& co = a.VragerCoSignificator;
    const auto& gevraagde = a.GevraagdeSignificator;

    // 1. The significators' aspects.
    for (const auto& x : a.Aspecten) {
        // True only when the option is on, a quesited significator exists and it is one of the two
        // points. The test for its presence must precede the reads of its Punt.
        const bool topic = topicGewogen && gevraagde && (x.PuntA == gevraagde->Punt || x.PuntB == gevraagde->Punt);
        const std::optional<std::string> moment = MomentZin(x, s, zone);
        // One aspect yields at most one testimony, and the order of the tests decides which. The
        // denials come before HeeftPerfectie, so an aspect flagged both as refranated and as
        // perfecting counts against the matter. Strict refranation comes first to get its fuller
        // sentence; its weight equals that of the ordinary kind.
        if (x.IsStrikteRefranatie) {
            t.Voeg(s.StrikteRefranatie(naam(x.PuntA), naam(x.PuntB), aspect(x.AspectType), x.Orb, Als(moment)),
                   topic ? -5 : -4);
        } else if (x.IsRefranatie) {
            t.Voeg(s.Refranatie(naam(x.PuntA), naam(x.PuntB), x.Orb, Als(moment)), topic ? -5 : -4);
        } else if (x.IsAbscisie) {
            t.Voeg(s.Abscissie(naam(x.PuntA), naam(x.PuntB), x.Orb, Als(moment)), topic ? -5 : -4);
        } else if (x.IsNaderingGestopt && x.Moment) {
            // An approach that ends short denies the perfection as a refranation does.
            t.Voeg(s.NaderingGestopt(naam(x.PuntA), naam(x.PuntB), aspect(x.AspectType), x.Orb, x.AfstandOpMoment,
                                     DatumVan(*x.Moment, s, zone)),
                   topic ? -5 : -4);
        } else if (x.HeeftPerfectie) {
            // With topic weighing on, a trine to the quesited gives 6 + 1 = 7 and a square 4 + 1 =
            // 5. Without it they give 6 and 4.
            const int gewicht = PerfectieGewicht(x.AspectType) + (topic ? 1 : 0);
            // A mirror aspect has a sentence of its own that takes neither the aspect name nor the
            // moment.
            t.Voeg(IsSpiegel(x.AspectType)
                       ? s.DirectAntiscion(naam(x.PuntA), naam(x.PuntB), x.Orb)
                       : s.DirectAspect(aspect(x.AspectType), naam(x.PuntA), naam(x.PuntB), x.Orb, Als(moment)),
                   gewicht);
        }
    }

    // 2. Translation or collection of light.
    if (const auto& l = a.Lichtoverdracht) {
        const std::string x = naam(l->TussenpersoonPunt);
        // The carrier's condition is weighed apart from the transfer itself. A translation by a
        // malefic that is also strong gives 4 - 2 + 2 = 4; a collection by a weak planet gives 3 -
        // 2 = 1.
        if (l->IsTranslatie)
            t.Voeg(s.LichtTranslatie(x), 4);
        else
            t.Voeg(s.LichtCollectie(x), 3);
        if (l->IsMalefischTranslator) t.Voeg(s.MalefischeTranslator(x), -2);
        // Strong is tested first, so a carrier with both flags counts as strong and the two
        // weights do not cancel out.
        if (l->TussenpersoonSterk)
            t.Voeg(s.TussenpersoonSterk(x), 2);
        else if (l->TussenpersoonZwak)
            t.Voeg(s.TussenpersoonZwak(x), -2);
    }

    // 3. and 4. Prohibition and frustration.
    if (const auto& p = a.Prohibitie)
        t.Voeg(s.Prohibitie(naam(p->BlokkerendePunt), aspect(p->AspectType), naam(p->GeblokkeerdePunt),
                            ProhibitorAardVan(*p), p->OrbTotGeblokkeerde, p->OrbSignificatorenOnderling,
                            Als(MomentZin(*p, s, zone))),
               p->IsMalefiek ? -6 : -3);
    if (const auto& f = a.Frustratie) t.Voeg(s.Frustratie(naam(f->FrustrerenderPunt)), -3);

    // 5. Mutual reception.
    if (const auto& w = a.WederzijdseReceptie)
        t.Voeg(s.WederzijdseReceptieTekst(w->Type, naam(w->PuntA), naam(w->PuntB)), ReceptieGewicht(w->Type));

    // 6. to 8. Besiegement, its mitigation and the soft void Moon.
    for (const auto& o : a.Omsingelingen)
        t.Voeg(s.Omsingeling(UurhoekTekstOpmaak::ItemTekst(o, s), o.IsPerfecteBesieging),
               o.IsPerfecteBesieging ? -6 : -4);
    // The relief is given once for all besiegements together. Two imperfect ones with mitigation
    // give -4 - 4 + 3 = -5, and the flag alone, with no besiegement listed, adds nothing.
    if (a.OmsingelingGemitigeerdDoorReceptie && !a.Omsingelingen.empty()) t.Voeg(s.OmsingelingGemitigeerd(), 3);
    if (a.IsZachteVoC) t.Voeg(s.MaanVoidOfCourseZacht(), 2);

    // 9. Natural significators.
    for (const auto& n : Of(a.NatuurlijkeSignificatoren)) {
        const int score = n.WaardigheidsScore;
        // Combustion overrules dignity: a score of 5 on a combust planet still weighs -2. A planet
        // that is not combust and scores from -2 to 2 gives no testimony.
        if (score >= 3 && !n.IsCombust)
            t.Voeg(s.NatuurlijkeSignificatorHuis(a.GevraagdeHuis, naam(n.Punt), n.Thema, score, true), 3);
        else if (score <= -3 || n.IsCombust)
            t.Voeg(s.NatuurlijkeSignificatorHuis(a.GevraagdeHuis, naam(n.Punt), n.Thema, score, false), -2);
    }

    // 10. Under the Sun's beams.
    for (const auto* sig : {&vrager, &co, &gevraagde})
        if (*sig && (*sig)->IsUnderSunBeams) t.Voeg(s.OnderDeStralen(naam((*sig)->Punt)), -1);

    // 11. Parallels of declination.
    for (const auto& d : Of(a.DeclinatieParallellen)) {
        if (d.IsContraParallel)
            t.Voeg(s.ContraParallel(naam(d.PuntA), naam(d.PuntB), d.Orb), -3);
        else
            t.Voeg(s.DeclinatieParallelTekst(naam(d.PuntA), naam(d.PuntB), d.Orb), 3);
    }

    // 12. The querent's dispositor chain.
    if (vrager) {
        // The range is kept in a local, so that the search, the comparison with its end and the
        // later reads through keten all work on the same range.
        const auto ketens = Of(a.DispositorKetens);
        const auto keten = std::find_if(ketens.begin(), ketens.end(),
                                        [&](const DispositorKeten& k) { return k.StartPunt == vrager->Punt; });
        if (keten != ketens.end()) {
            // The last node is the final dispositor, and the test for nodes must come before
            // back(), which is undefined on an empty list. A chain that neither ends in its own
            // sign nor is cyclic says nothing.
            if (keten->EindigtInEigenTeken && !keten->Nodes.empty())
                t.Voeg(s.EindDispositor(naam(keten->StartPunt), naam(keten->Nodes.back().Punt)), 2);
            else if (keten->IsCyclisch)
                t.Voeg(s.DispositorKetenCyclisch(), -1);
        }
    }

    // 13. and 14. The Moon's last aspect; the malefics on the significators.
    if (const auto& m = a.MaanVorigAspect)
        t.Voeg(s.MaanVorigAspectTekst(aspect(m->AspectType), naam(m->Punt), m->WasPositief), m->WasPositief ? 1 : -1);
    // An applying aspect of a malefic weighs four times a separating one, -4 against -1.
    for (const auto& m : Of(a.MalefiekeAspecten))
        t.Voeg(
            s.MalefiekAspect(naam(m.MalefiekPunt), aspect(m.AspectType), naam(m.SignificatorPunt), m.IsApplying, m.Orb),
            m.IsApplying ? -4 : -1);

    // 15. Partial receptions.
    for (const auto& p : Of(a.PartieleRecepties))
        t.Voeg(s.PartieleReceptieTekst(naam(p.OntvangerPunt), naam(p.OntvangenPunt), p.Type),
               p.Type == ReceptieType::Domicilie ? 2 : 1);

    // 16. The querent as Almuten Figuris.
    if (a.AlmutenFiguris && a.AlmutenFigurisNaam && vrager && *a.AlmutenFiguris == vrager->Punt)
        t.Voeg(s.AlmutenFigurisTekst(UurhoekOordeelFormatter::AlmutenNaam(a.AlmutenFiguris, a.AlmutenFigurisNaam, s),
                                     a.AlmutenFigurisScore),
               3);

    // 17. The Moon's fertility: a testimony for questions of children (the 5th house as
    // asked or as judged), not for every question.
    if (co && (a.OrigineelGevraagdeHuis == 5 || a.GevraagdeHuis == 5)) {
        // Any other value of MaanVruchtbaarheid, including none, gives no testimony. The sign in
        // the sentence is derived from the co-significator's longitude, hence the test on co
        // above.
        if (a.MaanVruchtbaarheid == MoonVruchtbaarheidSoort::Vruchtbaar)
            t.Voeg(s.MaanVruchtbaar(Teken(s, co->Longitude)), 2);
        else if (a.MaanVruchtbaarheid == MoonVruchtbaarheidSoort::Onvruchtbaar)
            t.Voeg(s.MaanOnvruchtbaar(Teken(s, co->Longitude)), -2);
    }

    // 18. Significators at an angle.
    for (const auto& h : Of(a.AngulaireSignificatoren)) {
        // The enum value is preferred because the wording can name it in its own language; the
        // stored name is the fallback when there is none.
        const std::string hoek = h.Hoek ? s.HoekNaam(*h.Hoek) : h.HoekNaam;
        if (h.IsNaderend)
            t.Voeg(s.HoekNaderend(naam(h.Punt), hoek), 2);
        else
            t.Voeg(s.HoekWijkend(naam(h.Punt), hoek), -1);
    }

    // 19. A peregrine significator without reception.
    for (const auto* sig : {&vrager, &gevraagde}) {
        if (!*sig) continue;
        const auto& g = **sig;
        // The score must be exactly 0 and the dignity data must be present: a planet without that
        // data is left out rather than taken for peregrine.
        if (g.WaardigheidsScore != 0 || !g.Digniteit || !g.Digniteit->IsPeregrine) continue;
        const auto& w = a.WederzijdseReceptie;
        // Mutual reception with this planet on either side cancels the penalty.
        if (w && (w->PuntA == g.Punt || w->PuntB == g.Punt)) continue;
        const auto recepties = Of(a.PartieleRecepties);
        // A partial reception cancels it as well, whether the planet receives or is received.
        if (std::any_of(recepties.begin(), recepties.end(), [&](const PartieleReceptie& p) {
                return p.OntvangerPunt == g.Punt || p.OntvangenPunt == g.Punt;
            }))
            continue;
        t.Voeg(s.Peregrien(naam(g.Punt)), -2);
    }

    // 20. Solar and essential condition.
    for (const auto* sig : {&vrager, &co, &gevraagde}) {
        if (!*sig) continue;
        const auto& g = **sig;
        // Cazimi and combust exclude each other here, so a planet flagged with both gets +4 and
        // not 4 - 4 = 0.
        if (g.IsCazimi)
            t.Voeg(s.Cazimi(naam(g.Punt)), 4);
        else if (g.IsCombust)
            t.Voeg(s.Combust(naam(g.Punt)), -4);
        // Detriment and fall are counted on their own, on top of the solar condition. A combust
        // planet in its fall gives -4 - 5 = -9, and one flagged with both detriment and fall gives
        // -3 - 5 = -8.
        if (g.IsDetriment) t.Voeg(s.Detriment(naam(g.Punt), Teken(s, g.Longitude)), -3);
        if (g.IsVal) t.Voeg(s.Val(naam(g.Punt), Teken(s, g.Longitude)), -5);
    }

    // 21. The Moon's speed against her mean motion.
    if (co && co->Punt == AstroPoint::Maan) {
        // Only the size of the speed matters here, so its sign is removed before the comparison.
        const double v = std::abs(co->Speed);
        const double m = AccidenteleWaardigheidService::GemiddeldeDagbeweging(AstroPoint::Maan).value_or(13.176);
        // A band of five percent on both sides of the mean gives no testimony. With a mean of
        // 13.176 degrees a day the limits are about 13.83 and 12.52: a speed of 14.2 weighs +2,
        // 12.0 weighs -2 and 13.2 nothing.
        if (v > 1.05 * m)
            t.Voeg(s.MaanSnel(v), 2);
        else if (v < 0.95 * m)
            t.Voeg(s.MaanTraag(v), -2);
    }

    // 22. and 23. The Moon's phase and her next aspect.
    if (a.MaanIsWassend) t.Voeg(s.MaanFaseTekst(*a.MaanIsWassend), *a.MaanIsWassend ? 1 : -1);
    // A Moon void of course completes no aspect in her sign: her next aspect lies beyond
    // it and promises nothing (the soft signs excepted, where she still performs).
    if (const auto& m = a.MaanVolgendAspect; m && !a.IsHardeVoC)
        t.Voeg(s.MaanVolgendAspectTekst(aspect(m->AspectType), naam(m->Punt), m->IsPositief), m->IsPositief ? 4 : -4);

    // 24. Sect.
    for (const auto* sig : {&vrager, &gevraagde}) {
        if (!*sig) continue;
        // There is no neutral case: a significator that is present adds either +2 or -1, so sect
        // shifts the total on any chart where one of these two is known.
        if ((*sig)->IsInSect)
            t.Voeg(s.InSect(naam((*sig)->Punt)), 2);
        else
            t.Voeg(s.BuitenSect(naam((*sig)->Punt)), -1);
    }

    // 25. and 26. Aspects to the quesited cusp; reception by equality.
    for (const auto& c : Of(a.SigCuspAspecten)) {
        // The three types named here count for the matter; whatever else is in the list, a square
        // or an opposition for instance, weighs -3.
        const bool zacht = c.AspectType == AspectType::Conjunctie || c.AspectType == AspectType::Sextiel ||
                           c.AspectType == AspectType::Trigon;
        t.Voeg(s.CuspAspect(naam(c.SignificatorPunt), aspect(c.AspectType), c.Huis, c.Orb, zacht), zacht ? 3 : -3);
    }
    if (const auto& g = a.GelijkheidReceptie) t.Voeg(s.GelijkheidReceptieTekst(naam(g->PuntA), naam(g->PuntB)), 1);

    // 27. Fixed stars on the cusps.
    for (const auto& v : Of(a.VasteSterrenOpCuspen)) {
        // The sentences for fixed stars take their subject as text. Here that is the label of the
        // house, while group 29 passes a planet's name to the same two sentences, so their wording
        // has to suit both.
        const std::string h = s.HuisLabel(v.Huis);
        const std::string ster = s.SterNaam(v.SterNaam);
        const std::string q = UurhoekTekstOpmaak::SterKwaliteitTekst(v.KwaliteitPunten, v.Kwaliteit, s);
        if (v.IsOngunstig)
            t.Voeg(s.VasteSterOngunstig(h, ster, q, v.Orb), -2);
        else
            t.Voeg(s.VasteSterGunstig(h, ster, q, v.Orb), 1);
    }

    // 28. The nodes.
    for (const auto& k : a.KnoopConjuncties) {
        if (k.IsNoordknoop)
            t.Voeg(s.NoordknoopConjunctie(naam(k.SignificatorPunt), k.Orb), 2);
        else
            t.Voeg(s.ZuidknoopConjunctie(naam(k.SignificatorPunt), k.Orb), -3);
    }

    // 29. Fixed stars on the significators.
    for (const auto& v : a.VasteSterConjuncties) {
        const std::string p = naam(v.SignificatorPunt);
        const std::string ster = s.SterNaam(v.SterNaam);
        const std::string q = UurhoekTekstOpmaak::SterKwaliteitTekst(v.KwaliteitPunten, v.Kwaliteit, s);
        // The same weights as for a star on a cusp. A star listed in both collections is weighed
        // in both.
        if (v.IsOngunstig)
            t.Voeg(s.VasteSterOngunstig(p, ster, q, v.Orb), -2);
        else
            t.Voeg(s.VasteSterGunstig(p, ster, q, v.Orb), 1);
    }

    // 30. to 32. The planetary day and hour; the hard void Moon.
    if (a.PlaneetdagBevestigt && a.PlaneetdagHeerser) t.Voeg(s.PlaneetdagBevestigt(naam(*a.PlaneetdagHeerser)), 2);
    // The flag alone is not enough: the ruler is dereferenced for its name, so it has to be
    // present too.
    if (a.PlaneetuurBevestigt && a.PlaneetuurHeerser) t.Voeg(s.PlaneetuurBevestigt(naam(*a.PlaneetuurHeerser)), 2);
    // The heaviest single weight in the collection. Other testimonies adding up to +7 still leave
    // a total of -1.
    if (a.IsHardeVoC) t.Voeg(s.MaanVoidOfCourse(), -8);
}

// The signed sum of a list, 0 when it is empty. For the testimonies against, the result is
// negative.
int Som(std::span<const UurhoekTestimonie> lijst)
{
    int som = 0;
    for (const auto& t : lijst) som += t.Gewicht;
    return som;
}

} // namespace

VerdictSoort UurhoekOordeelFormatter::BepaalVerdictSoort(bool isRadicaal, int totaal, bool komtTotPerfectie) noexcept
{
    // The rule itself lives in UurhoekOordeel. The judgement and the advice in the summary both
    // come through here, so they follow the same bands.
    return UurhoekOordeel::BepaalVerdictSoort(isRadicaal, totaal, komtTotPerfectie);
}

bool UurhoekOordeelFormatter::KomtTotPerfectie(const UurhoekAnalyse& a) noexcept
{
    // One aspect that qualifies is enough, even if others are refranated. With no aspects at all
    // this is false and the answer rests on the transfer of light.
    const bool doorAspect = std::any_of(a.Aspecten.begin(), a.Aspecten.end(), [](const SignificatorAspect& x) {
        return x.HeeftPerfectie && !x.IsRefranatie;
    });
    return doorAspect || (a.Lichtoverdracht && !a.Lichtoverdracht->IsProhibitie);
}

std::string UurhoekOordeelFormatter::AlmutenNaam(std::optional<AstroPoint> punt,
                                                 const std::optional<std::string>& opgeslagenNaam,
                                                 const IUurhoekOordeelStrings& strings)
{
    // With neither a planet nor a stored name the result is an empty string.
    if (punt) return strings.PlaneetNaam(*punt);
    return opgeslagenNaam.value_or(std::string());
}

UurhoekOordeel UurhoekOordeelFormatter::MaakOordeel(const UurhoekAnalyse& analyse,
                                                    const IUurhoekOordeelStrings& strings,
                                                    const std::optional<UurhoekAnalyseOpties>& opties,
                                                    const KaartTijdzone* zone)
{
    Testimonies t;
    // Absent options count as topic weighing switched off.
    VerzamelTestimonies(analyse, strings, opties && opties->GebruikTopicGewogenTestimonies, zone, t);
    // Both sums carry their sign, so they are added: 13 for and -5 against make 8.
    const int totaal = Som(t.Voor()) + Som(t.Tegen());

    UurhoekOordeel oordeel;
    // The verdict has to be settled before the sections are made, since two of them receive its
    // text from oordeel.
    oordeel.VerdictSoort = BepaalVerdictSoort(analyse.IsRadicaal, totaal, KomtTotPerfectie(analyse));
    oordeel.Verdict = strings.VerdictTekst(oordeel.VerdictSoort);
    oordeel.Reden = strings.VerdictReden(oordeel.VerdictSoort);
    oordeel.TotaalGewicht = totaal;
    oordeel.IsPositief = UurhoekOordeel::IsJaVerdict(oordeel.VerdictSoort);

    // The summary is given the lists as collected and sorts copies of its own. The zone goes only
    // to the two sections that date a moment.
    oordeel.Secties = Lijst<UurhoekOordeelSectie>::Nieuw({
        MaakOpeningSectie(analyse, oordeel.Verdict, strings),
        MaakSignificatorenSectie(analyse, strings),
        MaakPerfectierouteSectie(analyse, strings, zone),
        MaakContextSectie(analyse, strings),
        MaakSamenvattingSectie(analyse, t.Voor(), t.Tegen(), totaal, oordeel.Verdict, strings, zone),
    });

    // auto makes a copy of the list behind the reference, which leaves t untouched and lets the
    // copy be moved into the result. Strongest comes first in both lists, so the second sort runs
    // the other way: -3, -8, -4 becomes -8, -4, -3.
    auto voor = t.Voor();
    std::stable_sort(voor.begin(), voor.end(), [](const auto& a, const auto& b) { return a.Gewicht > b.Gewicht; });
    auto tegen = t.Tegen();
    std::stable_sort(tegen.begin(), tegen.end(), [](const auto& a, const auto& b) { return a.Gewicht < b.Gewicht; });
    oordeel.VoorIndicatoren = Lijst<UurhoekTestimonie>::Nieuw(std::move(voor));
    oordeel.TegenIndicatoren = Lijst<UurhoekTestimonie>::Nieuw(std::move(tegen));
    return oordeel;
}

} // namespace vdv
