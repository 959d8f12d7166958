/*
 * Puts the parts of a horary chart judgement into French: labels, names, report lines and closing
 * advice. Callers hand over enum values, numbers and names; the methods pick a wording and mostly
 * join the pieces with Plak, while a few fill a format string. Two fixed tables turn Dutch phrases
 * into French, and small local helpers supply articles, reception wording and no-break spaces.
 * Several methods return fragments without a capital or full stop, which fit into the optional
 * moment or label parameters of others. The methods keep no state between calls, so they need no
 * call order, and the astrological findings they word are decided before they are called.
 */
#include "services/uurhoek/UurhoekOordeelStringsFr.h"

#include "core/format/DatumOpmaak.h"
#include "services/uurhoek/OordeelTekstHulp.h"

#include <array>
#include <stdexcept>

// Every "\u00A0" below is the no-break space that French sets before ":", ";" and "?".

namespace vdv {

using namespace oordeeltekst;

namespace {

// Holds the French for the short themes of the natural significators. NatuurlijkeSignificatorHuis
// and NatuurlijkeSignificatorTekst give this table and their thema to Vertaal. The left-hand
// strings are keys, not display text: rewording one here without rewording the phrase that callers
// pass breaks the pairing between the two.
const Vertalingen& ThemaVertalingen()
{
    // A function-local static is built on the first call and then lives until the program ends, so
    // returning a reference is valid. The language also guarantees that the first build happens
    // once, even when several threads arrive together.
    static const Vertalingen tabel{
        {"vitaliteit/levensenergie", "vitalité/énergie vitale"},
        {"lichamelijke conditie/energie", "condition physique/énergie"},
        {"zenuwen/ledematen/communicatie", "nerfs/membres/communication"},
        {"welvaart/uitbreiding", "prospérité/expansion"},
        {"bezit/genot", "possessions/plaisir"},
        {"communicatie/broers & zussen", "communication/frères et sœurs"},
        {"vader (dagkaart)", "père (thème de jour)"},
        {"land/eindigheid/vastgoed", "terre/fins/immobilier"},
        {"liefde/plezier", "amour/plaisir"},
        {"kinderen/groei", "enfants/croissance"},
        {"acute ziekte/chirurg", "maladie aiguë/chirurgien"},
        {"chronische ziekte/dienaar", "maladie chronique/serviteur"},
        {"partner/huwelijk", "partenaire/mariage"},
        {"open vijand/strijd", "ennemi déclaré/conflit"},
        {"dood/einde", "mort/fins"},
        {"gewelddadig einde/schuld", "fin violente/dette"},
        {"religie/wijsheid/verre reis", "religion/sagesse/voyage lointain"},
        {"reputatie/autoriteit", "réputation/autorité"},
        {"beroep van strijd/chirurgie", "métier guerrier/chirurgie"},
        {"moeder (nachtkaart)", "mère (thème de nuit)"},
        {"vriend/bondgenoot", "ami/allié"},
        {"hartelijkheid/steun", "bienveillance/soutien"},
        {"verborgen vijand/opsluiting", "ennemi caché/emprisonnement"},
    };
    return tabel;
}

// Pairs each Dutch point of attention with its French sentence, for use by Aandachtspunt. The key
// is the complete Dutch sentence, including its abbreviations, signs and spacing, so an edit to
// the Dutch wording has to be made here as well. The French writes the rulers out: "L7" on the
// left becomes "le maître de VII" on the right.
const Vertalingen& AandachtspuntVertalingen()
{
    static const Vertalingen tabel{
        {"L1 en Ascendant zijn primair", "Le maître de I et l'Ascendant passent en premier"},
        {"Maan als medesignificator extra belangrijk",
         "La Lune comme co-significateur est particulièrement importante"},
        {"Let op Maan-snelheid en -fase", "Attention à la vitesse et à la phase de la Lune"},
        {"L2 + Gelukspunt gezamenlijk beoordelen", "Juger ensemble le maître de II et la part de Fortune"},
        {"Jupiter als natuurlijke significator van welvaart", "Jupiter comme significateur naturel de la prospérité"},
        {"Kijk naar dispositor van L2", "Examiner le dispositeur du maître de II"},
        {"L3 als primair; Mercurius als natuurlijk",
         "Le maître de III en premier\u00A0; Mercure comme significateur naturel"},
        {"H9 als tegenhanger (verre reis vs korte)", "La maison IX en contrepoint (voyage lointain ou court)"},
        {"Volgend aspect van de Maan voor het tempo", "Prochain aspect de la Lune pour le rythme"},
        {"L4 primair; Zon = vader (dag), Saturnus = grond",
         "Le maître de IV en premier\u00A0; Soleil = père (de jour), Saturne = la terre"},
        {"Voor huis/koop: L4 conditie + cusp-aspecten",
         "Pour un bien ou un achat\u00A0: état du maître de IV et aspects à la cuspide"},
        {"Let op vaste sterren op IC", "Attention aux étoiles fixes sur le FC"},
        {"L5 primair; Maan vruchtbaarheid bij kindvraag",
         "Le maître de V en premier\u00A0; fertilité de la Lune pour les questions d'enfants"},
        {"Bij liefdesaffaire: Venus + H5-heerser", "Pour une liaison\u00A0: Vénus et le maître de V"},
        {"Jupiter natuurlijk voor kinderen", "Jupiter naturel pour les enfants"},
        {"L6 + Mars (acuut) + Saturnus (chronisch)", "Le maître de VI, Mars (aigu) et Saturne (chronique)"},
        {"Maan void of course = zaak loopt spaak (werkzoeken)",
         "Lune vide de course = l'affaire échoue (recherche d'emploi)"},
        {"H1 vs H6: hoe sterk is vrager ten opzichte van kwaal?",
         "Maison I contre maison VI\u00A0: quelle est la force du consultant face au mal\u00A0?"},
        {"L7 primair; Venus natuurlijk bij liefdesvraag",
         "Le maître de VII en premier\u00A0; Vénus comme significateur naturel pour les questions d'amour"},
        {"Kijk naar wederzijdse receptie L1↔L7", "Vérifier la réception mutuelle entre les maîtres de I et de VII"},
        {"Bij rechtszaak: H1 vs H7, Jupiter = rechter",
         "Pour un procès\u00A0: maison I contre maison VII, Jupiter = le juge"},
        {"L8 primair; Saturnus natuurlijk voor dood/einde",
         "Le maître de VIII en premier\u00A0; Saturne comme significateur naturel de la mort et de la fin"},
        {"Bij erfenis: L8 + L2 (hun bezit vanuit H7)",
         "Pour une succession\u00A0: maîtres de VIII et de II (ses biens vus depuis la VII)"},
        {"Pars Mortis (Doodspunt) als extra indicator", "Part de mort (Pars Mortis) comme indicateur supplémentaire"},
        {"L9 primair; Jupiter natuurlijk", "Le maître de IX en premier\u00A0; Jupiter comme significateur naturel"},
        {"Bij studievraag: L9 + Mercurius", "Pour les questions d'études\u00A0: maître de IX et Mercure"},
        {"Bij rechtszaak: bekijk L1 vs L7 ook", "Pour un procès\u00A0: comparer aussi les maîtres de I et de VII"},
        {"L10 primair; Zon natuurlijk (autoriteit)",
         "Le maître de X en premier\u00A0; Soleil comme significateur naturel (autorité)"},
        {"Bij sollicitatie: L10-heerser + Maan receptie",
         "Pour une candidature\u00A0: maître de X et réception par la Lune"},
        {"Bij vraag over chef: turn naar H10 van H10 = H7",
         "Pour une question sur le patron\u00A0: la X de la X est la VII"},
        {"L11 primair; Jupiter natuurlijk (vriend)",
         "Le maître de XI en premier\u00A0; Jupiter comme significateur naturel (ami)"},
        {"Bij hoopvraag: check L1 aspect met L11-heerser",
         "Pour un espoir\u00A0: aspect entre le maître de I et le maître de XI"},
        {"Vriendenpunt (H11-lot) als context", "Part des amis (part de la XI) comme contexte"},
        {"L12 primair; Saturnus natuurlijk", "Le maître de XII en premier\u00A0; Saturne comme significateur naturel"},
        {"Bij vermoed verraad: L12 aspect naar L1/L7",
         "Pour une trahison supposée\u00A0: aspect du maître de XII au maître de I ou de VII"},
        {"Ernstige Mars/Saturnus in H12 = concrete bedreiging", "Mars ou Saturne affligé en XII = menace concrète"},
    };
    return tabel;
}

// The order is that of the zodiac, because TekenNaam uses the sign number as the index: 0 gives
// Bélier, 3 gives Cancer and 11 gives Poissons. The array has a fixed size of 12, so a dropped
// name would still compile and leave a null pointer at the end, from which no std::string may be
// built.
constexpr std::array<const char*, 12> TekenNamen{"Bélier",     "Taureau",    "Gémeaux", "Cancer",
                                                 "Lion",       "Vierge",     "Balance", "Scorpion",
                                                 "Sagittaire", "Capricorne", "Verseau", "Poissons"};

// A lot's formula written from its terms sets its semicolon and colon the French way; one
// that comes as plain text (a formula without its terms) may still have "; " or ": ", and
// inside a French sentence those signs take their no-break space too.
std::string AvecEspacesInsecables(std::string_view tekst)
{
    // In UTF-8 this space takes two bytes, which is why it is compared and appended as a string
    // and not as a single char.
    constexpr std::string_view nbsp = "\u00A0";
    std::string uit;
    // Going byte by byte does not damage accented letters or arrows in UTF-8 text: the bytes of a
    // multi-byte character all lie above the ASCII range, so none of them can equal one of the
    // three signs tested here.
    for (const char c : tekst) {
        if (c == ':' || c == ';' || c == '?') {
            // One ordinary space before the sign is taken away first, so that the no-break space
            // replaces it. For "nuit : Asc" the text built so far is "nuit ", which shrinks to
            // "nuit", gains the no-break space and then the colon. With two ordinary spaces, the
            // first one stays.
            if (uit.ends_with(' ')) uit.pop_back();
            // This test makes the function repeatable: text that already has the no-break space is
            // left as it is. That matters for formulas built with the separators from
            // LotFormuleWoord, which bring their own. A sign at the very start of the text also
            // gets the space, as the result is still empty there.
            if (!uit.ends_with(nbsp)) uit.append(nbsp);
        }
        uit += c;
    }
    return uit;
}

// Tells ReceptieSoort which kind of sentence asks for the wording: Kort for
// WederzijdseReceptieTekst, Lang for WederzijdseReceptieRegel, and Partieel for the one-sided
// reception in PartieleReceptieTekst.
enum class ReceptieVorm { Kort, Lang, Partieel };

// Gives the "par ..." phrase that follows "Réception mutuelle" or closes a one-sided reception.
// The views point at string literals, so they stay valid after the return. For Term, the forms
// Kort and Lang give "par terme", while Partieel gives "par une dignité mineure".
std::string_view ReceptieSoort(ReceptieType type, ReceptieVorm vorm)
{
    // Each case below lists its three wordings in the order Kort, Lang, Partieel, and this lambda
    // picks one. In French the first two are equal in every row; they differ from the third for
    // mixed reception, triplicity, term and the default.
    const auto kies = [vorm](std::string_view kort, std::string_view lang, std::string_view partieel) {
        return vorm == ReceptieVorm::Kort ? kort : vorm == ReceptieVorm::Lang ? lang : partieel;
    };
    switch (type) {
    case ReceptieType::Domicilie:
        return kies("par domicile", "par domicile", "par domicile");
    case ReceptieType::Verhoging:
        return kies("par exaltation", "par exaltation", "par exaltation");
    case ReceptieType::Gemengd:
        return kies("par domicile et exaltation", "par domicile et exaltation", "par une dignité mineure");
    case ReceptieType::Tripliciteit:
        return kies("par triplicité", "par triplicité", "par une dignité mineure");
    case ReceptieType::Term:
        return kies("par terme", "par terme", "par une dignité mineure");
    // Whatever type has no case of its own is worded as reception by face, so a new ReceptieType
    // would silently read "par face" until it gets a case here.
    default:
        return kies("par face", "par face", "par une dignité mineure");
    }
}

// An aspect's name in lower case with its indefinite article: the conjunction and the
// opposition are feminine, the other aspects and the two mirror contacts masculine.
std::string Un(std::string_view aspect)
{
    // The name is put in lower case before the comparison because AspectNaam returns it with a
    // capital. "Opposition" becomes "opposition", matches, and yields "une opposition"; "Carré"
    // matches neither word and yields "un carré". The two words compared must keep the spelling
    // that AspectNaam uses, or the article turns masculine.
    const std::string naam = Klein(aspect);
    return Plak({naam == "conjonction" || naam == "opposition" ? "une " : "un ", naam});
}

// Gives the addition that Prohibitie places straight after the word "Prohibition". The leading
// space is part of the text, so that the neutral case can return an empty string and leave no
// stray space before the colon.
std::string_view ProhibitorWoord(ProhibitorAard aard)
{
    switch (aard) {
    case ProhibitorAard::Malefiek:
        return " par un maléfique";
    case ProhibitorAard::Benefiek:
        return " par un bénéfique";
    case ProhibitorAard::Overig:
        break;
    }
    return "";
}

} // namespace

// Returns the aspect name with a capital, fit to stand alone. Sentences that need it in running
// text lower it themselves with Klein or Un, so the capital should stay here. An aspect without a
// case falls back on LidNaam instead of failing.
std::string UurhoekOordeelStringsFr::AspectNaam(AspectType aspect) const
{
    switch (aspect) {
    case AspectType::Conjunctie:
        return "Conjonction";
    case AspectType::SemiSextiel:
        return "Semi-sextile";
    case AspectType::Sextiel:
        return "Sextile";
    case AspectType::Kwadrant:
        return "Carré";
    case AspectType::Trigon:
        return "Trigone";
    case AspectType::Quincunx:
        return "Quinconce";
    case AspectType::Antiscion:
        return "Antiscion";
    case AspectType::ContraAntiscion:
        return "Contre-antiscion";
    case AspectType::Oppositie:
        return "Opposition";
    default:
        return LidNaam(aspect);
    }
}

// Gives the verdict as a phrase without a closing full stop, because VoorlopigOordeel and Oordeel
// add one after the verdict they are given. The switch has no default, so compilers that check
// enum switches can point out a verdict without a case; at run time such a value reaches LidNaam.
std::string UurhoekOordeelStringsFr::VerdictTekst(VerdictSoort soort) const
{
    switch (soort) {
    case VerdictSoort::NietRadicaal:
        return "Non radicale — à interpréter avec la plus grande prudence";
    case VerdictSoort::JaSterk:
        return "Oui — indications fortes";
    case VerdictSoort::JaMetVoorbehoud:
        return "Oui — avec quelques réserves";
    case VerdictSoort::LichtPositief:
        return "Légèrement positif — prudence recommandée";
    case VerdictSoort::Onzeker:
        return "Incertain — le thème ne montre pas de direction claire";
    case VerdictSoort::LichtNegatief:
        return "Légèrement négatif — l'affaire semble difficile";
    case VerdictSoort::NeeOverwegend:
        return "Non — indicateurs majoritairement négatifs";
    case VerdictSoort::NeeSterk:
        return "Non — indicateurs fortement négatifs";
    case VerdictSoort::NeeGeenPerfectie:
        return "Non";
    }
    return LidNaam(soort);
}

// NeeGeenPerfectie is the one verdict with a reason of its own, which fits its bare "Non" in
// VerdictTekst. For the other verdicts the result is an empty string, which a caller has to treat
// as "no reason to show".
std::string UurhoekOordeelStringsFr::VerdictReden(VerdictSoort soort) const
{
    return soort == VerdictSoort::NeeGeenPerfectie
               ? "Pas de perfection entre les significateurs (par aspect, translation ou collection de lumière)"
               : "";
}

std::string UurhoekOordeelStringsFr::SectieLabel(OordeelSectieSoort soort) const
{
    switch (soort) {
    case OordeelSectieSoort::Opening:
        return "Ouverture — thème & radicalité";
    case OordeelSectieSoort::Significatoren:
        return "Significateurs — état et dignité";
    case OordeelSectieSoort::Perfectieroute:
        return "Voie de perfection — comment (ou non) l'affaire se réalise";
    case OordeelSectieSoort::Context:
        return "Contexte — part de Fortune, part arabe, étoiles, nœuds";
    case OordeelSectieSoort::Samenvatting:
        return "Jugement professionnel — résumé";
    }
    return LidNaam(soort);
}

// Names the two planets and the orb, followed by the optional moment. The optional goes to Zin as
// it is, so the method needs no branch for a missing moment. The moment is meant to be a fragment
// such as ExactOp returns, since it continues the sentence.
std::string UurhoekOordeelStringsFr::DirectAspect(Tekst aspect, Tekst naamA, Tekst naamB, double orb,
                                                  std::optional<Tekst> moment) const
{
    return Plak({"Aspect direct (", Klein(aspect), ")\u00A0: ", naamA, " ↔ ", naamB, " (", F1(orb), "°)", Zin(moment)});
}

// The contact is fixed as an antiscion, so there is no aspect parameter, and the line carries no
// moment.
std::string UurhoekOordeelStringsFr::DirectAntiscion(Tekst naamA, Tekst naamB, double orb) const
{
    return Plak({"Aspect direct (antiscion)\u00A0: ", naamA, " ↔ ", naamB, " (", F1(orb), "°)"});
}

std::string UurhoekOordeelStringsFr::Refranatie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const
{
    return Plak({"Réfrénation\u00A0: ", naamA, "–", naamB, " s'approche mais se retire (", F1(orb), "°)", Zin(moment)});
}

// Differs from Refranatie in naming the aspect and in leaving out the words about approaching and
// withdrawing. The explanation comes in through zin instead, and StrikteRefranatieZin produces a
// fragment of the right shape for it.
std::string UurhoekOordeelStringsFr::StrikteRefranatie(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                       std::optional<Tekst> zin) const
{
    return Plak({"Réfrénation\u00A0: ", naamA, "–", naamB, ", ", Klein(aspect), " (", F1(orb), "°)", Zin(zin)});
}

// Builds a clause that starts in lower case and has no full stop, so that it can follow other
// text. With a date it reads "une planète rétrograde : comptée comme réfrénation selon la lecture
// stricte ; exact le ..."; without one it ends at "stricte".
std::string UurhoekOordeelStringsFr::StrikteRefranatieZin(std::optional<Tekst> datum) const
{
    std::string uit = "une planète rétrograde\u00A0: comptée comme réfrénation selon la lecture stricte";
    // The date part reuses ExactOp, so the words before a date stay the same as in the moments
    // that are built with it directly.
    if (datum) uit += Plak({"\u00A0; ", ExactOp(*datum)});
    return uit;
}

std::string UurhoekOordeelStringsFr::Abscissie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const
{
    return Plak({"Abscission\u00A0: ", naamA, " ou ", naamB, " change de signe avant la perfection (", F1(orb), "°)",
                 Zin(moment)});
}

// The two numbers mean different things: orb is the distance named with the aspect, afstand the
// smallest distance reached on datum. With 3 and 1 the line says that the aspect at 3° comes no
// closer than 1° and then separates. Both are doubles, so swapping them compiles and turns the
// statement round.
std::string UurhoekOordeelStringsFr::NaderingGestopt(Tekst naamA, Tekst naamB, Tekst aspect, double orb, double afstand,
                                                     Tekst datum) const
{
    return Plak({"Pas de perfection\u00A0: ", naamA, "–", naamB, ", ", Klein(aspect), " à ", F1(orb),
                 "°, ne s'approche pas à moins de ", F1(afstand), "° (", datum, ") et se sépare à nouveau"});
}

// The culture is fixed to French here, so the written-out date matches the surrounding sentence
// whatever the current culture is. The lines that go through FormatteerTekst use the current
// culture instead.
std::string UurhoekOordeelStringsFr::Datum(const DateTime& wandklok) const
{
    return DatumOpmaak::Voluit(wandklok, Cultuur::Voor("fr-FR"));
}

// This is a fragment for the moment parameters and not a sentence: no capital, no full stop and no
// separator in front. The datum goes in as given and should already be French, as Datum returns
// it.
std::string UurhoekOordeelStringsFr::ExactOp(Tekst datum) const
{
    return Plak({"exact le ", datum});
}

// Tells of a station that comes before the aspect is exact. The flag picks the direction after the
// station: true means the planet turns direct, false that it turns retrograde. The distance is
// what still separates the planets from exactness, not an orb at the time of the question.
std::string UurhoekOordeelStringsFr::StatieVoorExact(Tekst naam, bool wordtDirect, Tekst datum, double afstand) const
{
    return Plak({naam, wordtDirect ? " redevient direct le " : " devient rétrograde le ", datum, ", à ", F1(afstand),
                 "° de l'exactitude"});
}

// Belongs to the same family of fragments as StatieVoorExact: it opens with the planet's name,
// ends without a full stop and gives the distance that is still missing when the sign changes.
std::string UurhoekOordeelStringsFr::TekenwisselVoorExact(Tekst naam, Tekst datum, double afstand) const
{
    return Plak({naam, " quitte son signe le ", datum, ", à ", F1(afstand), "° de l'exactitude"});
}

// Used for an aspect that is not yet exact where the ephemeris ends. The date is the end of the
// ephemeris, not a date of the aspect.
std::string UurhoekOordeelStringsFr::VoorbijEfemeride(Tekst datum) const
{
    return Plak({"hors de l'éphéméride, qui s'arrête le ", datum, ", avant que l'aspect ne soit exact"});
}

// The first date is that of the blocking aspect, the second that of the significators. Both
// parameters have the same type, so swapped arguments compile and would claim that the later
// aspect came first.
std::string UurhoekOordeelStringsFr::ProhibitieMoment(Tekst datum, Tekst datumSignificatoren) const
{
    return Plak({"exact le ", datum, ", avant celui des significateurs le ", datumSignificatoren});
}

std::string UurhoekOordeelStringsFr::LichtTranslatie(Tekst tussenpersoonNaam) const
{
    return Plak({"Translation de lumière via ", tussenpersoonNaam, " (intermédiaire rapproche les parties)"});
}

std::string UurhoekOordeelStringsFr::LichtCollectie(Tekst tussenpersoonNaam) const
{
    return Plak({"Collection de lumière via ", tussenpersoonNaam, " (un tiers recueille la lumière)"});
}

// The verb phrase needs an article that agrees with the aspect, hence Un and not Klein. With a
// malefic, Mars, a square and Vénus it reads "Prohibition par un maléfique : Mars achève plus tôt
// un carré avec Vénus", followed by the two orbs. The first orb is that of the blocker to the
// blocked planet, the second that between the significators; the order of the arguments carries
// that meaning.
std::string UurhoekOordeelStringsFr::Prohibitie(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam,
                                                ProhibitorAard aard, double orbTotGeblokkeerde,
                                                double orbSignificatorenOnderling, std::optional<Tekst> moment) const
{
    return Plak({"Prohibition", ProhibitorWoord(aard), "\u00A0: ", blokkerendeNaam, " achève plus tôt ", Un(aspect),
                 " avec ", geblokkeerdeNaam, " (", F1(orbTotGeblokkeerde), "° contre ", F1(orbSignificatorenOnderling),
                 "° entre les significateurs)", Zin(moment)});
}

std::string UurhoekOordeelStringsFr::Frustratie(Tekst frustrerenderNaam) const
{
    return Plak({"Frustration\u00A0: ", frustrerenderNaam, " (rétrograde) se retire avant l'exactitude"});
}

// The compact form of the mutual reception, without a full stop. WederzijdseReceptieRegel is the
// report form, with an added clause about what the reception means.
std::string UurhoekOordeelStringsFr::WederzijdseReceptieTekst(ReceptieType type, Tekst naamA, Tekst naamB) const
{
    return Plak({"Réception mutuelle ", ReceptieSoort(type, ReceptieVorm::Kort), "\u00A0: ", naamA, " ↔ ", naamB});
}

// The description follows the colon and is not changed here. OmsingelingOmschrijving builds a text
// that fits, with the planet's name and its two distances.
std::string UurhoekOordeelStringsFr::Omsingeling(Tekst omschrijving, bool) const
{
    return Plak({"Assiégement\u00A0: ", omschrijving});
}

std::string UurhoekOordeelStringsFr::Cazimi(Tekst naam) const
{
    return Plak({naam, " cazimi (au cœur du Soleil) — exceptionnellement fort"});
}

// The limit of 8°30' is part of the wording, and nothing is measured here. If the limit by which a
// caller calls a planet combust changes, this sentence has to change with it. OnderDeStralen has
// the same tie to its 17°.
std::string UurhoekOordeelStringsFr::Combust(Tekst naam) const
{
    return Plak({naam, " combuste (< 8°30' du Soleil) — puissance fortement diminuée"});
}

std::string UurhoekOordeelStringsFr::NoordknoopConjunctie(Tekst naam, double orb) const
{
    return Plak({naam, " conjoint au Nœud Nord ☊ (", F1(orb), "°) — expansion, amplification"});
}

std::string UurhoekOordeelStringsFr::ZuidknoopConjunctie(Tekst naam, double orb) const
{
    return Plak({naam, " conjoint au Nœud Sud ☋ (", F1(orb), "°) — diminution, perte"});
}

// Star orbs go through F2, while the node lines use F1. The quality and the orb share one pair of
// brackets, so kwaliteit should be a short phrase. The judgement "favorable" is fixed;
// VasteSterOngunstig is the same line with the opposite judgement.
std::string UurhoekOordeelStringsFr::VasteSterGunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const
{
    return Plak({punt, " conjoint à ", sterNaam, " (", kwaliteit, ", ", F2(orb), "°) — favorable"});
}

std::string UurhoekOordeelStringsFr::VasteSterOngunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const
{
    return Plak({punt, " conjoint à ", sterNaam, " (", kwaliteit, ", ", F2(orb), "°) — défavorable"});
}

std::string UurhoekOordeelStringsFr::PlaneetdagBevestigt(Tekst heerser) const
{
    return Plak({"Jour planétaire (", heerser, ") confirme la radicalité"});
}

std::string UurhoekOordeelStringsFr::PlaneetuurBevestigt(Tekst heerser) const
{
    return Plak({"Heure planétaire (", heerser, ") confirme la radicalité"});
}

// The bracket says that the finding cancels the positive indicators. This method merely words
// that; the weighing itself has to be done by whoever uses the text. The milder counterpart is
// MaanVoidOfCourseZacht.
std::string UurhoekOordeelStringsFr::MaanVoidOfCourse() const
{
    return "Lune vide de course — aucun résultat possible (annule tous les indicateurs positifs)";
}

// The sign name comes after "en", so it must be the bare French name that TekenNaam gives, as in
// "Mars en Balance". Val is built the same way for the fall.
std::string UurhoekOordeelStringsFr::Detriment(Tekst naam, Tekst teken) const
{
    return Plak({naam, " en ", teken, " (exil) — peine à tenir ses promesses"});
}

std::string UurhoekOordeelStringsFr::Val(Tekst naam, Tekst teken) const
{
    return Plak({naam, " en ", teken, " (chute) — significateur gravement affaibli"});
}

std::string UurhoekOordeelStringsFr::MaanSnel(double snelheid) const
{
    return Plak({"La Lune est rapide (", F2(snelheid), "°/jour) — résultat rapide attendu"});
}

std::string UurhoekOordeelStringsFr::MaanTraag(double snelheid) const
{
    return Plak({"La Lune est lente (", F2(snelheid), "°/jour) — retard ou stagnation"});
}

// The aspect follows a colon in running text, so it needs no article and Klein is enough. The flag
// decides between favourable and unfavourable; the method does not derive that from the aspect, so
// the two must agree when they are passed in.
std::string UurhoekOordeelStringsFr::MaanVolgendAspectTekst(Tekst aspect, Tekst planeetNaam, bool isPositief) const
{
    return Plak({"Prochain aspect de la Lune\u00A0: ", Klein(aspect), " avec ", planeetNaam, " — ",
                 isPositief ? "favorable" : "défavorable"});
}

std::string UurhoekOordeelStringsFr::MaanFaseTekst(bool wassend) const
{
    return wassend ? "Lune croissante — énergie croissante, favorable aux nouveaux départs"
                   : "Lune décroissante — énergie décroissante, l'affaire perd de son élan";
}

// The words "diurne/nocturne" stand for both kinds of chart because the method is not told which
// one it is dealing with.
std::string UurhoekOordeelStringsFr::InSect(Tekst naam) const
{
    return Plak({naam, " dans la secte — renforcé dans le thème diurne/nocturne"});
}

std::string UurhoekOordeelStringsFr::BuitenSect(Tekst naam) const
{
    return Plak({naam, " hors secte — affaibli dans le thème diurne/nocturne"});
}

// The degree sign and closing bracket sit inside both endings, so each choice closes the bracket
// opened before the orb. When changing one ending, keep that part, or the sentence loses its unit
// and its bracket.
std::string UurhoekOordeelStringsFr::CuspAspect(Tekst naam, Tekst aspect, int huis, double orb, bool harmonisch) const
{
    return Plak({naam, " applicatif ", Klein(aspect), " à la pointe de la maison ", Heel(huis), " (", F1(orb),
                 harmonisch ? "°) — connexion directe avec l'affaire" : "°) — tension avec l'affaire"});
}

std::string UurhoekOordeelStringsFr::GelijkheidReceptieTekst(Tekst naamA, Tekst naamB) const
{
    return Plak({"Réception par égalité\u00A0: ", naamA, " ↔ ", naamB, " au même degré (lien subtil)"});
}

// The declination is worded by DeclinatieTekst and not by F1 or F2, so no degree sign is added
// around it here.
std::string UurhoekOordeelStringsFr::OutOfBounds(Tekst naam, double declinatie) const
{
    return Plak({naam, " hors limites (", DeclinatieTekst(declinatie),
                 ") — agit en dehors des règles normales, avec force et de façon imprévisible"});
}

// The theme arrives as a Dutch key and is translated through ThemaVertalingen before it goes
// between the brackets. The closing remark depends on sterk alone, not on score, so the caller
// decides from which score a significator counts as strong. A call with a low score and sterk set
// to true would still read "confirmation forte".
std::string UurhoekOordeelStringsFr::NatuurlijkeSignificatorHuis(int huis, Tekst naam, Tekst thema, int score,
                                                                 bool sterk) const
{
    return Plak({"Significateur naturel maison ", Heel(huis), " (", Vertaal(ThemaVertalingen(), thema),
                 ")\u00A0: ", naam, " — essentiel ", TekenBehalveNul(score), " ",
                 sterk ? "(confirmation forte)" : "(faible\u00A0: parle contre)"});
}

std::string UurhoekOordeelStringsFr::OnderDeStralen(Tekst naam) const
{
    return Plak({naam, " sous les rayons du Soleil (< 17°) — entravé mais non combust"});
}

// Uses numbered placeholders instead of joined pieces: {0} and {1} are the names and {2:F2} is the
// orb in two decimals, formatted by the current culture. The numbers refer to the order of the
// arguments, so adding one in front means renumbering the text. ContraParallel works the same way.
std::string UurhoekOordeelStringsFr::DeclinatieParallelTekst(Tekst naamA, Tekst naamB, double orb) const
{
    return FormatteerTekst(Cultuur::Huidig(),
                           "Parallèle de déclinaison (conjonction cachée)\u00A0: {0} ↔ {1} ({2:F2}°)", naamA, naamB,
                           orb);
}

std::string UurhoekOordeelStringsFr::ContraParallel(Tekst naamA, Tekst naamB, double orb) const
{
    return FormatteerTekst(Cultuur::Huidig(), "Contre-parallèle (opposition cachée)\u00A0: {0} ↔ {1} ({2:F2}°)", naamA,
                           naamB, orb);
}

// The two spaces and the arrow set this off as a note to the line before it, in this case an
// assiégement line. The texts about the intermediary and about the difficult or angular house
// begin in the same way.
std::string UurhoekOordeelStringsFr::OmsingelingGemitigeerd() const
{
    return "  → Mars et Saturne en réception mutuelle — assiégement atténué";
}

// The four signs are part of the sentence and are not checked here. RadicaliteitMelding names the
// same four as ♋/♉/♐/♓, so both texts have to change together if the exception ever covers other
// signs.
std::string UurhoekOordeelStringsFr::MaanVoidOfCourseZacht() const
{
    return "Lune vide de course atténuée (Cancer/Taureau/Sagittaire/Poissons) — l'affaire peut quand même aboutir, "
           "avec retard";
}

// Joins the steps with arrows and closes with one of three endings. Ending in its own sign is
// tested first, so it wins if both flags are set; with neither flag, only a full stop follows.
// Each ending brings its own full stop, so nothing may be added after it.
std::string UurhoekOordeelStringsFr::DispositorKetenTekst(Tekst startNaam, Teksten keten, bool eindigtInEigenTeken,
                                                          bool isCyclisch) const
{
    return Plak({"Chaîne de dispositeurs ", startNaam, "\u00A0: ", Verbind(keten, " → "),
                 eindigtInEigenTeken ? " (se termine dans son propre signe — dispositeur final)."
                 : isCyclisch        ? " (cyclique — aucun dispositeur final)."
                                     : "."});
}

std::string UurhoekOordeelStringsFr::EindDispositor(Tekst startNaam, Tekst eindNaam) const
{
    // When the chain starts and ends at the same planet, "aboutit à" would lead from a name to
    // itself, so a separate sentence is used. With Vénus twice, the text says that Vénus is in its
    // own sign; with Mars and Jupiter it says that the chain of Mars ends at Jupiter. The test
    // compares names, so both must come in the same spelling.
    if (startNaam == eindNaam)
        return Plak({startNaam, " est dans son propre signe et dispositeur final de sa chaîne — ", startNaam,
                     " tient lui-même les rênes"});
    return Plak({"La chaîne de dispositeurs de ", startNaam, " aboutit à ", eindNaam, " dans son propre signe — ",
                 eindNaam, " tient les rênes"});
}

std::string UurhoekOordeelStringsFr::DispositorKetenCyclisch() const
{
    return "Chaîne de dispositeurs cyclique — aucun dispositeur final";
}

// The format {4:+#;-#;0} has one section each for positive, negative and zero: 5 is shown as +5,
// -4 as -4, and 0 as a bare 0. The theme is a Dutch key and goes through ThemaVertalingen, while
// the name, the sign and the dignity are expected in French.
std::string UurhoekOordeelStringsFr::NatuurlijkeSignificatorTekst(Tekst thema, Tekst naam, Tekst teken,
                                                                  Tekst waardigheid, int score) const
{
    return FormatteerTekst(Cultuur::Huidig(), "Significateur naturel ({0})\u00A0: {1} en {2} — {3} ({4:+#;-#;0}).",
                           Vertaal(ThemaVertalingen(), thema), naam, teken, waardigheid, score);
}

// The method prints the three house numbers and does not work out the third, so radixHuis must
// already fit the other two. Counting starts with the house of origin as the first: the 2nd from
// the 7th is the 8th, and the 10th from the 10th is the 7th.
std::string UurhoekOordeelStringsFr::AfgeleidHuis(int vanafHuis, int relatiefHuis, int radixHuis) const
{
    return Plak({"Dérivé de la maison ", Heel(vanafHuis), "\u00A0: maison ", Heel(relatiefHuis),
                 " vue depuis cette origine → maison ", Heel(radixHuis), " dans le radix."});
}

// The elided "d'" is correct for every aspect because Un starts its result with "un" or "une".
// Replacing Un by the bare name would give "d'carré".
std::string UurhoekOordeelStringsFr::MaanVorigAspectTekst(Tekst aspect, Tekst planeetNaam, bool wasPositief) const
{
    return Plak({"La Lune vient de se séparer d'", Un(aspect), " avec ", planeetNaam,
                 wasPositief ? " — événement récent favorable" : " — événement récent défavorable"});
}

// The flag drives two places that have to agree: the verb at the start and the verdict after the
// colon. Applying gives "s'applique à un carré ... blocage/retard"; separating gives "se sépare
// d'un carré ... tort passé, encore sensible". The space or apostrophe before the article is part
// of the verb text, which is why {1} and {2} touch in the format.
std::string UurhoekOordeelStringsFr::MalefiekAspect(Tekst malefiekNaam, Tekst aspect, Tekst significatorNaam,
                                                    bool isApplying, double orb) const
{
    return FormatteerTekst(Cultuur::Huidig(), "{0} {1}{2} avec {3} ({4:F1}°) — maléfique général\u00A0: {5}",
                           malefiekNaam, isApplying ? "s'applique à " : "se sépare d'", Un(aspect), significatorNaam,
                           orb, isApplying ? "blocage/retard" : "tort passé, encore sensible");
}

// The order of the names matters: the first planet receives, the second is received. With type
// Verhoging the line ends in "par exaltation"; the lesser types end in the common phrase for a
// minor dignity.
std::string UurhoekOordeelStringsFr::PartieleReceptieTekst(Tekst ontvangerNaam, Tekst ontvangenNaam,
                                                           ReceptieType type) const
{
    return Plak({"Réception unilatérale\u00A0: ", ontvangerNaam, " reçoit ", ontvangenNaam, " ",
                 ReceptieSoort(type, ReceptieVorm::Partieel)});
}

std::string UurhoekOordeelStringsFr::Peregrien(Tekst naam) const
{
    return Plak({naam, " pérégrin (aucune dignité essentielle) — errant, peu fiable"});
}

std::string UurhoekOordeelStringsFr::MaanOnvruchtbaar(Tekst teken) const
{
    return Plak({"Lune en signe stérile (", teken, ") — défavorable à la fertilité/aux enfants"});
}

std::string UurhoekOordeelStringsFr::MaanVruchtbaar(Tekst teken) const
{
    return Plak({"Lune en signe fertile (", teken, ") — favorable à la fertilité/aux enfants"});
}

std::string UurhoekOordeelStringsFr::AlmutenFigurisTekst(Tekst naam, int score) const
{
    return Plak({"Almuten Figuris du thème\u00A0: ", naam, " (score total ", TekenBehalveNul(score), ")"});
}

std::string UurhoekOordeelStringsFr::TussenpersoonSterk(Tekst naam) const
{
    return Plak({"  → L'intermédiaire ", naam, " est digne — transmet fidèlement la lumière"});
}

std::string UurhoekOordeelStringsFr::TussenpersoonZwak(Tekst naam) const
{
    return Plak({"  → L'intermédiaire ", naam, " est faible (pérégrin/combuste) — transmission compromise"});
}

std::string UurhoekOordeelStringsFr::MalefischeTranslator(Tekst naam) const
{
    return Plak({"  → ", naam, " est maléfique — l'affaire se réalise avec difficulté ou dommage"});
}

// One bullet per additional lot. The formula may come as plain text with ordinary spaces, so it
// passes through AvecEspacesInsecables; a formula that already has the French spacing comes out
// unchanged.
std::string UurhoekOordeelStringsFr::AanvullendLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const
{
    return Plak({"• ", lotNaam, "\u00A0: ", teken, ", maison ", Heel(huis), " (", AvecEspacesInsecables(formule), ")"});
}

// Here the theme is inserted as it stands, without a lookup in ThemaVertalingen, so it has to be
// French already, as the texts of HuisThema are. The colon closes the heading, so no punctuation
// should follow.
std::string UurhoekOordeelStringsFr::AandachtspuntenKop(int huis, Tekst thema) const
{
    return Plak({"Points d'attention pour la maison ", Heel(huis), " (", thema, ")\u00A0:"});
}

// The argument is the full Dutch sentence that serves as the key in AandachtspuntVertalingen, not
// a number or a French text.
std::string UurhoekOordeelStringsFr::Aandachtspunt(Tekst aandachtspunt) const
{
    return Vertaal(AandachtspuntVertalingen(), aandachtspunt);
}

std::string UurhoekOordeelStringsFr::HoekNaderend(Tekst naam, Tekst hoek) const
{
    return Plak({naam, " approche de l'angle ", hoek, " — gagne en force"});
}

std::string UurhoekOordeelStringsFr::HoekWijkend(Tekst naam, Tekst hoek) const
{
    return Plak({naam, " s'éloigne de l'angle ", hoek, " — perd de sa force"});
}

// "RADICAL" comes with "(valide)" and its opposite without a remark; the full stop is added once,
// after the choice.
std::string UurhoekOordeelStringsFr::KaartStatus(bool isRadicaal) const
{
    return Plak({"Statut du thème\u00A0: le thème est ", isRadicaal ? "RADICAL (valide)" : "NON RADICAL", "."});
}

std::string UurhoekOordeelStringsFr::BlokkerendeVoorwaardenKop() const
{
    return "Conditions bloquantes\u00A0:";
}

std::string UurhoekOordeelStringsFr::WaarschuwingenKop() const
{
    return "Avertissements\u00A0:";
}

std::string UurhoekOordeelStringsFr::GevraagdeHuisRegel(int huis, std::optional<Tekst> teken) const
{
    // A missing sign ends the method here with a short line. The line below may therefore read
    // *teken, which is valid only for an optional that holds a value.
    if (!teken) return Plak({"Maison questionnée\u00A0: ", Heel(huis), "."});
    return Plak({"Maison questionnée\u00A0: ", Heel(huis), " — se trouve en ", *teken, "."});
}

// The full-sentence form of MaanFaseTekst, with its own full stop. The adjacent literals are
// joined into one string by the compiler, so the space at the end of a piece is what keeps two
// words apart.
std::string UurhoekOordeelStringsFr::MaanFaseRegel(bool wassend) const
{
    return wassend ? "Phase lunaire\u00A0: croissante — énergie grandissante\u00A0; favorable à un dénouement positif."
                   : "Phase lunaire\u00A0: décroissante — énergie déclinante\u00A0; favorable à la clôture, moins "
                     "propice aux "
                     "commencements.";
}

// Adds the full stop itself, so it takes the verdict as VerdictTekst returns it. A verdict that
// ended in a full stop would get two.
std::string UurhoekOordeelStringsFr::VoorlopigOordeel(Tekst verdict) const
{
    return Plak({"Jugement préliminaire\u00A0: ", verdict, "."});
}

std::string UurhoekOordeelStringsFr::PlaneetdagRegel(Tekst heerser) const
{
    return Plak({"Le jour planétaire (", heerser, ") confirme la radicalité du thème."});
}

// The role texts are labels for the start of a line: SignificatorRegel and NietBepaald put a colon
// after the rol they are given. That is why none of them ends in punctuation.
std::string UurhoekOordeelStringsFr::RolVrager() const
{
    return "Consultant (M1)";
}

std::string UurhoekOordeelStringsFr::RolCoSignificatorMaan() const
{
    return "Co-significateur (Lune)";
}

std::string UurhoekOordeelStringsFr::RolGevraagde(int huis) const
{
    return Plak({"Questionné (M", Heel(huis), ")"});
}

std::string UurhoekOordeelStringsFr::RolModerneVrager() const
{
    return "Co-sig. moderne consultant";
}

std::string UurhoekOordeelStringsFr::RolModerneGevraagde() const
{
    return "Co-sig. moderne questionné";
}

std::string UurhoekOordeelStringsFr::NietBepaald(Tekst rol) const
{
    return Plak({rol, "\u00A0: non déterminé."});
}

// One line holds the role, the planet and its sign, then the essential and the accidental
// condition, each as a label with a score in brackets. The two label and score pairs are passed in
// that order and have the same types, so a mix-up is not caught by the compiler. The features come
// last, and the full stop after them.
std::string UurhoekOordeelStringsFr::SignificatorRegel(Tekst rol, Tekst naam, Tekst teken, Tekst waardigheidsLabel,
                                                       int waardigheidsScore, Tekst accidenteelLabel,
                                                       int accidenteelScore, Teksten kenmerken) const
{
    std::string uit = Plak({rol, "\u00A0: ", naam, " en ", teken, " — ", "essentielle\u00A0: ", waardigheidsLabel, " (",
                            MetTeken(waardigheidsScore), ")", ", ", "accidentelle\u00A0: ", accidenteelLabel, " (",
                            MetTeken(accidenteelScore), ")"});
    // The square brackets appear only when there are features, so a planet without them does not
    // end in "[]". Two features give, for example, " [rétrograde, combuste — affaibli]". They are
    // separated by commas, so a feature text should not hold a comma itself.
    if (!kenmerken.empty()) uit += Plak({" [", Verbind(kenmerken, ", "), "]"});
    return uit + ".";
}

// The feature texts are short fragments for the bracketed list in SignificatorRegel, without a
// capital or a full stop.
std::string UurhoekOordeelStringsFr::KenmerkRetrograde() const
{
    return "rétrograde";
}

std::string UurhoekOordeelStringsFr::KenmerkCazimi() const
{
    return "cazimi ☀ — exceptionnellement fort";
}

std::string UurhoekOordeelStringsFr::KenmerkCombust() const
{
    return "combuste — affaibli";
}

std::string UurhoekOordeelStringsFr::KenmerkInJoy() const
{
    return "dans sa propre maison de joie (+)";
}

// For the case in which the almuten is not the ruler of the sign on the cusp. The method does not
// compare the two; AlmutenGelijkAanHeerser words the other case, and the caller has to choose
// between them.
std::string UurhoekOordeelStringsFr::AlmutenVerschilt(int huis, Tekst naam) const
{
    return Plak({"Almuten de la maison ", Heel(huis), "\u00A0: ", naam, " détient la plus grande dignité essentielle ",
                 "sur la pointe — diffère du maître du signe et constitue un significateur alternatif."});
}

std::string UurhoekOordeelStringsFr::DirectePerfectieKop() const
{
    return "Perfection directe trouvée\u00A0:";
}

std::string UurhoekOordeelStringsFr::GeenDirectePerfectie() const
{
    return "Pas de perfection directe entre les significateurs.";
}

// The word "applicatif" is fixed, so the line suits applying aspects and not separating ones. The
// moment comes after it and the full stop last, which is why the moment must be a fragment without
// one.
std::string UurhoekOordeelStringsFr::PerfectieRegel(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                                    std::optional<Tekst> moment) const
{
    return Plak(
        {"  • ", naamA, " ", Klein(aspect), " ", naamB, "\u00A0: orbe ", F1(orb), "°, applicatif", Zin(moment), "."});
}

std::string UurhoekOordeelStringsFr::RefranatieKop() const
{
    return "Réfrénation (l'aspect s'approche mais ne compte pas comme perfection)\u00A0:";
}

// A bullet for the list under RefranatieKop. The heading explains that such an aspect does not
// count as perfection, so the line itself gives just the planets, the aspect, the orb and the
// optional moment.
std::string UurhoekOordeelStringsFr::RefranatieRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                     std::optional<Tekst> moment) const
{
    return Plak({"  • ", naamA, "–", naamB, "\u00A0: ", Klein(aspect), " (", F1(orb), "°)", Zin(moment), "."});
}

