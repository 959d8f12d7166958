// The five sections of the written judgement. Each collects its text line by line (a
// line ends with a line feed) and trims white space from both ends at the end, so a
// section that starts with an indented item starts with its bullet.

#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/models/uurhoek/AccidenteelNiveauBepaler.h"
#include "core/text/Unicode.h"
#include "services/uurhoek/OordeelFormatterHulp.h"
#include "services/uurhoek/UurhoekHelpers.h"
#include "services/uurhoek/UurhoekOordeelFormatter.h"
#include "services/uurhoek/UurhoekTekstOpmaak.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vdv {

using namespace oordeeltekst;

namespace {

constexpr std::string_view RadicaliteitBullet = "  • ";
constexpr std::string_view OverwegingBullet = "  ◦ ";
// The bracket is left open on purpose: the summary appends the weight and the closing bracket,
// which gives a line such as "  + [+6] ...".
constexpr std::string_view VoorGewicht = "  + [";
constexpr std::string_view TegenGewicht = "  − [";

// Gathers the lines of one section. The line feeds are added here, so the texts passed in need
// none of their own.
class Tekst {
public:
    void Regel(std::string_view regel)
    {
        tekst_.append(regel);
        tekst_ += '\n';
    }
    void Item(std::string_view prefix, std::string_view regel)
    {
        tekst_.append(prefix);
        Regel(regel);
    }
    void Leeg() { tekst_ += '\n'; }
    // True only as long as nothing has been added. A blank line from Leeg already makes it false,
    // which matters to the context section, where this test decides on the placeholder line.
    bool IsLeeg() const noexcept { return tekst_.empty(); }
    // Trimming happens on the way out and leaves tekst_ as it is. Blank lines at the start or end
    // of a section therefore vanish, while those between its lines remain.
    std::string Klaar() const { return std::string(Trim(tekst_)); }

private:
    std::string tekst_;
};

// Closes a section: the title comes from the wording and the body from the collected lines. Only
// the summary passes a value for isPositief; the other sections keep true.
UurhoekOordeelSectie Sectie(OordeelSectieSoort soort, const Tekst& tekst, const IUurhoekOordeelStrings& s,
                            bool isPositief = true)
{
    return UurhoekOordeelSectie{soort, s.SectieLabel(soort), tekst.Klaar(), isPositief};
}

} // namespace

// Builds the line and returns it; adding it to a section is up to the caller. Marks go in a fixed
// order: retrograde, solar condition, joy. A planet without marks passes an empty list to the
// wording.
std::string UurhoekOordeelFormatter::VoegSignificatorToe(const std::optional<SignificatorInfo>& sig,
                                                         std::string_view rol, const IUurhoekOordeelStrings& s)
{
    if (!sig) return s.NietBepaald(rol);
    std::vector<std::string> kenmerken;
    if (sig->IsRetrograde) kenmerken.push_back(s.KenmerkRetrograde());
    // Cazimi takes precedence over combust, as it does in the weighing, so the line and the
    // testimonies agree on a planet that has both flags.
    if (sig->IsCazimi)
        kenmerken.push_back(s.KenmerkCazimi());
    else if (sig->IsCombust)
        kenmerken.push_back(s.KenmerkCombust());
    if (sig->IsInJoy) kenmerken.push_back(s.KenmerkInJoy());
    // The name of the accidental level is derived from the same score that is printed beside it,
    // so the two cannot drift apart.
    return s.SignificatorRegel(rol, s.PlaneetNaam(sig->Punt), Teken(s, sig->Longitude),
                               UurhoekTekstOpmaak::SignificatorWaardigheden(*sig, s), sig->WaardigheidsScore,
                               s.AccidenteelNiveauNaam(AccidenteelNiveauBepaler::Bepaal(sig->AccidenteelScore)),
                               sig->AccidenteelScore, kenmerken);
}

