#pragma once

// Every human-readable text of a horary judgement: the testimonies, the five sections,
// the significator lines and the names and labels inside them. The judgement formatter
// and the row texts pass chart facts (names already worded, numbers, flags, enumeration
// values) and use the string a member returns. One class per interface language.
//
// Conventions of every member:
// - A member returns one line or a fragment of one, never with a line break at its end,
//   and has no side effects; any thread may call it.
// - Names arrive worded: callers first ask PlaneetNaam, TekenNaam, AspectNaam, HoekNaam,
//   SterNaam, HuisLabel or LotNaam, or pass a name an analysis record stores as text.
//   An empty name adds nothing.
// - Numbers written part after part follow the current culture (decimal separator,
//   minus sign); the English composite texts (NatuurlijkeSignificatorHuis,
//   DeclinatieParallelTekst, ContraParallel, NatuurlijkeSignificatorTekst,
//   MalefiekAspect) write a decimal point whatever the culture. Aspect names inside a
//   sentence are lowered with the current culture.
// - A value without a row in a member's table is written as its member name (its
//   integer when it has no name); VerdictAdvies and RadicaliteitMelding give empty text.
// - TekenNaam takes a sign number 0..11; any other index raises std::out_of_range.
//
// The twenty members with a body here write the English reference text; the English
// class keeps them, the other languages replace them.

#include "core/enums/AccidenteelNiveau.h"
#include "core/enums/ArabischLotSoort.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/HoekSoort.h"
#include "core/enums/OordeelSectieSoort.h"
#include "core/enums/RadicaliteitCheckSoort.h"
#include "core/enums/ReceptieType.h"
#include "core/enums/VerdictSoort.h"
#include "core/models/uurhoek/TimingIndicatie.h"
#include "core/time/DateTime.h"
#include "services/klassiek/LotBron.h"
#include "services/uurhoek/EssentieleWaardigheidSoort.h"
#include "services/uurhoek/LotFormuleWoordSoort.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vdv {

// What a prohibiting planet is called in the judgement.
enum class ProhibitorAard { Malefiek, Benefiek, Overig };

class IUurhoekOordeelStrings {
public:
    using Tekst = std::string_view;
    using Teksten = std::span<const std::string>;

    virtual ~IUurhoekOordeelStrings() = default;