std::string UurhoekOordeelStringsFr::AbscissieKop() const
{
    return "Abscission (changement de signe avant perfection)\u00A0:";
}

// The line says that one of the two planets leaves its sign first but not which one; a moment such
// as the text of TekenwisselVoorExact adds that name and its date.
std::string UurhoekOordeelStringsFr::AbscissieRegel(Tekst naamA, Tekst naamB, double orb,
                                                    std::optional<Tekst> moment) const
{
    return Plak({"  • ", naamA, "–", naamB, " (", F1(orb), "°)\u00A0: une planète change de signe la première",
                 Zin(moment), "."});
}

std::string UurhoekOordeelStringsFr::NaderingGestoptKop() const
{
    return "Approche qui s'arrête avant l'exactitude (l'aspect ne devient jamais exact)\u00A0:";
}

// Carries the same two distances as NaderingGestopt: first the orb of the aspect, then the closest
// approach on the given date. The date is required here, because the line ends with it.
std::string UurhoekOordeelStringsFr::NaderingGestoptRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                          double afstand, Tekst datum) const
{
    return Plak({"  • ", naamA, "–", naamB, "\u00A0: ", Klein(aspect), " (", F1(orb), "°), pas plus près que ",
                 F1(afstand), "° le ", datum, "."});
}