std::string UurhoekOordeelFormatter::NodeTekenNaam(const DispositorNode& node, const IUurhoekOordeelStrings& s)
{
    return node.Teken ? s.TekenNaam(AlsGetal(*node.Teken)) : node.TekenNaam;
}

UurhoekOordeelSectie UurhoekOordeelFormatter::MaakOpeningSectie(const UurhoekAnalyse& a, std::string_view verdict,
                                                                const IUurhoekOordeelStrings& s)
{
    Tekst t;
    t.Regel(s.KaartStatus(a.IsRadicaal));
    const auto& checks = a.RadicaliteitChecks;
    // The heading is written only when at least one check will follow it, which is why the list is
    // scanned before the loop. The warnings below work the same way, and a check with both flags
    // is listed under both headings.
    if (std::any_of(checks.begin(), checks.end(), [](const auto& c) { return c.IsProblematisch; })) {
        t.Regel(s.BlokkerendeVoorwaardenKop());
        for (const auto& c : checks)
            if (c.IsProblematisch) t.Item(RadicaliteitBullet, UurhoekTekstOpmaak::RadicaliteitTekst(c, s));
    }
    if (std::any_of(checks.begin(), checks.end(), [](const auto& c) { return c.IsWaarschuwing; })) {
        t.Regel(s.WaarschuwingenKop());
        for (const auto& c : checks)
            if (c.IsWaarschuwing) t.Item(RadicaliteitBullet, UurhoekTekstOpmaak::RadicaliteitTekst(c, s));
    }
    t.Leeg();
    // The sign as an enum is preferred, since the wording can translate it; otherwise the stored
    // name is used, which may itself be absent.
    std::optional<std::string> teken;
    if (a.GevraagdeHuisTekenSoort)
        teken = s.TekenNaam(AlsGetal(*a.GevraagdeHuisTekenSoort));
    else
        teken = a.GevraagdeHuisTeken;
    // The view passed on points into the local teken, so that string has to live until the call
    // returns. Without a sign an empty optional is passed and the wording decides how the line
    // reads.
    t.Regel(s.GevraagdeHuisRegel(a.GevraagdeHuis,
                                 teken ? std::optional<std::string_view>(*teken) : std::optional<std::string_view>()));
    if (a.MaanIsWassend) t.Regel(s.MaanFaseRegel(*a.MaanIsWassend));
    t.Leeg();
    t.Regel(s.VoorlopigOordeel(verdict));
    if (a.PlaneetdagBevestigt && a.PlaneetdagHeerser) t.Regel(s.PlaneetdagRegel(s.PlaneetNaam(*a.PlaneetdagHeerser)));
    // This line reuses the sentence of the testimony for the planetary hour, while the day above
    // has a separate one. A change to that wording shows up in both places.
    if (a.PlaneetuurBevestigt && a.PlaneetuurHeerser)
        t.Regel(s.PlaneetuurBevestigt(s.PlaneetNaam(*a.PlaneetuurHeerser)));
    return Sectie(OordeelSectieSoort::Opening, t, s);
}

UurhoekOordeelSectie UurhoekOordeelFormatter::MaakSignificatorenSectie(const UurhoekAnalyse& a,
                                                                       const IUurhoekOordeelStrings& s)
{
    Tekst t;
    // The three classical roles get a line even when the significator is missing, which then reads
    // as not determined. The modern ones below appear only when they exist.
    t.Regel(VoegSignificatorToe(a.VragerSignificator, s.RolVrager(), s));
    t.Regel(VoegSignificatorToe(a.VragerCoSignificator, s.RolCoSignificatorMaan(), s));
    t.Regel(VoegSignificatorToe(a.GevraagdeSignificator, s.RolGevraagde(a.GevraagdeHuis), s));
    if (a.ModerneVragerSignificator) t.Regel(VoegSignificatorToe(a.ModerneVragerSignificator, s.RolModerneVrager(), s));
    if (a.ModerneGevraagdeSignificator)
        t.Regel(VoegSignificatorToe(a.ModerneGevraagdeSignificator, s.RolModerneGevraagde(), s));
    // The counterpart of the test in the context section: with a stored almuten name, a differing
    // almuten is reported here and an equal one there, so the reader meets it once.
    if (a.AlmutenVerschiltVanHeerser && a.AlmutenGevraagdeNaam) {
        t.Leeg();
        t.Regel(s.AlmutenVerschilt(a.GevraagdeHuis, AlmutenNaam(a.AlmutenGevraagde, a.AlmutenGevraagdeNaam, s)));
    }
    return Sectie(OordeelSectieSoort::Significatoren, t, s);
}