    virtual std::string AspectNaam(AspectType aspect) const = 0;
    virtual std::string VerdictTekst(VerdictSoort soort) const = 0;
    // Why a verdict is what it is where the weighing does not tell it (no perfection); empty
    // for the other verdicts.
    virtual std::string VerdictReden(VerdictSoort soort) const = 0;
    virtual std::string SectieLabel(OordeelSectieSoort soort) const = 0;
    // `moment`, where given, is one of the clauses below that tells when the aspect is
    // exact or what stops it (ExactOp, StatieVoorExact, TekenwisselVoorExact), or that the
    // ephemeris ends first (VoorbijEfemeride).
    virtual std::string DirectAspect(Tekst aspect, Tekst naamA, Tekst naamB, double orb,
                                     std::optional<Tekst> moment) const = 0;
    virtual std::string DirectAntiscion(Tekst naamA, Tekst naamB, double orb) const = 0;
    virtual std::string Refranatie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const = 0;
    // Counted as refranation only because one of the two is retrograde (the strict reading);
    // `zin` is StrikteRefranatieZin.
    virtual std::string StrikteRefranatie(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                          std::optional<Tekst> zin) const = 0;
    // "a retrograde planet: counted as refranation by the strict reading", with "; exact on …"
    // when the real motion still brings the aspect to exactness on `datum`.
    virtual std::string StrikteRefranatieZin(std::optional<Tekst> datum) const = 0;
    virtual std::string Abscissie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const = 0;
    // Applying, but the two come no closer than `afstand` (on `datum`) and separate again.
    virtual std::string NaderingGestopt(Tekst naamA, Tekst naamB, Tekst aspect, double orb, double afstand,
                                        Tekst datum) const = 0;
    // A date in words ("3 December 2024"), of a wall-clock time.
    virtual std::string Datum(const DateTime& wandklok) const = 0;
    // The clauses of the real moments: "exact on 3 December 2024"; "Mercury turns direct on
    // 28 August 2024, 2.8° short"; "Moon leaves its sign on 27 August 2024, 1.2° short";
    // the prohibitor's "exact on …, before the significators' own on …".
    virtual std::string ExactOp(Tekst datum) const = 0;
    virtual std::string StatieVoorExact(Tekst naam, bool wordtDirect, Tekst datum, double afstand) const = 0;
    virtual std::string TekenwisselVoorExact(Tekst naam, Tekst datum, double afstand) const = 0;
    // Still applying where the ephemeris files end on `datum`: "not within the ephemeris,
    // which ends on 31 December 5399, before the aspect is exact".
    virtual std::string VoorbijEfemeride(Tekst datum) const = 0;
    virtual std::string ProhibitieMoment(Tekst datum, Tekst datumSignificatoren) const = 0;
    virtual std::string LichtTranslatie(Tekst tussenpersoonNaam) const = 0;
    virtual std::string LichtCollectie(Tekst tussenpersoonNaam) const = 0;
    // The prohibitor is named a malefic (Mars, Saturn) or a benefic (Venus, Jupiter); any other
    // planet by its name alone.
    virtual std::string Prohibitie(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam, ProhibitorAard aard,
                                   double orbTotGeblokkeerde, double orbSignificatorenOnderling,
                                   std::optional<Tekst> moment) const = 0;
    virtual std::string Frustratie(Tekst frustrerenderNaam) const = 0;
    virtual std::string WederzijdseReceptieTekst(ReceptieType type, Tekst naamA, Tekst naamB) const = 0;
    // isPerfecteBesieging is accepted and not used, in every language.
    virtual std::string Omsingeling(Tekst omschrijving, bool isPerfecteBesieging) const = 0;
    virtual std::string Cazimi(Tekst naam) const = 0;
    virtual std::string Combust(Tekst naam) const = 0;
    virtual std::string NoordknoopConjunctie(Tekst naam, double orb) const = 0;
    virtual std::string ZuidknoopConjunctie(Tekst naam, double orb) const = 0;
    virtual std::string VasteSterGunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const = 0;
    virtual std::string VasteSterOngunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const = 0;
    virtual std::string PlaneetdagBevestigt(Tekst heerser) const = 0;
    virtual std::string PlaneetuurBevestigt(Tekst heerser) const = 0;
    virtual std::string MaanVoidOfCourse() const = 0;
    virtual std::string Detriment(Tekst naam, Tekst teken) const = 0;
    virtual std::string Val(Tekst naam, Tekst teken) const = 0;
    virtual std::string MaanSnel(double snelheid) const = 0;
    virtual std::string MaanTraag(double snelheid) const = 0;
    virtual std::string MaanVolgendAspectTekst(Tekst aspect, Tekst planeetNaam, bool isPositief) const = 0;
    virtual std::string MaanFaseTekst(bool wassend) const = 0;
    virtual std::string InSect(Tekst naam) const = 0;
    virtual std::string BuitenSect(Tekst naam) const = 0;
    // `harmonisch`: a conjunction, sextile or trine (a testimony for); else a square or an
    // opposition (against).
    virtual std::string CuspAspect(Tekst naam, Tekst aspect, int huis, double orb, bool harmonisch) const = 0;
    virtual std::string GelijkheidReceptieTekst(Tekst naamA, Tekst naamB) const = 0;
    virtual std::string OutOfBounds(Tekst naam, double declinatie) const = 0;
    virtual std::string NatuurlijkeSignificatorHuis(int huis, Tekst naam, Tekst thema, int score, bool sterk) const = 0;
    virtual std::string OnderDeStralen(Tekst naam) const;
    virtual std::string DeclinatieParallelTekst(Tekst naamA, Tekst naamB, double orb) const;
    virtual std::string ContraParallel(Tekst naamA, Tekst naamB, double orb) const;
    virtual std::string OmsingelingGemitigeerd() const;
    virtual std::string MaanVoidOfCourseZacht() const;
    virtual std::string DispositorKetenTekst(Tekst startNaam, Teksten keten, bool eindigtInEigenTeken,
                                             bool isCyclisch) const;
    // The chain from `startNaam` ends with `eindNaam` in its own sign (the same name when
    // the start planet is in its own sign).
    virtual std::string EindDispositor(Tekst startNaam, Tekst eindNaam) const;
    virtual std::string DispositorKetenCyclisch() const;
    virtual std::string NatuurlijkeSignificatorTekst(Tekst thema, Tekst naam, Tekst teken, Tekst waardigheid,
                                                     int score) const = 0;
    virtual std::string AfgeleidHuis(int vanafHuis, int relatiefHuis, int radixHuis) const;
    virtual std::string MaanVorigAspectTekst(Tekst aspect, Tekst planeetNaam, bool wasPositief) const;
    virtual std::string MalefiekAspect(Tekst malefiekNaam, Tekst aspect, Tekst significatorNaam, bool isApplying,
                                       double orb) const;
    virtual std::string PartieleReceptieTekst(Tekst ontvangerNaam, Tekst ontvangenNaam, ReceptieType type) const;
    virtual std::string Peregrien(Tekst naam) const;
    virtual std::string MaanOnvruchtbaar(Tekst teken) const;
    virtual std::string MaanVruchtbaar(Tekst teken) const;
    virtual std::string AlmutenFigurisTekst(Tekst naam, int score) const;
    virtual std::string TussenpersoonSterk(Tekst naam) const;
    virtual std::string TussenpersoonZwak(Tekst naam) const;
    virtual std::string MalefischeTranslator(Tekst naam) const = 0;
    virtual std::string AanvullendLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const = 0;
    virtual std::string AandachtspuntenKop(int huis, Tekst thema) const = 0;
    virtual std::string Aandachtspunt(Tekst aandachtspunt) const = 0;
    virtual std::string HoekNaderend(Tekst naam, Tekst hoek) const;
    virtual std::string HoekWijkend(Tekst naam, Tekst hoek) const;
    virtual std::string KaartStatus(bool isRadicaal) const = 0;
    virtual std::string BlokkerendeVoorwaardenKop() const = 0;
    virtual std::string WaarschuwingenKop() const = 0;
    // Without a sign (nullopt) the clause about the sign is left out; an empty sign
    // keeps it.
    virtual std::string GevraagdeHuisRegel(int huis, std::optional<Tekst> teken) const = 0;
    virtual std::string MaanFaseRegel(bool wassend) const = 0;
    virtual std::string VoorlopigOordeel(Tekst verdict) const = 0;
    virtual std::string PlaneetdagRegel(Tekst heerser) const = 0;
    virtual std::string RolVrager() const = 0;
    virtual std::string RolCoSignificatorMaan() const = 0;
    virtual std::string RolGevraagde(int huis) const = 0;
    virtual std::string RolModerneVrager() const = 0;
    virtual std::string RolModerneGevraagde() const = 0;
    virtual std::string NietBepaald(Tekst rol) const = 0;
    virtual std::string SignificatorRegel(Tekst rol, Tekst naam, Tekst teken, Tekst waardigheidsLabel,
                                          int waardigheidsScore, Tekst accidenteelLabel, int accidenteelScore,
                                          Teksten kenmerken) const = 0;
    virtual std::string KenmerkRetrograde() const = 0;
    virtual std::string KenmerkCazimi() const = 0;
    virtual std::string KenmerkCombust() const = 0;
    virtual std::string KenmerkInJoy() const = 0;
    virtual std::string AlmutenVerschilt(int huis, Tekst naam) const = 0;
    virtual std::string DirectePerfectieKop() const = 0;
    virtual std::string GeenDirectePerfectie() const = 0;
    virtual std::string PerfectieRegel(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                       std::optional<Tekst> moment) const = 0;
    virtual std::string RefranatieKop() const = 0;
    virtual std::string RefranatieRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                        std::optional<Tekst> moment) const = 0;
    virtual std::string AbscissieKop() const = 0;
    virtual std::string AbscissieRegel(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const = 0;
    virtual std::string NaderingGestoptKop() const = 0;
    virtual std::string NaderingGestoptRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb, double afstand,
                                             Tekst datum) const = 0;
    virtual std::string ProhibitieVia(Tekst naam) const = 0;
    virtual std::string TranslatieVia(Tekst naam) const = 0;
    virtual std::string CollectieVia(Tekst naam) const = 0;
    virtual std::string ProhibitieRegel(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam,
                                        double orbTotGeblokkeerde, double orbSignificatorenOnderling,
                                        std::optional<Tekst> moment) const = 0;
    virtual std::string FrustratieRegel(Tekst frustrerenderNaam) const = 0;
    virtual std::string WederzijdseReceptieRegel(ReceptieType type, Tekst naamA, Tekst naamB) const = 0;
    // indicatie is the analysis's timing text; its Dutch unit (dagen, weken, maanden) is
    // written in the wording's language.
    virtual std::string TimingRegel(const TimingIndicatie& indicatie, double graden) const = 0;
    // The estimate alone, "~0.6 days".
    virtual std::string TimingTekst(const TimingIndicatie& indicatie) const = 0;
    virtual std::string OmsingelingKop() const = 0;
    virtual std::string OmsingelingRegel(Tekst omschrijving) const = 0;
    virtual std::string MaanVolgendAspectRegel(Tekst aspect, Tekst planeetNaam, double orb) const = 0;
    virtual std::string CuspAspectRegel(Tekst naam, Tekst aspect, int huis, double orb) const = 0;
    virtual std::string ParsFortunaeRegel(Tekst teken, int huis, bool isDagFormule) const = 0;
    virtual std::string ParsFortunaeMoeilijkHuis(int huis) const = 0;
    virtual std::string ParsFortunaeHoekhuis(int huis) const = 0;
    virtual std::string ArabischLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const = 0;
    virtual std::string LotAdvies() const = 0;
    virtual std::string VasteSterrenKop() const = 0;
    virtual std::string VasteSterRegel(Tekst naam, Tekst sterNaam, Tekst kwaliteit, bool isOngunstig,
                                       double orb) const = 0;
    virtual std::string VasteSterCuspRegel(Tekst sterNaam, int huis, bool isOngunstig, double orb) const = 0;
    virtual std::string MaansknopenKop() const = 0;
    virtual std::string NoordknoopRegel(Tekst naam, double orb) const = 0;
    virtual std::string ZuidknoopRegel(Tekst naam, double orb) const = 0;
    virtual std::string AlmutenGelijkAanHeerser(int huis, Tekst naam) const = 0;
    virtual std::string GeenContextIndicatoren() const = 0;
    virtual std::string SectKop() const = 0;
    virtual std::string SectRegel(Tekst naam, bool isInSect) const = 0;
    virtual std::string WeegingKop() const = 0;
    virtual std::string PositieveWeging(int punten, int aantal) const = 0;
    virtual std::string NegatieveWeging(int punten, int aantal) const = 0;
    virtual std::string TotaalGewicht(int totaal) const = 0;
    virtual std::string SterksteVoorKop() const = 0;
    virtual std::string SterksteTegenKop() const = 0;
    virtual std::string Oordeel(Tekst verdict) const = 0;
    virtual std::string NietRadicaalAdvies() const = 0;
    virtual std::string EvenwichtAdvies() const = 0;
    virtual std::string Tendens(int totaal) const = 0;
    virtual std::string SterksteVoor(Tekst omschrijving, int gewicht) const = 0;
    virtual std::string ZwaarsteBelemmering(Tekst omschrijving, int gewicht) const = 0;
    virtual std::string DirectePerfectieConclusie(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                                  std::optional<Tekst> moment) const = 0;
    virtual std::string GeenDirectePerfectieConclusie() const = 0;
    virtual std::string LichtOverdrachtConclusie(Tekst naam, bool isTranslatie) const = 0;
    virtual std::string VerdictAdvies(VerdictSoort soort) const = 0;
    virtual std::string TekenNaam(int teken) const = 0;
    virtual std::string PlaneetNaam(AstroPoint punt) const = 0;
    virtual std::string RadicaliteitMelding(RadicaliteitCheckSoort soort, Tekst naam, double orb) const = 0;
    virtual std::string WaardigheidNaam(EssentieleWaardigheidSoort soort) const = 0;
    virtual std::string AccidenteelNiveauNaam(AccidenteelNiveau niveau) const = 0;
    virtual std::string LotNaam(ArabischLotSoort soort) const = 0;
    virtual std::string LotFormuleWoord(LotFormuleWoordSoort soort) const = 0;
    // A classical passage a lot formula is taken from, cited in the wording's language.
    virtual std::string LotBronTekst(LotBron bron) const = 0;
    virtual std::string HuisThema(int huis) const = 0;
    virtual std::string HuisLabel(int huis) const = 0;
    virtual std::string DispositorStapTekst(Tekst naam, Tekst teken, Tekst heerser) const = 0;
    virtual std::string DispositorStapEigenTeken(Tekst naam, Tekst teken) const = 0;
    virtual std::string OmsingelingOmschrijving(Tekst naam, double afstandTotMars, double afstandTotSaturnus) const = 0;
    virtual std::string SterNaam(Tekst sterNaam) const = 0;
    virtual std::string HoekNaam(HoekSoort hoek) const = 0;
};

} // namespace vdv