// The third planet is named in a single sentence that tells its role: blocking here, carrying the
// light in TranslatieVia and collecting it in CollectieVia. The caller's choice among the three
// methods therefore decides whether the planet hinders or helps.
std::string UurhoekOordeelStringsFr::ProhibitieVia(Tekst naam) const
{
    return Plak({"Prohibition via ", naam, "\u00A0: la troisième planète bloque au lieu de relier."});
}

std::string UurhoekOordeelStringsFr::TranslatieVia(Tekst naam) const
{
    return Plak({"Translation de lumière via ", naam, "\u00A0: l'intermédiaire transporte la lumière."});
}

std::string UurhoekOordeelStringsFr::CollectieVia(Tekst naam) const
{
    return Plak({"Collection de lumière via ", naam, "\u00A0: un tiers recueille les deux significateurs."});
}

// The report form of Prohibitie. It has no parameter for the nature of the blocker, so it does not
// say whether that is a malefic or a benefic, and it ends in a full stop.
std::string UurhoekOordeelStringsFr::ProhibitieRegel(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam,
                                                     double orbTotGeblokkeerde, double orbSignificatorenOnderling,
                                                     std::optional<Tekst> moment) const
{
    return Plak({"Prohibition\u00A0: ", blokkerendeNaam, " achève plus tôt ", Un(aspect), " avec ", geblokkeerdeNaam,
                 " (", F1(orbTotGeblokkeerde), "° contre ", F1(orbSignificatorenOnderling),
                 "° entre les significateurs)", Zin(moment), "."});
}