UurhoekOordeelSectie UurhoekOordeelFormatter::MaakPerfectierouteSectie(const UurhoekAnalyse& a,
                                                                       const IUurhoekOordeelStrings& s,
                                                                       const KaartTijdzone* zone)
{
    const auto naam = [&s](AstroPoint p) { return s.PlaneetNaam(p); };
    Tekst t;
    const auto& aspecten = a.Aspecten;
    // The groups of aspects in this section are filtered independently, unlike the chain of tests
    // in the weighing. An aspect with two flags is therefore listed under both headings, though it
    // was weighed once.
    if (std::any_of(aspecten.begin(), aspecten.end(), [](const auto& x) { return x.HeeftPerfectie; })) {
        t.Regel(s.DirectePerfectieKop());
        // In this list mirror aspects all go by the name of Antiscion, whichever mirror type they
        // have.
        for (const auto& x : aspecten)
            if (x.HeeftPerfectie)
                t.Regel(s.PerfectieRegel(naam(x.PuntA),
                                         s.AspectNaam(IsSpiegel(x.AspectType) ? AspectType::Antiscion : x.AspectType),
                                         naam(x.PuntB), x.Orb, Als(MomentZin(x, s, zone))));
    } else {
        t.Regel(s.GeenDirectePerfectie());
    }
    if (std::any_of(aspecten.begin(), aspecten.end(), [](const auto& x) { return x.IsRefranatie; })) {
        t.Regel(s.RefranatieKop());
        for (const auto& x : aspecten)
            if (x.IsRefranatie)
                t.Regel(s.RefranatieRegel(naam(x.PuntA), naam(x.PuntB), s.AspectNaam(x.AspectType), x.Orb,
                                          Als(MomentZin(x, s, zone))));
    }
    if (std::any_of(aspecten.begin(), aspecten.end(), [](const auto& x) { return x.IsAbscisie; })) {
        t.Regel(s.AbscissieKop());
        for (const auto& x : aspecten)
            if (x.IsAbscisie)
                t.Regel(s.AbscissieRegel(naam(x.PuntA), naam(x.PuntB), x.Orb, Als(MomentZin(x, s, zone))));
    }
    // Shared by the test for the heading and by the loop, so a heading cannot appear without
    // lines. The demand for a moment is also what permits the dereference in the loop.
    const auto gestopt = [](const SignificatorAspect& x) { return x.IsNaderingGestopt && x.Moment.has_value(); };
    if (std::any_of(aspecten.begin(), aspecten.end(), gestopt)) {
        t.Regel(s.NaderingGestoptKop());
        for (const auto& x : aspecten)
            if (gestopt(x))
                t.Regel(s.NaderingGestoptRegel(naam(x.PuntA), naam(x.PuntB), s.AspectNaam(x.AspectType), x.Orb,
                                               x.AfstandOpMoment, DatumVan(*x.Moment, s, zone)));
    }
    if (const auto& l = a.Lichtoverdracht) {
        const std::string x = naam(l->TussenpersoonPunt);
        // Prohibition is tested first: a translation that is prohibited is described as prohibited
        // and not as a translation. What is neither is a collection.
        t.Regel(l->IsProhibitie ? s.ProhibitieVia(x) : l->IsTranslatie ? s.TranslatieVia(x) : s.CollectieVia(x));
    }
    if (const auto& p = a.Prohibitie)
        t.Regel(s.ProhibitieRegel(naam(p->BlokkerendePunt), s.AspectNaam(p->AspectType), naam(p->GeblokkeerdePunt),
                                  p->OrbTotGeblokkeerde, p->OrbSignificatorenOnderling, Als(MomentZin(*p, s, zone))));
    if (const auto& f = a.Frustratie) t.Regel(s.FrustratieRegel(naam(f->FrustrerenderPunt)));
    if (const auto& w = a.WederzijdseReceptie)
        t.Regel(s.WederzijdseReceptieRegel(w->Type, naam(w->PuntA), naam(w->PuntB)));
    // Listed whenever it is known, also when the Moon is hard void of course. The weighing leaves
    // the aspect out in that case, so this line can stand without a matching testimony.
    if (const auto& m = a.MaanVolgendAspect)
        t.Regel(s.MaanVolgendAspectRegel(s.AspectNaam(m->AspectType), naam(m->Punt), m->Orb));
    for (const auto& c : Of(a.SigCuspAspecten))
        t.Regel(s.CuspAspectRegel(naam(c.SignificatorPunt), s.AspectNaam(c.AspectType), c.Huis, c.Orb));
    if (const auto& g = a.GelijkheidReceptie) t.Regel(s.GelijkheidReceptieTekst(naam(g->PuntA), naam(g->PuntB)));
    // The indication and the number of degrees go into one sentence, so either of them missing
    // drops the line.
    if (a.GradenTotPerfectie && a.TimingIndicatie) t.Regel(s.TimingRegel(*a.TimingIndicatie, *a.GradenTotPerfectie));
    if (!a.Omsingelingen.empty()) {
        t.Regel(s.OmsingelingKop());
        for (const auto& o : a.Omsingelingen) t.Regel(s.OmsingelingRegel(UurhoekTekstOpmaak::ItemTekst(o, s)));
    }
    return Sectie(OordeelSectieSoort::Perfectieroute, t, s);
}

