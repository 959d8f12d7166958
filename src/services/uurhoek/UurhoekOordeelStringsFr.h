/*
 * Turns the findings of a horary judgement into French text: single facts, report lines, headings,
 * names and closing advice. Callers pass in results that are already worked out, such as names,
 * orbs, scores and flags, and get a finished std::string back. Some methods deliver building
 * blocks, for instance a date, a role or a sign name, that fit the text parameters of the methods
 * that form whole sentences. The class declares no data members and every method is const, so no
 * call here prepares the object for a later one; the only order is that a building block must
 * exist before the sentence that contains it.
 */
#pragma once

// The French wording of the horary judgement; used for the interface language "fr".
// Every member has its own body. Every ":", ";" and "?" of a French text is preceded by
// a no-break space (U+00A0). The themes of the natural significators, the topic hints
// and two star names arrive in Dutch and are translated through fixed tables; a text
// that is not in a table stays as received. Numbers follow the current culture (fr-FR:
// a decimal comma) except in the four composite texts that keep a decimal point.

#include "services/uurhoek/IUurhoekOordeelStrings.h"

namespace vdv {

// Because each method is marked override, a signature that changes in the interface makes this
// class fail to compile instead of leaving an unrelated method behind. The class is final, so
// other wording belongs in another implementation of the interface, not in a subclass of this one.
class UurhoekOordeelStringsFr final : public IUurhoekOordeelStrings {
public:
    std::string AspectNaam(AspectType aspect) const override;
    // VerdictTekst, VerdictReden and VerdictAdvies are all keyed by VerdictSoort, so a new kind of
    // verdict needs wording in all three. VoorlopigOordeel and Oordeel take the verdict as text
    // instead.
    std::string VerdictTekst(VerdictSoort soort) const override;
    std::string VerdictReden(VerdictSoort soort) const override;
    std::string SectieLabel(OordeelSectieSoort soort) const override;
    // The place of the aspect differs between related methods: it comes first here, between the
    // two names in PerfectieRegel and after them in RefranatieRegel. All three are Tekst, so a
    // wrong order still compiles and only shows in the sentence. An empty optional moment means
    // that no moment is given, which is not the same as a moment holding empty text.
    std::string DirectAspect(Tekst aspect, Tekst naamA, Tekst naamB, double orb,
                             std::optional<Tekst> moment) const override;
    std::string DirectAntiscion(Tekst naamA, Tekst naamB, double orb) const override;
    std::string Refranatie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const override;
    // Unlike Refranatie, this form also names the aspect, and its optional last part is a sentence
    // (zin) instead of a moment. StrikteRefranatieZin builds a sentence of that kind and itself
    // accepts an absent date.
    std::string StrikteRefranatie(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                  std::optional<Tekst> zin) const override;
    std::string StrikteRefranatieZin(std::optional<Tekst> datum) const override;
    std::string Abscissie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const override;
    // The two doubles stand side by side, orb first and afstand second, so swapping them compiles.
    // NaderingGestoptRegel takes the same list in the same order; keep the two aligned.
    std::string NaderingGestopt(Tekst naamA, Tekst naamB, Tekst aspect, double orb, double afstand,
                                Tekst datum) const override;
    // The only method that takes a DateTime. ExactOp, StatieVoorExact and the others with a datum
    // parameter expect text, so a date has to be formatted before it reaches them.
    std::string Datum(const DateTime& wandklok) const override;
    std::string ExactOp(Tekst datum) const override;
    std::string StatieVoorExact(Tekst naam, bool wordtDirect, Tekst datum, double afstand) const override;
    std::string TekenwisselVoorExact(Tekst naam, Tekst datum, double afstand) const override;
    std::string VoorbijEfemeride(Tekst datum) const override;
    // Both dates are text: the date of the prohibition comes first, that of the significators
    // second.
    std::string ProhibitieMoment(Tekst datum, Tekst datumSignificatoren) const override;
    std::string LichtTranslatie(Tekst tussenpersoonNaam) const override;
    std::string LichtCollectie(Tekst tussenpersoonNaam) const override;
    // The blocking planet comes before the blocked one, and the orb to the blocked planet before
    // the orb between the significators. ProhibitieRegel keeps this order but has no
    // ProhibitorAard, so the report line cannot depend on that distinction.
    std::string Prohibitie(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam, ProhibitorAard aard,
                           double orbTotGeblokkeerde, double orbSignificatorenOnderling,
                           std::optional<Tekst> moment) const override;
    std::string Frustratie(Tekst frustrerenderNaam) const override;
    std::string WederzijdseReceptieTekst(ReceptieType type, Tekst naamA, Tekst naamB) const override;
    std::string Omsingeling(Tekst omschrijving, bool isPerfecteBesieging) const override;
    std::string Cazimi(Tekst naam) const override;
    std::string Combust(Tekst naam) const override;
    std::string NoordknoopConjunctie(Tekst naam, double orb) const override;
    std::string ZuidknoopConjunctie(Tekst naam, double orb) const override;
    // Favourable and unfavourable stars have separate methods here, while VasteSterRegel and
    // VasteSterCuspRegel choose with the flag isOngunstig. There true means unfavourable, the
    // reverse of flags such as isPositief and harmonisch.
    std::string VasteSterGunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const override;
    std::string VasteSterOngunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const override;
    std::string PlaneetdagBevestigt(Tekst heerser) const override;
    std::string PlaneetuurBevestigt(Tekst heerser) const override;
    std::string MaanVoidOfCourse() const override;
    std::string Detriment(Tekst naam, Tekst teken) const override;
    std::string Val(Tekst naam, Tekst teken) const override;
    std::string MaanSnel(double snelheid) const override;
    std::string MaanTraag(double snelheid) const override;
    // The last argument is a bool, whereas MaanVolgendAspectRegel has a double orb in that place.
    // C++ converts between them silently: an orb of 3.5 passed here would become true.
    std::string MaanVolgendAspectTekst(Tekst aspect, Tekst planeetNaam, bool isPositief) const override;
    std::string MaanFaseTekst(bool wassend) const override;
    std::string InSect(Tekst naam) const override;
    std::string BuitenSect(Tekst naam) const override;
    std::string CuspAspect(Tekst naam, Tekst aspect, int huis, double orb, bool harmonisch) const override;
    std::string GelijkheidReceptieTekst(Tekst naamA, Tekst naamB) const override;
    std::string OutOfBounds(Tekst naam, double declinatie) const override;
    // The name comes before the theme here, but NatuurlijkeSignificatorTekst takes the theme
    // first. Both are Tekst, so the compiler does not notice a mix-up.
    std::string NatuurlijkeSignificatorHuis(int huis, Tekst naam, Tekst thema, int score, bool sterk) const override;
    std::string OnderDeStralen(Tekst naam) const override;
    std::string DeclinatieParallelTekst(Tekst naamA, Tekst naamB, double orb) const override;
    std::string ContraParallel(Tekst naamA, Tekst naamB, double orb) const override;
    std::string OmsingelingGemitigeerd() const override;
    std::string MaanVoidOfCourseZacht() const override;
    // The two flags describe how the chain ends: in a planet in its own sign, or in a loop. With
    // both false, neither ending applies, so that case needs wording as well.
    std::string DispositorKetenTekst(Tekst startNaam, Teksten keten, bool eindigtInEigenTeken,
                                     bool isCyclisch) const override;
    std::string EindDispositor(Tekst startNaam, Tekst eindNaam) const override;
    std::string DispositorKetenCyclisch() const override;
    std::string NatuurlijkeSignificatorTekst(Tekst thema, Tekst naam, Tekst teken, Tekst waardigheid,
                                             int score) const override;
    // All three house numbers are supplied by the caller. With the usual inclusive count the 2nd
    // house from the 7th is the 8th, which is passed as 7, 2, 8.
    std::string AfgeleidHuis(int vanafHuis, int relatiefHuis, int radixHuis) const override;
    std::string MaanVorigAspectTekst(Tekst aspect, Tekst planeetNaam, bool wasPositief) const override;
    std::string MalefiekAspect(Tekst malefiekNaam, Tekst aspect, Tekst significatorNaam, bool isApplying,
                               double orb) const override;
    // Direction matters: the receiving planet comes first and the received one second. The type
    // stands last here but first in WederzijdseReceptieTekst.
    std::string PartieleReceptieTekst(Tekst ontvangerNaam, Tekst ontvangenNaam, ReceptieType type) const override;
    std::string Peregrien(Tekst naam) const override;
    std::string MaanOnvruchtbaar(Tekst teken) const override;
    std::string MaanVruchtbaar(Tekst teken) const override;
    std::string AlmutenFigurisTekst(Tekst naam, int score) const override;
    std::string TussenpersoonSterk(Tekst naam) const override;
    std::string TussenpersoonZwak(Tekst naam) const override;
    std::string MalefischeTranslator(Tekst naam) const override;
    std::string AanvullendLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const override;
    std::string AandachtspuntenKop(int huis, Tekst thema) const override;
    std::string Aandachtspunt(Tekst aandachtspunt) const override;
    std::string HoekNaderend(Tekst naam, Tekst hoek) const override;
    std::string HoekWijkend(Tekst naam, Tekst hoek) const override;
    std::string KaartStatus(bool isRadicaal) const override;
    std::string BlokkerendeVoorwaardenKop() const override;
    std::string WaarschuwingenKop() const override;
    // The sign is optional, so the line must also read well with the house number alone.
    std::string GevraagdeHuisRegel(int huis, std::optional<Tekst> teken) const override;
    std::string MaanFaseRegel(bool wassend) const override;
    std::string VoorlopigOordeel(Tekst verdict) const override;
    std::string PlaneetdagRegel(Tekst heerser) const override;
    std::string RolVrager() const override;
    std::string RolCoSignificatorMaan() const override;
    std::string RolGevraagde(int huis) const override;
    std::string RolModerneVrager() const override;
    std::string RolModerneGevraagde() const override;
    std::string NietBepaald(Tekst rol) const override;
    // The role comes in as text, of the kind the Rol methods return, and the traits as a list, of
    // the kind the Kenmerk methods return. Label and score are separate arguments, essential
    // dignity before accidental; nothing in the signature ties a label to its score.
    std::string SignificatorRegel(Tekst rol, Tekst naam, Tekst teken, Tekst waardigheidsLabel, int waardigheidsScore,
                                  Tekst accidenteelLabel, int accidenteelScore, Teksten kenmerken) const override;
    std::string KenmerkRetrograde() const override;
    std::string KenmerkCazimi() const override;
    std::string KenmerkCombust() const override;
    std::string KenmerkInJoy() const override;
    std::string AlmutenVerschilt(int huis, Tekst naam) const override;
    std::string DirectePerfectieKop() const override;
    std::string GeenDirectePerfectie() const override;
    std::string PerfectieRegel(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                               std::optional<Tekst> moment) const override;
    std::string RefranatieKop() const override;
    std::string RefranatieRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                std::optional<Tekst> moment) const override;
    std::string AbscissieKop() const override;
    std::string AbscissieRegel(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const override;
    std::string NaderingGestoptKop() const override;
    std::string NaderingGestoptRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb, double afstand,
                                     Tekst datum) const override;
    std::string ProhibitieVia(Tekst naam) const override;
    std::string TranslatieVia(Tekst naam) const override;
    std::string CollectieVia(Tekst naam) const override;
    std::string ProhibitieRegel(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam, double orbTotGeblokkeerde,
                                double orbSignificatorenOnderling, std::optional<Tekst> moment) const override;
    std::string FrustratieRegel(Tekst frustrerenderNaam) const override;
    std::string WederzijdseReceptieRegel(ReceptieType type, Tekst naamA, Tekst naamB) const override;
    std::string TimingRegel(const TimingIndicatie& indicatie, double graden) const override;
    std::string TimingTekst(const TimingIndicatie& indicatie) const override;
    std::string OmsingelingKop() const override;
    std::string OmsingelingRegel(Tekst omschrijving) const override;
    std::string MaanVolgendAspectRegel(Tekst aspect, Tekst planeetNaam, double orb) const override;
    std::string CuspAspectRegel(Tekst naam, Tekst aspect, int huis, double orb) const override;
    std::string ParsFortunaeRegel(Tekst teken, int huis, bool isDagFormule) const override;
    std::string ParsFortunaeMoeilijkHuis(int huis) const override;
    std::string ParsFortunaeHoekhuis(int huis) const override;
    std::string ArabischLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const override;
    std::string LotAdvies() const override;
    std::string VasteSterrenKop() const override;
    std::string VasteSterRegel(Tekst naam, Tekst sterNaam, Tekst kwaliteit, bool isOngunstig,
                               double orb) const override;
    // The flag stands before the orb. Swapping them still compiles: an orb of 0.5 would become
    // true and the flag would turn into 1.0 or 0.0.
    std::string VasteSterCuspRegel(Tekst sterNaam, int huis, bool isOngunstig, double orb) const override;
    std::string MaansknopenKop() const override;
    std::string NoordknoopRegel(Tekst naam, double orb) const override;
    std::string ZuidknoopRegel(Tekst naam, double orb) const override;
    std::string AlmutenGelijkAanHeerser(int huis, Tekst naam) const override;
    std::string GeenContextIndicatoren() const override;
    std::string SectKop() const override;
    std::string SectRegel(Tekst naam, bool isInSect) const override;
    std::string WeegingKop() const override;
    // Points come first and the number of items second, both int: 12 points from 3 items is passed
    // as 12, 3. NegatieveWeging uses the same order.
    std::string PositieveWeging(int punten, int aantal) const override;
    std::string NegatieveWeging(int punten, int aantal) const override;
    std::string TotaalGewicht(int totaal) const override;
    std::string SterksteVoorKop() const override;
    std::string SterksteTegenKop() const override;
    std::string Oordeel(Tekst verdict) const override;
    std::string NietRadicaalAdvies() const override;
    std::string EvenwichtAdvies() const override;
    std::string Tendens(int totaal) const override;
    std::string SterksteVoor(Tekst omschrijving, int gewicht) const override;
    std::string ZwaarsteBelemmering(Tekst omschrijving, int gewicht) const override;
    std::string DirectePerfectieConclusie(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                          std::optional<Tekst> moment) const override;
    std::string GeenDirectePerfectieConclusie() const override;
    // One method covers both ways of carrying light: true selects translation, false collection.
    // The texts elsewhere use separate methods for the two, such as LichtTranslatie and
    // LichtCollectie.
    std::string LichtOverdrachtConclusie(Tekst naam, bool isTranslatie) const override;
    std::string VerdictAdvies(VerdictSoort soort) const override;
    // The sign is a plain int, so the type itself does not restrict it to the twelve signs, unlike
    // PlaneetNaam, which takes an AstroPoint.
    std::string TekenNaam(int teken) const override;
    std::string PlaneetNaam(AstroPoint punt) const override;
    // One signature serves every kind of check, so the caller fills in naam and orb whatever the
    // kind is.
    std::string RadicaliteitMelding(RadicaliteitCheckSoort soort, Tekst naam, double orb) const override;
    std::string WaardigheidNaam(EssentieleWaardigheidSoort soort) const override;
    std::string AccidenteelNiveauNaam(AccidenteelNiveau niveau) const override;
    std::string LotNaam(ArabischLotSoort soort) const override;
    std::string LotFormuleWoord(LotFormuleWoordSoort soort) const override;
    std::string LotBronTekst(LotBron bron) const override;
    std::string HuisThema(int huis) const override;
    std::string HuisLabel(int huis) const override;
    // Covers a step from a planet through its sign to the ruler of that sign. A planet in its own
    // sign has no further ruler to name, which is why DispositorStapEigenTeken takes only two
    // texts.
    std::string DispositorStapTekst(Tekst naam, Tekst teken, Tekst heerser) const override;
    std::string DispositorStapEigenTeken(Tekst naam, Tekst teken) const override;
    // The distance to Mars comes before the distance to Saturn. The result is a description of the
    // kind that Omsingeling and OmsingelingRegel take as omschrijving.
    std::string OmsingelingOmschrijving(Tekst naam, double afstandTotMars, double afstandTotSaturnus) const override;
    std::string SterNaam(Tekst sterNaam) const override;
    std::string HoekNaam(HoekSoort hoek) const override;
};

} // namespace vdv