std::string UurhoekOordeelStringsFr::FrustratieRegel(Tekst frustrerenderNaam) const
{
    return Plak(
        {"Frustration\u00A0: ", frustrerenderNaam, " est rétrograde et se retire avant que l'aspect soit exact."});
}

// Adds that the reception counts as testimony even without an aspect, which is why it can stand in
// a report that has no direct perfection to show.
std::string UurhoekOordeelStringsFr::WederzijdseReceptieRegel(ReceptieType type, Tekst naamA, Tekst naamB) const
{
    return Plak({"Réception mutuelle ", ReceptieSoort(type, ReceptieVorm::Lang), "\u00A0: ", naamA, " ↔ ", naamB,
                 " — un témoignage de perfection même sans aspect direct."});
}

// Combines the degrees left until perfection with the estimate in time. The estimate comes from
// TimingTekst, so the unit and its spacing are settled in one place; the method does not check
// that the degrees and the estimate belong together.
std::string UurhoekOordeelStringsFr::TimingRegel(const TimingIndicatie& indicatie, double graden) const
{
    return Plak({"Datation\u00A0: ", F1(graden), "° jusqu'à la perfection — ", TimingTekst(indicatie), "."});
}

std::string UurhoekOordeelStringsFr::TimingTekst(const TimingIndicatie& indicatie) const
{
    // Months and weeks are tested by name, and everything else becomes days, including a unit that
    // might be added later.
    const char* eenheid = indicatie.Eenheid == TimingEenheid::Maanden ? "mois"
                          : indicatie.Eenheid == TimingEenheid::Weken ? "semaines"
                                                                      : "jours";
    // The no-break space keeps the number and its unit on one line. The tilde marks the figure as
    // an estimate. A value of 3 with weeks as unit gives a text of the form "~3 semaines".
    return Plak({"~", F1(indicatie.Aantal), "\u00A0", eenheid});
}