UurhoekOordeelSectie UurhoekOordeelFormatter::MaakContextSectie(const UurhoekAnalyse& a,
                                                                const IUurhoekOordeelStrings& s)
{
    const auto naam = [&s](AstroPoint p) { return s.PlaneetNaam(p); };
    Tekst t;
    // The first line gives sign, house and formula, and the house may add a second one. House 8
    // gets the line for difficult houses and house 10 the one for angles, while house 2 gets
    // neither.
    if (const auto& pf = a.ParsFortunae) {
        t.Regel(s.ParsFortunaeRegel(Teken(s, pf->Longitude), pf->Huis, pf->IsDagFormule));
        if (pf->Huis == 6 || pf->Huis == 8 || pf->Huis == 12)
            t.Regel(s.ParsFortunaeMoeilijkHuis(pf->Huis));
        else if (pf->Huis == 1 || pf->Huis == 7 || pf->Huis == 10)
            t.Regel(s.ParsFortunaeHoekhuis(pf->Huis));
    }
    // The advice belongs to the relevant lot and is written only along with it. The additional
    // lots further down use a different line and carry no advice.
    if (const auto& lot = a.RelevantLot) {
        t.Regel(s.ArabischLotRegel(UurhoekTekstOpmaak::CodeTekst(*lot, s), Teken(s, lot->Longitude), lot->Huis,
                                   UurhoekTekstOpmaak::ArabischLotFormuleMetBron(*lot, s)));
        t.Regel(s.LotAdvies());
    }
    if (!a.VasteSterConjuncties.empty()) {
        t.Regel(s.VasteSterrenKop());
        for (const auto& v : a.VasteSterConjuncties)
            t.Regel(s.VasteSterRegel(naam(v.SignificatorPunt), s.SterNaam(v.SterNaam),
                                     UurhoekTekstOpmaak::SterKwaliteitTekst(v.KwaliteitPunten, v.Kwaliteit, s),
                                     v.IsOngunstig, v.Orb));
    }
    if (!a.KnoopConjuncties.empty()) {
        t.Regel(s.MaansknopenKop());
        for (const auto& k : a.KnoopConjuncties)
            t.Regel(k.IsNoordknoop ? s.NoordknoopRegel(naam(k.SignificatorPunt), k.Orb)
                                   : s.ZuidknoopRegel(naam(k.SignificatorPunt), k.Orb));
    }
    // Covers the case in which almuten and house ruler coincide; the section on the significators
    // covers the other.
    if (a.AlmutenGevraagdeNaam && !a.AlmutenVerschiltVanHeerser)
        t.Regel(s.AlmutenGelijkAanHeerser(a.GevraagdeHuis, AlmutenNaam(a.AlmutenGevraagde, a.AlmutenGevraagdeNaam, s)));
    // Either significator is enough for the heading, so the loop still has to test each of them
    // before reading its planet.
    if (a.VragerSignificator || a.GevraagdeSignificator) {
        t.Regel(s.SectKop());
        for (const auto* sig : {&a.VragerSignificator, &a.GevraagdeSignificator})
            if (*sig) t.Regel(s.SectRegel(naam((*sig)->Punt), (*sig)->IsInSect));
    }
    for (const auto& v : Of(a.VasteSterrenOpCuspen))
        t.Regel(s.VasteSterCuspRegel(s.SterNaam(v.SterNaam), v.Huis, v.IsOngunstig, v.Orb));
    for (const auto& o : Of(a.OobSignificatoren)) t.Regel(s.OutOfBounds(naam(o.Punt), o.Declinatie));
    for (const auto& n : Of(a.NatuurlijkeSignificatoren)) {
        // A longitude that is NaN or infinite yields no sign, so the stored sign name takes its
        // place. The dignity below follows the same pattern: computed from the data when present,
        // else the stored label.
        const std::string teken = std::isfinite(n.Longitude) ? Teken(s, n.Longitude) : n.TekenNaam;
        const std::string waardigheid =
            n.Digniteit ? UurhoekTekstOpmaak::DigniteitTekst(*n.Digniteit, s) : n.WaardigheidsLabel;
        t.Regel(s.NatuurlijkeSignificatorTekst(n.Thema, naam(n.Punt), teken, waardigheid, n.WaardigheidsScore));
    }
    // The same sentences as in the testimonies, shown here without a weight.
    for (const auto& d : Of(a.DeclinatieParallellen))
        t.Regel(d.IsContraParallel ? s.ContraParallel(naam(d.PuntA), naam(d.PuntB), d.Orb)
                                   : s.DeclinatieParallelTekst(naam(d.PuntA), naam(d.PuntB), d.Orb));
    for (const auto& k : Of(a.DispositorKetens)) {
        std::vector<std::string> stappen;
        for (const auto& node : k.Nodes) {
            // The stored name decides whether a step has a dispositor at all; the enum only
            // decides how that dispositor is named. A node with an enum value but no stored name
            // is thus written as standing in its own sign.
            if (node.DispositorNaam)
                stappen.push_back(
                    s.DispositorStapTekst(naam(node.Punt), NodeTekenNaam(node, s),
                                          node.Dispositor ? naam(*node.Dispositor) : *node.DispositorNaam));
            else
                stappen.push_back(s.DispositorStapEigenTeken(naam(node.Punt), NodeTekenNaam(node, s)));
        }
        // The steps go to the wording as a list, so the way they are joined is decided there. A
        // chain without nodes still gets its line, with an empty list.
        t.Regel(s.DispositorKetenTekst(naam(k.StartPunt), stappen, k.EindigtInEigenTeken, k.IsCyclisch));
    }
    // Counting from house 1 is the ordinary count and changes nothing, so it is not reported as a
    // derived house.
    if (a.AfgeleidVanafHuis && *a.AfgeleidVanafHuis != 1)
        t.Regel(s.AfgeleidHuis(*a.AfgeleidVanafHuis, a.OrigineelGevraagdeHuis, a.GevraagdeHuis));
    // Shown for whichever planet is the Almuten Figuris, whereas the testimony is given only when
    // that planet is the querent's significator.
    if (a.AlmutenFigurisNaam)
        t.Regel(s.AlmutenFigurisTekst(AlmutenNaam(a.AlmutenFiguris, a.AlmutenFigurisNaam, s), a.AlmutenFigurisScore));
    for (const auto& lot : Of(a.AanvullendeArabischePunten))
        t.Regel(s.AanvullendLotRegel(UurhoekTekstOpmaak::CodeTekst(lot, s), Teken(s, lot.Longitude), lot.Huis,
                                     UurhoekTekstOpmaak::ArabischLotFormuleMetBron(lot, s)));
    const auto punten = Of(a.TopicAandachtspunten);
    // The blank line and the heading are written only when there are points to list. An
    // unconditional blank line would make the text non-empty and suppress the placeholder below.
    if (!punten.empty()) {
        t.Leeg();
        t.Regel(s.AandachtspuntenKop(a.OrigineelGevraagdeHuis, s.HuisThema(a.OrigineelGevraagdeHuis)));
        for (const auto& punt : punten) t.Item(OverwegingBullet, s.Aandachtspunt(punt));
    }
    // Has to remain the last step before the section is closed, since it looks at what the steps
    // above have written.
    if (t.IsLeeg()) t.Regel(s.GeenContextIndicatoren());
    return Sectie(OordeelSectieSoort::Context, t, s);
}

UurhoekOordeelSectie UurhoekOordeelFormatter::MaakSamenvattingSectie(
    const UurhoekAnalyse& a, std::span<const UurhoekTestimonie> voor, std::span<const UurhoekTestimonie> tegen,
    int totaal, std::string_view verdict, const IUurhoekOordeelStrings& s, const KaartTijdzone* zone)
{
    // Som in the other source file does the same work, but it sits in an unnamed namespace there
    // and cannot be called from here.
    const auto som = [](std::span<const UurhoekTestimonie> lijst) {
        int n = 0;
        for (const auto& x : lijst) n += x.Gewicht;
        return n;
    };
    // The spans only view the caller's testimonies, so sorting needs copies. The sort is stable:
    // of two testimonies with weight 4, the one collected first stays ahead, and the first entry
    // is quoted further down as the strongest.
    std::vector<UurhoekTestimonie> sterksteVoor(voor.begin(), voor.end());
    std::stable_sort(sterksteVoor.begin(), sterksteVoor.end(),
                     [](const auto& x, const auto& y) { return x.Gewicht > y.Gewicht; });
    std::vector<UurhoekTestimonie> sterksteTegen(tegen.begin(), tegen.end());
    std::stable_sort(sterksteTegen.begin(), sterksteTegen.end(),
                     [](const auto& x, const auto& y) { return x.Gewicht < y.Gewicht; });

    Tekst t;
    t.Regel(s.WeegingKop());
    // The sums are taken from the full lists, not from the four entries shown below. Weights 7, 4
    // and 2 give 13 over 3 testimonies.
    t.Regel(s.PositieveWeging(som(voor), static_cast<int>(voor.size())));
    t.Regel(s.NegatieveWeging(som(tegen), static_cast<int>(tegen.size())));
    // The total is taken from the caller and not recomputed, so it must be the sum of both lists
    // or the three figures will disagree.
    t.Regel(s.TotaalGewicht(totaal));
    t.Leeg();
    const auto& cultuur = Cultuur::Huidig();
    if (!sterksteVoor.empty()) {
        t.Regel(s.SterksteVoorKop());
        // At most four testimonies are shown. A shorter list sets the limit itself, which keeps
        // the index within the vector.
        for (std::size_t i = 0; i < std::min<std::size_t>(4, sterksteVoor.size()); ++i)
            t.Item(VoorGewicht,
                   FormatteerGetal(sterksteVoor[i].Gewicht, "+#;-#;0", cultuur) + "] " + sterksteVoor[i].Omschrijving);
    }
    if (!sterksteTegen.empty()) {
        t.Regel(s.SterksteTegenKop());
        // The bullet is the minus sign; the weight keeps its own minus as well, "  − [-4]".
        for (std::size_t i = 0; i < std::min<std::size_t>(4, sterksteTegen.size()); ++i)
            t.Item(TegenGewicht,
                   FormatteerGetal(sterksteTegen[i].Gewicht, "D", cultuur) + "] " + sterksteTegen[i].Omschrijving);
    }
    t.Leeg();
    t.Regel(s.Tendens(totaal));
    // After the sort the front holds the greatest weight, and front() on an empty vector is
    // undefined, hence the test. The same holds for the heaviest obstacle below.
    if (!sterksteVoor.empty()) t.Regel(s.SterksteVoor(sterksteVoor.front().Omschrijving, sterksteVoor.front().Gewicht));
    if (!sterksteTegen.empty())
        t.Regel(s.ZwaarsteBelemmering(sterksteTegen.front().Omschrijving, sterksteTegen.front().Gewicht));

    const auto& aspecten = a.Aspecten;
    // Applies the same test as the aspect part of KomtTotPerfectie, but keeps the position because
    // the conclusion names the aspect. With several candidates the first in the list is taken, not
    // the one with the smallest orb.
    const auto perfectie = std::find_if(aspecten.begin(), aspecten.end(),
                                        [](const auto& x) { return x.HeeftPerfectie && !x.IsRefranatie; });
    const bool komtTotPerfectie = KomtTotPerfectie(a);
    // At most one conclusion is written. A direct perfection takes precedence over a transfer of
    // light, and the transfer is named only when it is not prohibited.
    if (perfectie != aspecten.end()) {
        t.Regel(s.DirectePerfectieConclusie(s.PlaneetNaam(perfectie->PuntA), s.AspectNaam(perfectie->AspectType),
                                            s.PlaneetNaam(perfectie->PuntB), perfectie->Orb,
                                            Als(MomentZin(*perfectie, s, zone))));
    } else if (!a.Lichtoverdracht || a.Lichtoverdracht->IsProhibitie) {
        // The denial also requires that the analysis itself reports no perfection. If it does
        // report one while no aspect qualified above, no conclusion is written at all.
        if (!a.HeeftPerfectie) t.Regel(s.GeenDirectePerfectieConclusie());
    } else {
        // Reached only with a transfer of light that is present and not prohibited, which is what
        // the two dereferences rely on.
        t.Regel(s.LichtOverdrachtConclusie(s.PlaneetNaam(a.Lichtoverdracht->TussenpersoonPunt),
                                           a.Lichtoverdracht->IsTranslatie));
    }
    t.Leeg();
    t.Regel(s.Oordeel(verdict));
    // Advice on a chart that is not radical replaces the advice on balance, so a total of 1 on
    // such a chart gets only the former. On a radical chart the balance advice covers totals from
    // -2 to 2.
    if (!a.IsRadicaal)
        t.Regel(s.NietRadicaalAdvies());
    else if (std::abs(totaal) <= 2)
        t.Regel(s.EvenwichtAdvies());
    // The verdict arrives here as text only, so its kind is worked out again from the same three
    // inputs that MaakOordeel uses. An empty advice is skipped, as it would otherwise leave a
    // blank line.
    const std::string advies = s.VerdictAdvies(BepaalVerdictSoort(a.IsRadicaal, totaal, komtTotPerfectie));
    if (!advies.empty()) t.Regel(advies);
    // The section's sign follows the total alone, and 0 counts as positive. It is separate from
    // IsPositief of the whole judgement, which is derived from the kind of verdict.
    return Sectie(OordeelSectieSoort::Samenvatting, t, s, totaal >= 0);
}

} // namespace vdv