std::string UurhoekOordeelStringsFr::OmsingelingKop() const
{
    return "Assiégement (obsessio)\u00A0:";
}

// A full stop and a second sentence follow the description directly, so it must not end in a full
// stop itself. OmsingelingOmschrijving returns it in that form.
std::string UurhoekOordeelStringsFr::OmsingelingRegel(Tekst omschrijving) const
{
    return Plak({"  • ", omschrijving, ". Indicateur négatif puissant."});
}

std::string UurhoekOordeelStringsFr::MaanVolgendAspectRegel(Tekst aspect, Tekst planeetNaam, double orb) const
{
    return Plak({"Prochain aspect de la Lune\u00A0: ", Klein(aspect), " avec ", planeetNaam, " (", F1(orb), "°) — ",
                 "détermine classiquement (Lilly) la direction de l'affaire."});
}

std::string UurhoekOordeelStringsFr::CuspAspectRegel(Tekst naam, Tekst aspect, int huis, double orb) const
{
    return Plak(
        {naam, " forme un ", Klein(aspect), " applicatif à la pointe de la maison ", Heel(huis), " (", F1(orb), "°)."});
}

// The day and night formulas use the same three points with the Sun and the Moon changing places.
// With the Ascendant at 100°, the Moon at 50° and the Sun at 20°, the day formula gives 130° and
// the night formula 70°. The text names the formula; the sign and house must already have been
// worked out with the same one.
std::string UurhoekOordeelStringsFr::ParsFortunaeRegel(Tekst teken, int huis, bool isDagFormule) const
{
    return Plak(
        {"Part de Fortune\u00A0: ", teken, ", maison ", Heel(huis), " (",
         isDagFormule ? "formule de jour\u00A0: Asc + Lune − Soleil" : "formule de nuit\u00A0: Asc + Soleil − Lune",
         ")."});
}

// States as a fact that the house is difficult, without testing the number, so the caller has to
// select the houses. ParsFortunaeHoekhuis makes the same kind of statement for the angular houses.
std::string UurhoekOordeelStringsFr::ParsFortunaeMoeilijkHuis(int huis) const
{
    return Plak({"  → La maison ", Heel(huis),
                 " est une maison difficile — la Part de Fortune ici suggère des complications matérielles."});
}

std::string UurhoekOordeelStringsFr::ParsFortunaeHoekhuis(int huis) const
{
    return Plak({"  → La maison ", Heel(huis),
                 " est une maison angulaire — la Part de Fortune ici est un signe positif pour le résultat."});
}

// The formula sits between its label and a final full stop, so it should not bring a full stop of
// its own. As in AanvullendLotRegel, its colons and semicolons get the French spacing first.
std::string UurhoekOordeelStringsFr::ArabischLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const
{
    return Plak({"Part arabe (", lotNaam, ")\u00A0: ", teken, ", maison ", Heel(huis),
                 ". Formule\u00A0: ", AvecEspacesInsecables(formule), "."});
}

std::string UurhoekOordeelStringsFr::LotAdvies() const
{
    return "  → Évaluez la maison et l'état du maître du lot comme indicateur supplémentaire.";
}

std::string UurhoekOordeelStringsFr::VasteSterrenKop() const
{
    return "Conjonctions d'étoiles fixes (significateurs ou Part)\u00A0:";
}

// The flag has the unfavourable meaning: true gives "défavorable". That is the reverse of flags
// such as isPositief in MaanVolgendAspectTekst, so check the direction when passing a value on.
std::string UurhoekOordeelStringsFr::VasteSterRegel(Tekst naam, Tekst sterNaam, Tekst kwaliteit, bool isOngunstig,
                                                    double orb) const
{
    return Plak({"  • ", naam, " conjoint à ", sterNaam, " (", kwaliteit, ") — ",
                 isOngunstig ? "défavorable" : "favorable", ", orbe ", F2(orb), "°."});
}

// Here the star stands on a house cusp, so the house number takes the place of a planet's name,
// and there is no quality text.
std::string UurhoekOordeelStringsFr::VasteSterCuspRegel(Tekst sterNaam, int huis, bool isOngunstig, double orb) const
{
    return Plak({"  • ", sterNaam, " sur la pointe de la maison ", Heel(huis), " — ",
                 isOngunstig ? "défavorable" : "favorable", ", orbe ", F2(orb), "°."});
}

std::string UurhoekOordeelStringsFr::MaansknopenKop() const
{
    return "Nœuds lunaires\u00A0:";
}

std::string UurhoekOordeelStringsFr::NoordknoopRegel(Tekst naam, double orb) const
{
    return Plak({"  • ", naam, " conjoint au Nœud Nord ☊ (expansion, amplification), orbe ", F1(orb), "°."});
}

std::string UurhoekOordeelStringsFr::ZuidknoopRegel(Tekst naam, double orb) const
{
    return Plak({"  • ", naam, " conjoint au Nœud Sud ☋ (diminution, perte), orbe ", F1(orb), "°."});
}

std::string UurhoekOordeelStringsFr::AlmutenGelijkAanHeerser(int huis, Tekst naam) const
{
    return Plak({"Almuten de la maison ", Heel(huis), "\u00A0: ", naam, " (= maître du signe — cohérent)."});
}

std::string UurhoekOordeelStringsFr::GeenContextIndicatoren() const
{
    return "Aucun indicateur contextuel supplémentaire pour cette maison questionnée.";
}

std::string UurhoekOordeelStringsFr::SectKop() const
{
    return "Secte\u00A0:";
}

std::string UurhoekOordeelStringsFr::SectRegel(Tekst naam, bool isInSect) const
{
    return Plak({"  • ", naam, " est ", isInSect ? "dans la secte" : "hors secte", "."});
}

std::string UurhoekOordeelStringsFr::WeegingKop() const
{
    return "Pondération des témoignages\u00A0:";
}

// Gives the sum of the points and the number of indicators behind it, two integers that are easily
// swapped. The points go through Heel, whereas the total in TotaalGewicht goes through MetTeken.
std::string UurhoekOordeelStringsFr::PositieveWeging(int punten, int aantal) const
{
    return Plak({"  Positif\u00A0: ", Heel(punten), " points (", Heel(aantal), " indicateurs)"});
}

std::string UurhoekOordeelStringsFr::NegatieveWeging(int punten, int aantal) const
{
    return Plak({"  Négatif\u00A0: ", Heel(punten), " points (", Heel(aantal), " indicateurs)"});
}

std::string UurhoekOordeelStringsFr::TotaalGewicht(int totaal) const
{
    return Plak({"  Poids total\u00A0: ", MetTeken(totaal)});
}

std::string UurhoekOordeelStringsFr::SterksteVoorKop() const
{
    return "Indicateurs les plus forts en faveur\u00A0:";
}

std::string UurhoekOordeelStringsFr::SterksteTegenKop() const
{
    return "Indicateurs les plus forts contre\u00A0:";
}

std::string UurhoekOordeelStringsFr::Oordeel(Tekst verdict) const
{
    return Plak({"Jugement\u00A0: ", verdict, "."});
}

std::string UurhoekOordeelStringsFr::NietRadicaalAdvies() const
{
    return "Le thème n'est pas radical. Envisagez de reposer la question à un autre moment.";
}

std::string UurhoekOordeelStringsFr::EvenwichtAdvies() const
{
    return "Les indicateurs sont équilibrés — la situation est nuancée. Utilisez les informations supplémentaires de "
           "la conversation.";
}

// Turns the total weight into one closing sentence. The thresholds are tested from high to low, so
// each line needs only its lower bound, and changing their order would let a broad test catch the
// stronger totals. The bands are 8 and up, 4 to 7, 1 to 3, exactly 0, -3 to -1, and -4 or lower.
std::string UurhoekOordeelStringsFr::Tendens(int totaal) const
{
    if (totaal >= 8) return "Les témoignages indiquent unanimement un résultat positif.";
    // A total of 5 fails the test for 8 and stops here, so it reads as favourable with
    // reservations. A total of 3 passes on to the next line.
    if (totaal >= 4)
        return "Il y a plus d'indicateurs favorables que défavorables, mais la question n'est pas sans réserve.";
    if (totaal >= 1) return "Le thème montre une légère tendance positive, mais n'est pas concluante.";
    if (totaal == 0) return "Les témoignages s'équilibrent — l'issue est incertaine.";
    // Zero has already returned, so this line covers -1, -2 and -3. From -4 on, the last sentence
    // applies, which says that the affair will probably not succeed.
    if (totaal >= -3) return "Les témoignages dominants penchent vers un résultat négatif.";
    return "Les témoignages sont majoritairement négatifs. L'affaire n'aboutira probablement pas.";
}

// The plus sign is written into the text, so gewicht must be a positive number: 6 gives "(poids
// +6)". In ZwaarsteBelemmering no sign is written, and a minus has to come from the number itself.
std::string UurhoekOordeelStringsFr::SterksteVoor(Tekst omschrijving, int gewicht) const
{
    return Plak({"Le témoignage le plus favorable est\u00A0: ", omschrijving, " (poids +", Heel(gewicht), ")."});
}

std::string UurhoekOordeelStringsFr::ZwaarsteBelemmering(Tekst omschrijving, int gewicht) const
{
    return Plak({"L'obstacle le plus lourd est\u00A0: ", omschrijving, " (poids ", Heel(gewicht), ")."});
}

// This is the one place that gives Zin a second argument; the other methods leave it at its
// default. The aspect follows "s'applique à" and so needs the article from Un.
std::string UurhoekOordeelStringsFr::DirectePerfectieConclusie(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                                               std::optional<Tekst> moment) const
{
    return Plak({"Il y a une perfection directe\u00A0: ", naamA, " s'applique à ", Un(aspect), " avec ", naamB,
                 " (orbe ", F1(orb), "°)", Zin(moment, ", "), ". ",
                 "C'est l'indication la plus forte que l'affaire aboutira."});
}

std::string UurhoekOordeelStringsFr::GeenDirectePerfectieConclusie() const
{
    return "Aucun aspect appliquant direct entre les significateurs n'a été trouvé.";
}

std::string UurhoekOordeelStringsFr::LichtOverdrachtConclusie(Tekst naam, bool isTranslatie) const
{
    // In a translation one planet carries the light from one significator to the other; in a
    // collection both significators apply to the third planet. The flag must therefore reflect
    // which of the two was found, as the sentences describe opposite movements. The second
    // sentence names the planet twice.
    if (isTranslatie)
        return Plak({"L'affaire peut se dérouler via une translation de lumière par ", naam,
                     ", qui porte la lumière d'un significateur à l'autre."});
    return Plak({"La collection de lumière par ", naam, " rend une connexion possible — ",
                 "les deux significateurs s'appliquent à ", naam, ", qui les recueille et les unit."});
}

// Goes with VerdictTekst: that method gives the short verdict, this one a complete closing
// sentence for the same value. A verdict added to one switch therefore needs a case in the other.
std::string UurhoekOordeelStringsFr::VerdictAdvies(VerdictSoort soort) const
{
    switch (soort) {
    case VerdictSoort::NietRadicaal:
        return "Le thème n'est pas radical. Le jugement est incertain\u00A0; envisagez de reformuler la question.";
    case VerdictSoort::JaSterk:
        return "Le jugement est clairement positif. Le consultant peut agir avec confiance.";
    case VerdictSoort::JaMetVoorbehoud:
        return "L'affaire peut réussir, mais nécessite prudence et initiative active du consultant.";
    case VerdictSoort::LichtPositief:
        return "Il y a des indicateurs positifs, mais l'issue n'est pas certaine. Un contexte supplémentaire peut "
               "aider.";
    case VerdictSoort::Onzeker:
        return "Le thème ne donne pas de réponse claire. Envisagez une deuxième question horoscope plus tard.";
    case VerdictSoort::LichtNegatief:
        return "Les indicateurs sont légèrement négatifs. Reconsidérez l'approche ou le moment.";
    case VerdictSoort::NeeOverwegend:
        return "L'affaire semble peu susceptible de réussir dans les circonstances actuelles.";
    case VerdictSoort::NeeSterk:
        return "Le thème est clairement négatif. L'affaire n'aboutira pas telle que demandée.";
    case VerdictSoort::NeeGeenPerfectie:
        return "Sans perfection, l'affaire ne se réalise pas comme demandé\u00A0; les témoignages pesés disent "
               "seulement où elle en est.";
    }
    // A value without a case gives an empty string here, whereas VerdictTekst falls back on
    // LidNaam. The report then lacks the advice instead of showing an internal name in the middle
    // of French prose.
    return {};
}

std::string UurhoekOordeelStringsFr::TekenNaam(int teken) const
{
    // The sign number runs from 0 to 11 and not from 1 to 12. The check has to come before the
    // cast below, because a negative number cast to std::size_t becomes a huge index, and
    // operator[] on the array does not check its range.
    if (teken < 0 || teken > 11) throw std::out_of_range("TekenNaam: teken moet tussen 0 en 11 liggen.");
    return TekenNamen[static_cast<std::size_t>(teken)];
}

// Names the planets without an article, so that they fit after "en", "via" or a colon. Points that
// are not listed, such as others in AstroPoint beyond the ten bodies, Chiron and the Part of
// Fortune, get the name from LidNaam.
std::string UurhoekOordeelStringsFr::PlaneetNaam(AstroPoint punt) const
{
    switch (punt) {
    case AstroPoint::Zon:
        return "Soleil";
    case AstroPoint::Maan:
        return "Lune";
    case AstroPoint::Mercurius:
        return "Mercure";
    case AstroPoint::Venus:
        return "Vénus";
    case AstroPoint::Mars:
        return "Mars";
    case AstroPoint::Jupiter:
        return "Jupiter";
    case AstroPoint::Saturnus:
        return "Saturne";
    case AstroPoint::Uranus:
        return "Uranus";
    case AstroPoint::Neptunus:
        return "Neptune";
    case AstroPoint::Pluto:
        return "Pluton";
    case AstroPoint::Chiron:
        return "Chiron";
    case AstroPoint::ParsFortunae:
        return "Part de Fortune";
    default:
        return LidNaam(punt);
    }
}

// One message per radicality check. The naam is used in two cases, Zelfvraag and
// AscHeerserVerbrand, and the orb in two others, the conjunction and the opposition of the Moon
// with the Sun. The remaining cases ignore both, so what is passed there has no effect.
std::string UurhoekOordeelStringsFr::RadicaliteitMelding(RadicaliteitCheckSoort soort, Tekst naam, double orb) const
{
    switch (soort) {
    case RadicaliteitCheckSoort::AscTeVroeg:
        // The limits of 3° and, in the next case, 27° are words in the message and are not tested
        // here. They have to follow the limits by which the check was made.
        return "Ascendant < 3°\u00A0: trop tôt (la question n'est pas encore mûre)";
    case RadicaliteitCheckSoort::AscTeLaat:
        return "Ascendant ≥ 27°\u00A0: trop tard (l'affaire est déjà décidée)";
    case RadicaliteitCheckSoort::MaanVoidOfCourse:
        return "Lune vide de course\u00A0: l'affaire n'aboutira pas";
    case RadicaliteitCheckSoort::MaanVoidOfCourseZacht:
        return "Lune vide de course, mais en ♋/♉/♐/♓ (Lilly CA p. 122)\u00A0: l'affaire peut encore aboutir, avec du "
               "retard";
    case RadicaliteitCheckSoort::MaanViaCombusta:
        return "Lune en Via Combusta (15° ♎ – 15° ♏)";
    case RadicaliteitCheckSoort::MaanLaatsteGraden:
        return "Lune dans les derniers degrés de son signe\u00A0: la situation change vite avant l'issue";
    // Repeats the message for the last degrees and adds that this sign makes it worse. The common
    // first half is written out twice, so a change to the one belongs in the other too.
    case RadicaliteitCheckSoort::MaanLaatsteGradenVerzwarend:
        return "Lune dans les derniers degrés de son signe\u00A0: la situation change vite avant l'issue\u00A0; "
               "particulièrement grave dans ce signe (Lilly CA p122)";
    case RadicaliteitCheckSoort::MaanConjunctZon:
        return Plak(
            {"Lune conjointe au Soleil (orbe ", F1(orb), "°)\u00A0: les choses sont fugaces, l'issue incertaine"});
    case RadicaliteitCheckSoort::MaanOppositieZon:
        return Plak(
            {"Lune opposée au Soleil (orbe ", F1(orb), "°)\u00A0: les choses sont fugaces, l'issue incertaine"});
    case RadicaliteitCheckSoort::SaturnusHuis7:
        return "Saturne en maison 7\u00A0: l'astrologue peut se tromper (Lilly CA p121)";
    case RadicaliteitCheckSoort::SaturnusHuis9:
        return "Saturne en maison 9\u00A0: le jugement peut être troublé (maison 9 = maison de l'astrologie)";
    case RadicaliteitCheckSoort::AscDcZelfdeTeken:
        return "Ascendant et cuspide 7 dans le même signe\u00A0: l'astrologue et la partie adverse se "
               "confondent\u00A0; se "
               "demander s'il convient de juger (Lilly CA p121)";
    case RadicaliteitCheckSoort::Zelfvraag:
        return Plak({"Le consultant et le questionné sont la même planète (", naam,
                     ")\u00A0: question sur soi-même, aucune perfection directe possible"});
    case RadicaliteitCheckSoort::AscHeerserVerbrand:
        return Plak({"Le maître de l'Ascendant, ", naam, ", est combuste\u00A0: le consultant se sent dépassé"});
    // An unlisted check gives an empty message, not an enum name, so a caller should be ready for
    // a message without text.
    default:
        return {};
    }
}

// The weakening conditions stand in the same list as the dignities: exile, fall and peregrine are
// returned as plain names, without a hint that they count against the planet. The words for exile
// and fall agree with those in Detriment and Val.
std::string UurhoekOordeelStringsFr::WaardigheidNaam(EssentieleWaardigheidSoort soort) const
{
    switch (soort) {
    case EssentieleWaardigheidSoort::Domicilie:
        return "Domicile";
    case EssentieleWaardigheidSoort::Verhoging:
        return "Exaltation";
    case EssentieleWaardigheidSoort::Tripliciteit:
        return "Triplicité";
    case EssentieleWaardigheidSoort::Term:
        return "Terme";
    case EssentieleWaardigheidSoort::Gezicht:
        return "Face";
    case EssentieleWaardigheidSoort::Vernietiging:
        return "Exil";
    case EssentieleWaardigheidSoort::Val:
        return "Chute";
    case EssentieleWaardigheidSoort::Peregrien:
        return "Pérégrin";
    }
    return LidNaam(soort);
}

// The suffix "(acc.)" keeps these levels apart from the essential dignity when both labels appear
// in one line, as they do in SignificatorRegel.
std::string UurhoekOordeelStringsFr::AccidenteelNiveauNaam(AccidenteelNiveau niveau) const
{
    switch (niveau) {
    case AccidenteelNiveau::Sterk:
        return "Fort (acc.)";
    case AccidenteelNiveau::Bovengemiddeld:
        return "Au-dessus de la moyenne (acc.)";
    case AccidenteelNiveau::Gemiddeld:
        return "Moyen (acc.)";
    case AccidenteelNiveau::Neutraal:
        return "Neutre (acc.)";
    case AccidenteelNiveau::Verzwakt:
        return "Affaibli (acc.)";
    case AccidenteelNiveau::ErnstigVerzwakt:
        return "Fortement affaibli (acc.)";
    }
    return LidNaam(niveau);
}

// Where two lots share a subject, the tradition is added to the name: the lots of necessity are
// told apart by "Valens" and "Paulus Alexandrinus". Without that addition both would read "Part de
// nécessité". A lot that has no case gets its name from LidNaam.
std::string UurhoekOordeelStringsFr::LotNaam(ArabischLotSoort soort) const
{
    switch (soort) {
    case ArabischLotSoort::Kinderen:
        return "Part des enfants";
    case ArabischLotSoort::Ziekte:
        return "Part de maladie";
    case ArabischLotSoort::Huwelijk:
        return "Part de mariage";
    case ArabischLotSoort::Dood:
        return "Part de mort";
    case ArabischLotSoort::Reis:
        return "Part des voyages";
    case ArabischLotSoort::Carriere:
        return "Part de carrière";
    case ArabischLotSoort::Vrienden:
        return "Part des amis";
    case ArabischLotSoort::Geest:
        return "Part d'Esprit (Pars Spiritus)";
    case ArabischLotSoort::HuwelijkManDavuvi:
        return "Part du mariage de l'homme (Valens II.38)";
    case ArabischLotSoort::LiefdeAlBiruni:
        return "Part d'amour (Pars Amoris, al-Biruni)";
    case ArabischLotSoort::Geloof:
        return "Part de la foi (Pars Fidei)";
    case ArabischLotSoort::NoodzaakDavuvi:
        return "Part de nécessité (Valens)";
    case ArabischLotSoort::ErosPaulus:
        return "Part d'Éros (hellénistique, Paulus Alexandrinus)";
    case ArabischLotSoort::NoodzaakPaulus:
        return "Part de nécessité (hellénistique, Paulus Alexandrinus)";
    case ArabischLotSoort::Vijanden:
        return "Part des ennemis (Pars Inimicorum)";
    case ArabischLotSoort::Vader:
        return "Part du père";
    default:
        return LidNaam(soort);
    }
}

// Supplies the words from which a lot formula is written, and its punctuation as well, so that the
// spacing can follow the language.
std::string UurhoekOordeelStringsFr::LotFormuleWoord(LotFormuleWoordSoort soort) const
{
    switch (soort) {
    case LotFormuleWoordSoort::Nacht:
        return "nuit";
    case LotFormuleWoordSoort::Fortuin:
        return "Fortune";
    case LotFormuleWoordSoort::Geest:
        return "Esprit";
    case LotFormuleWoordSoort::Cusp:
        return "cuspide";
    case LotFormuleWoordSoort::Heer:
        return "maître";
    case LotFormuleWoordSoort::OnderDeStralen:
        return "Saturne sous les rayons";
    case LotFormuleWoordSoort::Bron:
        return "source";
    // The separators include the no-break space in front and an ordinary space behind, so the
    // parts of the formula are joined without adding spaces. AvecEspacesInsecables later finds the
    // no-break space already there and adds nothing.
    case LotFormuleWoordSoort::Puntkomma:
        return "\u00A0; ";
    case LotFormuleWoordSoort::Dubbelepunt:
        return "\u00A0: ";
    }
    return LidNaam(soort);
}

// Gives the source of a lot formula in French. The colon in the entry for the father has its
// no-break space already, so it can be used with or without AvecEspacesInsecables.
std::string UurhoekOordeelStringsFr::LotBronTekst(LotBron bron) const
{
    switch (bron) {
    case LotBron::BiruniHuizen:
        return "al-Biruni, Livre de l'instruction, sur les parts des maisons";
    case LotBron::BiruniPlaneten:
        return "al-Biruni, Livre de l'instruction, sur les sept parts des planètes";
    case LotBron::Bonatti:
        return "Bonatti, Liber Astronomiae, traité VIII";
    case LotBron::Firmicus:
        return "Firmicus Maternus, Mathesis VI.32";
    case LotBron::Paulus:
        return "Paulus Alexandrinus, Introduction, chap. 23";
    case LotBron::AbuMashar:
        return "Abu Ma'shar, Abrégé de l'introduction VI";
    case LotBron::DorotheusKinderen:
        return "Dorothée, Carmen Astrologicum II, sur les enfants";
    case LotBron::DorotheusVader:
        return "Dorothée, Carmen Astrologicum I, sur le père\u00A0: Jupiter à la place de Saturne quand Saturne est "
               "sous les rayons";
    case LotBron::LillyVijfdeHuis:
        return "Lilly, Christian Astrology, sur les parts de la maison V";
    case LotBron::ValensReizen:
        return "Valens, Anthologies, sur la part des voyages à l'étranger";
    case LotBron::ValensHuwelijkMan:
        return "Valens, Anthologies, sur la part du mariage des hommes";
    case LotBron::ValensNoodzaak:
        return "Valens, Anthologies, sur la part de Nécessité";
    case LotBron::HermesVolgensBiruni:
        return "Hermès, d'après al-Biruni, Livre de l'instruction, sur les parts des maisons";
    }
    // The fallback differs from the other lookups: a source without a French text gets its general
    // citation from LotBronCitaat, so the reader still sees a source and not the name of an enum
    // member.
    return std::string(LotBronCitaat(bron));
}

// Houses are numbered from 1 to 12 here, unlike the signs in TekenNaam, which start at 0. A number
// outside the range is no error: both 0 and 13 give "Autre".
std::string UurhoekOordeelStringsFr::HuisThema(int huis) const
{
    switch (huis) {
    case 1:
        return "Santé personnelle, corps, personne";
    case 2:
        return "Argent, biens, gains";
    case 3:
        return "Frères et sœurs, courts voyages, communication";
    case 4:
        return "Foyer, père, biens immobiliers";
    case 5:
        return "Enfants, aventures amoureuses, spéculation";
    case 6:
        return "Santé, travail, subordonnés";
    case 7:
        return "Partenaire, mariage, ennemis déclarés, contrats";
    case 8:
        return "Mort, héritage, argent d'autrui, transformations";
    case 9:
        return "Voyages lointains, études, religion, droit";
    case 10:
        return "Carrière, réputation, autorités, père (nuit)";
    case 11:
        return "Amis, espoirs, souhaits, alliés";
    case 12:
        return "Ennemis cachés, emprisonnement, autosabotage";
    default:
        return "Autre";
    }
}

// Starts in lower case because it is meant for the middle of a line, in a place where otherwise
// the name of a planet or point could stand.
std::string UurhoekOordeelStringsFr::HuisLabel(int huis) const
{
    return Plak({"pointe de la maison ", Heel(huis)});
}

// Words one step of a dispositor chain: the planet, its sign and the ruler to which the chain
// moves on, as in "Mars en Taureau → Vénus". DispositorStapEigenTeken replaces the arrow by a
// remark when the planet rules its own sign and the chain goes no further.
std::string UurhoekOordeelStringsFr::DispositorStapTekst(Tekst naam, Tekst teken, Tekst heerser) const
{
    return Plak({naam, " en ", teken, " → ", heerser});
}

std::string UurhoekOordeelStringsFr::DispositorStapEigenTeken(Tekst naam, Tekst teken) const
{
    return Plak({naam, " en ", teken, " (son propre signe)"});
}

// The distance to Mars comes first and the one to Saturn second, matching the order in the text.
// There is no full stop at the end, because OmsingelingRegel places one directly after it.
std::string UurhoekOordeelStringsFr::OmsingelingOmschrijving(Tekst naam, double afstandTotMars,
                                                             double afstandTotSaturnus) const
{
    return Plak({naam, " assiégé entre Mars (", F1(afstandTotMars), "°) et Saturne (", F1(afstandTotSaturnus), "°)"});
}

// Translates two star names whose French spelling is handled here and returns other names
// unchanged. The comparison is exact, so a different spelling or a lower-case initial of
// "Pleiaden" would pass through untranslated.
std::string UurhoekOordeelStringsFr::SterNaam(Tekst sterNaam) const
{
    if (sterNaam == "Pleiaden") return "Pléiades";
    if (sterNaam == "Betelgeuze") return "Bételgeuse";
    return std::string(sterNaam);
}

// Gives the full names of the four angles. The point of attention about fixed stars uses the
// abbreviation "FC" for the same angle that is written out here as "Fond du Ciel".
std::string UurhoekOordeelStringsFr::HoekNaam(HoekSoort hoek) const
{
    switch (hoek) {
    case HoekSoort::Ascendant:
        return "Ascendant";
    case HoekSoort::Midhemel:
        return "Milieu du Ciel";
    case HoekSoort::Descendant:
        return "Descendant";
    case HoekSoort::IC:
        return "Fond du Ciel";
    }
    return LidNaam(hoek);
}

} // namespace vdv
