/*
 * Turns the astrological enums into names and symbols, and numbers into ordinals. A name takes two
 * steps: a switch or table maps the enum value to a pointer to a member of AppTekstLeden, and
 * NaamOf calls that member on a text object, which decides the language. The overloads without a
 * text object use the current texts of LocalizationService at the moment of the call. Symbols do
 * not depend on the language, but PuntSymbool does depend on a shared flag that tells whether the
 * program's own font is loaded.
 */
#include "localization/astro/AstroTeksten.h"

#include "core/base/Enum.h"
#include "core/calculation/PuntGlyphTabel.h"
#include "localization/LocalizationService.h"

#include <atomic>

namespace vdv {
namespace {

using Lees = std::string_view (AppTekstLeden::*)() const;

// Shared by all threads and false until ZetEigenLettertypeGeladen sets it; until then PuntSymbool
// replaces the glyphs that need the program's own font.
std::atomic<bool> eigenLettertype{false};

// Asks the service anew on each call instead of keeping the reference, so a name requested after
// SetLanguage comes out in the new language.
const IAppStrings& Huidig()
{
    return LocalizationService::Instance().Strings();
}

// The shared last step of the name methods. A null member means that the value has no text, and
// NaamOfGetal then supplies one from the value itself; the template keeps the enum's type for that
// call. The parentheses around t.*lid are required, because a call binds tighter than .* does.
template <class E> std::string NaamOf(const IAppStrings& t, Lees lid, E waarde)
{
    return lid ? std::string((t.*lid)()) : NaamOfGetal(waarde);
}

// Links a point to its text member, not to a text, so one table serves all languages. There is no
// default case, which lets a compiler with switch warnings report an enumerator that is not
// handled; a value outside the cases reaches the nullptr at the end.
Lees PuntLid(AstroPoint p)
{
    switch (p) {
    case AstroPoint::Zon:
        return &AppTekstLeden::PuntZon;
    case AstroPoint::Maan:
        return &AppTekstLeden::PuntMaan;
    case AstroPoint::Mercurius:
        return &AppTekstLeden::PuntMercurius;
    case AstroPoint::Venus:
        return &AppTekstLeden::PuntVenus;
    case AstroPoint::Mars:
        return &AppTekstLeden::PuntMars;
    case AstroPoint::Jupiter:
        return &AppTekstLeden::PuntJupiter;
    case AstroPoint::Saturnus:
        return &AppTekstLeden::PuntSaturnus;
    case AstroPoint::Uranus:
        return &AppTekstLeden::PuntUranus;
    case AstroPoint::Neptunus:
        return &AppTekstLeden::PuntNeptunus;
    case AstroPoint::Pluto:
        return &AppTekstLeden::PuntPluto;
    case AstroPoint::Knoop:
        return &AppTekstLeden::PuntNoordknoop;
    case AstroPoint::NoordknoopWaar:
        return &AppTekstLeden::PuntNoordknoopWaar;
    case AstroPoint::Zuidknoop:
        return &AppTekstLeden::PuntZuidknoop;
    case AstroPoint::ZuidknoopWaar:
        return &AppTekstLeden::PuntZuidknoopWaar;
    case AstroPoint::Chiron:
        return &AppTekstLeden::PuntChiron;
    case AstroPoint::Pholus:
        return &AppTekstLeden::PuntPholus;
    case AstroPoint::Nessus:
        return &AppTekstLeden::PuntNessus;
    case AstroPoint::ZwarteMaanGemiddeld:
        return &AppTekstLeden::PuntZwarteMaan;
    case AstroPoint::ZwarteMaanWaar:
        return &AppTekstLeden::PuntZwarteMaanWaar;
    case AstroPoint::ZwarteMaanGecorrigeerd:
        return &AppTekstLeden::PuntZwarteMaanGecorrigeerd;
    case AstroPoint::Priapus:
        return &AppTekstLeden::PuntPriapus;
    case AstroPoint::WitteMaan:
        return &AppTekstLeden::PuntWitteMaan;
    case AstroPoint::Vertex:
        return &AppTekstLeden::PuntVertex;
    case AstroPoint::AntiVertex:
        return &AppTekstLeden::PuntAntiVertex;
    case AstroPoint::EastPoint:
        return &AppTekstLeden::PuntEastPoint;
    case AstroPoint::Ceres:
        return &AppTekstLeden::PuntCeres;
    case AstroPoint::Pallas:
        return &AppTekstLeden::PuntPallas;
    case AstroPoint::Juno:
        return &AppTekstLeden::PuntJuno;
    case AstroPoint::Vesta:
        return &AppTekstLeden::PuntVesta;
    case AstroPoint::Hygiea:
        return &AppTekstLeden::PuntHygiea;
    case AstroPoint::Eros:
        return &AppTekstLeden::PuntEros;
    case AstroPoint::Lilith:
        return &AppTekstLeden::PuntLilithAsteroide;
    case AstroPoint::Eris:
        return &AppTekstLeden::PuntEris;
    case AstroPoint::Haumea:
        return &AppTekstLeden::PuntHaumea;
    case AstroPoint::Makemake:
        return &AppTekstLeden::PuntMakemake;
    case AstroPoint::Ascendant:
        return &AppTekstLeden::PuntAscendant;
    case AstroPoint::Descendant:
        return &AppTekstLeden::PuntDescendant;
    case AstroPoint::Midhemel:
        return &AppTekstLeden::PuntMidhemel;
    case AstroPoint::ImumCoeli:
        return &AppTekstLeden::PuntImumCoeli;
    // From here on the names of enumerators and members often differ, so match them with care when
    // adding a lot: ParsSpiritus takes LotGeest, while NachtPars takes LotGeestes and
    // ParsSpiritusnacht takes LotGeestNacht.
    case AstroPoint::ParsFortunae:
        return &AppTekstLeden::LotGeluk;
    case AstroPoint::NachtPars:
        return &AppTekstLeden::LotGeestes;
    case AstroPoint::ParsSpiritus:
        return &AppTekstLeden::LotGeest;
    case AstroPoint::ParsHilaritas:
        return &AppTekstLeden::LotVreugde;
    case AstroPoint::ParsOccasio:
        return &AppTekstLeden::LotGelegenheid;
    case AstroPoint::LotLiefde:
        return &AppTekstLeden::LotLiefde;
    case AstroPoint::LotFamilie:
        return &AppTekstLeden::LotFamilie;
    case AstroPoint::LotCarriere:
        return &AppTekstLeden::LotCarriere;
    case AstroPoint::LotGezondheid:
        return &AppTekstLeden::LotGezondheid;
    case AstroPoint::LotSpiritualiteit:
        return &AppTekstLeden::LotSpiritualiteit;
    case AstroPoint::LotVriendschap:
        return &AppTekstLeden::LotVriendschap;
    case AstroPoint::ParsVirtutis:
        return &AppTekstLeden::LotDeugd;
    case AstroPoint::ParsSpiritusnacht:
        return &AppTekstLeden::LotGeestNacht;
    case AstroPoint::MidpointZonMaan:
        return &AppTekstLeden::HalfsomZonMaan;
    case AstroPoint::MidpointVenusMars:
        return &AppTekstLeden::HalfsomVenusMars;
    case AstroPoint::MidpointJupiterSaturnus:
        return &AppTekstLeden::HalfsomJupiterSaturnus;
    case AstroPoint::MidpointMercuriusVenus:
        return &AppTekstLeden::HalfsomMercuriusVenus;
    case AstroPoint::MidpointMaanChiron:
        return &AppTekstLeden::HalfsomMaanChiron;
    case AstroPoint::Caduceuspunt:
        return &AppTekstLeden::PuntCaduceus;
    }
    return nullptr;
}

// The glyph of each point in tables and texts; U+E101 to U+E10B only the program's own
// font draws.
std::string_view TabelGlyph(AstroPoint p)
{
    // The results are views of string literals, so they stay valid for the whole run. The
    // private-use code points in this table are the ones that IsEigenTeken recognises; a new one
    // needs no change there.
    switch (p) {
    case AstroPoint::Zon:
        return "\u2609";
    case AstroPoint::Maan:
        return "\u263D";
    case AstroPoint::Mercurius:
        return "\u263F";
    case AstroPoint::Venus:
        return "\u2640";
    case AstroPoint::Mars:
        return "\u2642";
    case AstroPoint::Jupiter:
        return "\u2643";
    case AstroPoint::Saturnus:
        return "\u2644";
    case AstroPoint::Uranus:
        return "\u2645";
    case AstroPoint::Neptunus:
        return "\u2646";
    case AstroPoint::Pluto:
        return "\u2647";
    // Both forms of the node share one glyph, so the symbol does not tell them apart;
    // PuntWeergaveNaam does, with its suffix for the Waar values. The same holds for the south
    // node below.
    case AstroPoint::Knoop:
    case AstroPoint::NoordknoopWaar:
        return "\u260A";
    case AstroPoint::Zuidknoop:
    case AstroPoint::ZuidknoopWaar:
        return "\u260B";
    case AstroPoint::Chiron:
        return "\u26B7";
    case AstroPoint::Pholus:
        return "\uE102";
    case AstroPoint::Nessus:
        return "\uE103";
    case AstroPoint::ZwarteMaanGemiddeld:
    case AstroPoint::ZwarteMaanWaar:
        return "\u26B8";
    case AstroPoint::ZwarteMaanGecorrigeerd:
        return "\uE104";
    case AstroPoint::Priapus:
        return "\uE101";
    case AstroPoint::WitteMaan:
        return "\uE105";
    case AstroPoint::Vertex:
        return "\uE106";
    case AstroPoint::AntiVertex:
        return "\uE107";
    case AstroPoint::EastPoint:
        return "EP";
    case AstroPoint::Ceres:
        return "\u26B3";
    case AstroPoint::Pallas:
        return "\u26B4";
    case AstroPoint::Juno:
        return "\u26B5";
    case AstroPoint::Vesta:
        return "\u26B6";
    case AstroPoint::Hygiea:
        return "\u2695";
    case AstroPoint::Eros:
        return "\u2764";
    case AstroPoint::Lilith:
        return "\uE10B";
    case AstroPoint::Eris:
        return "\u2BF0";
    case AstroPoint::Haumea:
        return "\uE109";
    case AstroPoint::Makemake:
        return "\uE10A";
    case AstroPoint::Ascendant:
        return "Asc";
    case AstroPoint::Descendant:
        return "Dsc";
    case AstroPoint::Midhemel:
        return "MC";
    case AstroPoint::ImumCoeli:
        return "IC";
    case AstroPoint::ParsFortunae:
        return "\u2295";
    case AstroPoint::NachtPars:
        return "\uE108";
    case AstroPoint::Caduceuspunt:
        return "\u2624";
    // Points without a glyph, among them LotLiefde and the midpoints, give an empty view, and
    // PuntSymbool then returns an empty string. Callers must be ready for that.
    default:
        return {};
    }
}

// Tells whether a glyph is a single private-use character, judged by its UTF-8 bytes: U+E101 is EE
// 84 81 and passes, U+2609 is E2 98 89 and does not. The size test comes first, so an empty view
// is never indexed; "Asc" also has three bytes but fails on the first. The casts matter where char
// is signed, since a negative value would never equal 0xEE. The test relies on string literals
// being encoded in UTF-8.
bool IsEigenTeken(std::string_view glyph)
{
    // U+E000..U+F8FF, the private-use area, is EE 80 80 .. EF A3 BF in UTF-8.
    return glyph.size() == 3 &&
           (static_cast<unsigned char>(glyph[0]) == 0xEE ||
            (static_cast<unsigned char>(glyph[0]) == 0xEF && static_cast<unsigned char>(glyph[1]) <= 0xA3));
}

// What the wheel draws for a point when the program's own font is missing.
std::string WielZonderEigenLettertype(AstroPoint p)
{
    // The wheel text of the glyph table comes first, provided the point has an entry and that text
    // is not empty. Otherwise the first two characters of NaamOfGetal's text serve; substr(0, 2)
    // also accepts a shorter text.
    if (const PuntGlyph* g = ZoekPuntGlyph(p); g && !g->Wiel.empty()) return std::string(g->Wiel);
    const std::string naam = NaamOfGetal(p);
    return naam.substr(0, 2);
}

// The full names of the signs. InTeken has a table of its own for the other set of sign texts, so
// the two must cover the same twelve signs.
Lees TekenLid(Zodiac z)
{
    switch (z) {
    case Zodiac::Ram:
        return &AppTekstLeden::TekenRam;
    case Zodiac::Stier:
        return &AppTekstLeden::TekenStier;
    case Zodiac::Tweelingen:
        return &AppTekstLeden::TekenTweelingen;
    case Zodiac::Kreeft:
        return &AppTekstLeden::TekenKreeft;
    case Zodiac::Leeuw:
        return &AppTekstLeden::TekenLeeuw;
    case Zodiac::Maagd:
        return &AppTekstLeden::TekenMaagd;
    case Zodiac::Weegschaal:
        return &AppTekstLeden::TekenWeegschaal;
    case Zodiac::Schorpioen:
        return &AppTekstLeden::TekenSchorpioen;
    case Zodiac::Boogschutter:
        return &AppTekstLeden::TekenBoogschutter;
    case Zodiac::Steenbok:
        return &AppTekstLeden::TekenSteenbok;
    case Zodiac::Waterman:
        return &AppTekstLeden::TekenWaterman;
    case Zodiac::Vissen:
        return &AppTekstLeden::TekenVissen;
    }
    return nullptr;
}

// Naam may be null, which NaamOf accepts; Glyph is filled in for each row, the fallback row
// included.
struct AspectRij {
    Lees Naam;
    std::string_view Glyph;
};

// Keeps name and glyph of an aspect in one row, so that AspectNaam and AspectSymbool cannot get
// out of step. Kwadrant, for example, gives the member AspectVierkant and the glyph U+25A1.
AspectRij AspectTabel(AspectType a)
{
    switch (a) {
    case AspectType::Conjunctie:
        return {&AppTekstLeden::AspectConjunctie, "\u260C"};
    case AspectType::Sextiel:
        return {&AppTekstLeden::AspectSextiel, "\u2736"};
    case AspectType::Kwadrant:
        return {&AppTekstLeden::AspectVierkant, "\u25A1"};
    case AspectType::Trigon:
        return {&AppTekstLeden::AspectDriehoek, "\u25B3"};
    case AspectType::Oppositie:
        return {&AppTekstLeden::AspectOppositie, "\u260D"};
    case AspectType::SemiSextiel:
        return {&AppTekstLeden::AspectSemiSextiel, "\u22BB"};
    case AspectType::SemiKwadrant:
        return {&AppTekstLeden::AspectHalfVierkant, "\u2220"};
    case AspectType::SesquiKwadrant:
        return {&AppTekstLeden::AspectAnderhalfVierkant, "\u26BC"};
    case AspectType::Quincunx:
        return {&AppTekstLeden::AspectInconjunctieNaam, "\u26BB"};
    case AspectType::Antiscion:
        return {&AppTekstLeden::AspectAntiscion, "\u2666"};
    case AspectType::ContraAntiscion:
        return {&AppTekstLeden::AspectContraAntiscion, "\u25C7"};
    case AspectType::Vigintiel:
        // From here on the aspects are shown by plain letters, which need no symbol font.
        return {&AppTekstLeden::AspectVigintiel, "V"};
    case AspectType::Deciel:
        return {&AppTekstLeden::AspectDeciel, "D"};
    case AspectType::Noviel:
        return {&AppTekstLeden::AspectNoviel, "N"};
    case AspectType::Septiel:
        return {&AppTekstLeden::AspectSeptiel, "S"};
    case AspectType::Quintiel:
        return {&AppTekstLeden::AspectKwintiel, "Q"};
    case AspectType::Tredeciel:
        return {&AppTekstLeden::AspectTredeciel, "T"};
    case AspectType::BiQuintiel:
        return {&AppTekstLeden::AspectBiKwintiel, "bQ"};
    }
    // An aspect outside the cases still gets a visible mark, the middle dot U+00B7, while its null
    // name sends AspectNaam to NaamOfGetal.
    return {nullptr, "\u00B7"};
}

// Serves both overloads of HuisSysteemNaam; a new house system needs a case here and a text member
// in AppTekstLeden.
Lees HuisSysteemLid(HouseSystem h)
{
    switch (h) {
    case HouseSystem::Placidus:
        return &AppTekstLeden::HuisSysteemPlacidus;
    case HouseSystem::Koch:
        return &AppTekstLeden::HuisSysteemKoch;
    case HouseSystem::WholeSign:
        return &AppTekstLeden::HuisSysteemWholeSign;
    case HouseSystem::Equal:
        return &AppTekstLeden::HuisSysteemEqualHouse;
    case HouseSystem::Campanus:
        return &AppTekstLeden::HuisSysteemCampanus;
    case HouseSystem::Regiomontanus:
        return &AppTekstLeden::HuisSysteemRegiomontanus;
    case HouseSystem::Porphyry:
        return &AppTekstLeden::HuisSysteemPorphyry;
    case HouseSystem::Alcabitius:
        return &AppTekstLeden::HuisSysteemAlcabitius;
    case HouseSystem::Morinus:
        return &AppTekstLeden::HuisSysteemMorinus;
    case HouseSystem::Meridian:
        return &AppTekstLeden::HuisSysteemMeridian;
    case HouseSystem::Azimuthal:
        return &AppTekstLeden::HuisSysteemAzimuthal;
    case HouseSystem::Polich_Page:
        return &AppTekstLeden::HuisSysteemPolichPage;
    case HouseSystem::Krusinski:
        return &AppTekstLeden::HuisSysteemKrusinski;
    case HouseSystem::Pullen_SD:
        return &AppTekstLeden::HuisSysteemPullenSD;
    case HouseSystem::Pullen_SR:
        return &AppTekstLeden::HuisSysteemPullenSR;
    case HouseSystem::Sripati:
        return &AppTekstLeden::HuisSysteemSripati;
    }
    return nullptr;
}

// Several members carry another word than the enumerator: ZonneReturn takes ChartTypeSolaar,
// MaanReturn takes ChartTypeLunaar and Horary takes ChartTypeUurhoek. Go by the pairs here when
// looking for the text of a chart type.
Lees ChartTypeLid(ChartType c)
{
    switch (c) {
    case ChartType::Geboortekaart:
        return &AppTekstLeden::ChartTypeGeboortekaart;
    case ChartType::Transit:
        return &AppTekstLeden::ChartTypeTransit;
    case ChartType::SecundaireProgressie:
        return &AppTekstLeden::ChartTypeSecundaireDirectie;
    case ChartType::SolaireArc:
        return &AppTekstLeden::ChartTypeZonneboog;
    case ChartType::ZonneReturn:
        return &AppTekstLeden::ChartTypeSolaar;
    case ChartType::MaanReturn:
        return &AppTekstLeden::ChartTypeLunaar;
    case ChartType::Synastrie:
        return &AppTekstLeden::ChartTypeSynastrie;
    case ChartType::Composiet:
        return &AppTekstLeden::ChartTypeComposiet;
    case ChartType::Horary:
        return &AppTekstLeden::ChartTypeUurhoek;
    case ChartType::Mundaan:
        return &AppTekstLeden::ChartTypeMundaan;
    case ChartType::Ingres:
        return &AppTekstLeden::ChartTypeIngres;
    case ChartType::PrimaireDirectie:
        return &AppTekstLeden::ChartTypePrimaireDirectie;
    case ChartType::Harmonisch:
        return &AppTekstLeden::ChartTypeHarmonisch;
    case ChartType::Combine:
        return &AppTekstLeden::ChartTypeCombine;
    case ChartType::TertiaireProgressie:
        return &AppTekstLeden::ChartTypeTertiaireDirectie;
    case ChartType::MinEenProgressie:
        return &AppTekstLeden::ChartTypeMinEenSysteemDirectie;
    case ChartType::PrenatalSyzygie:
        return &AppTekstLeden::ChartTypePrenataleSyzygie;
    case ChartType::PrenatalLunatie:
        return &AppTekstLeden::ChartTypePrenataleLunatie;
    case ChartType::PrenatalEclips:
        return &AppTekstLeden::ChartTypePrenataleEclips;
    }
    return nullptr;
}

// The division of the lunation in four. It has texts of its own, separate from the eight phases of
// LunatieLid, even where both have a new moon, a full moon and quarters.
Lees MaanKwartaalLid(MaanKwartaalFase f)
{
    switch (f) {
    case MaanKwartaalFase::NieuweMaan:
        return &AppTekstLeden::MaanKwartaalNieuweMaan;
    case MaanKwartaalFase::EersteKwartier:
        return &AppTekstLeden::MaanKwartaalEersteKwartier;
    case MaanKwartaalFase::VolleMaan:
        return &AppTekstLeden::MaanKwartaalVolleMaan;
    case MaanKwartaalFase::LaatstKwartier:
        return &AppTekstLeden::MaanKwartaalLaatsteKwartier;
    }
    return nullptr;
}

// The division in eight phases. Changing the text of a quarter here leaves the four-part division
// above as it was.
Lees LunatieLid(LunatiePhase f)
{
    switch (f) {
    case LunatiePhase::Nieuw:
        return &AppTekstLeden::LunatieNieuweMaan;
    case LunatiePhase::Wassend:
        return &AppTekstLeden::LunatieWassend;
    case LunatiePhase::EersteKwartier:
        return &AppTekstLeden::LunatieEersteKwartier;
    case LunatiePhase::Gibbeus:
        return &AppTekstLeden::LunatieGibbeus;
    case LunatiePhase::Vol:
        return &AppTekstLeden::LunatieVolleMaan;
    case LunatiePhase::Verdelend:
        return &AppTekstLeden::LunatieVerspreidend;
    case LunatiePhase::LaatsteKwartier:
        return &AppTekstLeden::LunatieLaatsteKwartier;
    case LunatiePhase::Balsamisch:
        return &AppTekstLeden::LunatieBalsamisch;
    }
    return nullptr;
}

} // namespace

std::string AstroTeksten::PuntNaam(AstroPoint punt, const IAppStrings& teksten)
{
    return NaamOf(teksten, PuntLid(punt), punt);
}

std::string AstroTeksten::PuntNaam(AstroPoint punt)
{
    return PuntNaam(punt, Huidig());
}

std::string AstroTeksten::PuntSymbool(AstroPoint punt)
{
    const std::string_view glyph = TabelGlyph(punt);
    // Both conditions are needed: ordinary glyphs are returned whatever the flag says, and
    // private-use ones only when the font is there to draw them. The flag is read on each call, so
    // a symbol fetched before the font was loaded has to be fetched again to change.
    if (IsEigenTeken(glyph) && !EigenLettertypeGeladen()) return WielZonderEigenLettertype(punt);
    return std::string(glyph);
}

void AstroTeksten::ZetEigenLettertypeGeladen(bool geladen) noexcept
{
    // The release store pairs with the acquire load in EigenLettertypeGeladen: a thread that sees
    // true also sees what the setting thread wrote before it.
    eigenLettertype.store(geladen, std::memory_order_release);
}

bool AstroTeksten::EigenLettertypeGeladen() noexcept
{
    return eigenLettertype.load(std::memory_order_acquire);
}

std::string AstroTeksten::PuntWeergaveNaam(AstroPoint punt)
{
    return PuntWeergaveNaam(punt, Huidig());
}

std::string AstroTeksten::PuntWeergaveNaam(AstroPoint punt, const IAppStrings& t)
{
    std::string naam = PuntNaam(punt, t);
    // Only the two nodes get the suffix, after a space. ZwarteMaanWaar keeps the bare name from
    // PuntNaam, and for the other points this method equals PuntNaam.
    if (punt == AstroPoint::NoordknoopWaar || punt == AstroPoint::ZuidknoopWaar) {
        naam.append(" ").append(t.AchtervoegselWaar());
    }
    return naam;
}

std::string AstroTeksten::TekenNaam(Zodiac teken, const IAppStrings& teksten)
{
    return NaamOf(teksten, TekenLid(teken), teken);
}

std::string AstroTeksten::TekenNaam(Zodiac teken)
{
    return TekenNaam(teken, Huidig());
}

std::string AstroTeksten::InTeken(Zodiac teken, const IAppStrings& teksten)
{
    // Indexed by the numeric value of the sign, so the order must stay that of Zodiac, from Ram at
    // 0 to Vissen at 11; index 3 is InTekenKreeft.
    static constexpr Lees leden[] = {
        &AppTekstLeden::InTekenRam,        &AppTekstLeden::InTekenStier,      &AppTekstLeden::InTekenTweelingen,
        &AppTekstLeden::InTekenKreeft,     &AppTekstLeden::InTekenLeeuw,      &AppTekstLeden::InTekenMaagd,
        &AppTekstLeden::InTekenWeegschaal, &AppTekstLeden::InTekenSchorpioen, &AppTekstLeden::InTekenBoogschutter,
        &AppTekstLeden::InTekenSteenbok,   &AppTekstLeden::InTekenWaterman,   &AppTekstLeden::InTekenVissen,
    };
    const int v = AlsGetal(teken);
    // The range is checked before the table is read. A value outside it passes a null member, so
    // NaamOf answers as it does for an unknown sign in TekenNaam.
    return NaamOf(teksten, v >= 0 && v <= 11 ? leden[v] : nullptr, teken);
}

std::string_view AstroTeksten::DubbelePunt(const IAppStrings& teksten)
{
    // French puts a space before the colon; the no-break space keeps the colon from starting a new
    // line. Both results include the space that follows.
    return teksten.TaalCode() == "fr" ? std::string_view("\u00A0: ") : std::string_view(": ");
}

std::string AstroTeksten::TekenSymbool(Zodiac teken)
{
    const int v = AlsGetal(teken);
    // Only the last byte varies. With v at most 11 it runs from 0x88 to 0x93, within the range of
    // a UTF-8 continuation byte, so there is no carry into the second byte: v = 4 gives E2 99 8C,
    // which is U+264C. The cast is needed because an int expression would narrow inside the
    // braces.
    if (v >= 0 && v <= 11) {
        // U+2648 + v in UTF-8: E2 99 88+v.
        return std::string{'\xE2', '\x99', static_cast<char>(0x88 + v)};
    }
    const std::string naam = NaamOfGetal(teken);
    return naam.substr(0, 1);
}

std::string AstroTeksten::AspectNaam(AspectType aspect, const IAppStrings& teksten)
{
    return NaamOf(teksten, AspectTabel(aspect).Naam, aspect);
}

std::string AstroTeksten::AspectNaam(AspectType aspect)
{
    return AspectNaam(aspect, Huidig());
}

std::string AstroTeksten::AspectSymbool(AspectType aspect)
{
    return std::string(AspectTabel(aspect).Glyph);
}

std::string AstroTeksten::HuisSysteemNaam(HouseSystem systeem)
{
    // Follows the current language; the overload with a text object below is for text in a fixed
    // one. Both use the same table and fallback.
    return NaamOf(Huidig(), HuisSysteemLid(systeem), systeem);
}

std::string AstroTeksten::ChartTypeNaam(ChartType type)
{
    return NaamOf(Huidig(), ChartTypeLid(type), type);
}

std::string AstroTeksten::HuisSysteemNaam(HouseSystem systeem, const IAppStrings& teksten)
{
    return NaamOf(teksten, HuisSysteemLid(systeem), systeem);
}

std::string AstroTeksten::ChartTypeNaam(ChartType type, const IAppStrings& teksten)
{
    return NaamOf(teksten, ChartTypeLid(type), type);
}

std::string AstroTeksten::MaanKwartaalFaseNaam(MaanKwartaalFase fase)
{
    // The two phase names exist only for the current language; unlike the other names they have no
    // overload that takes a text object.
    return NaamOf(Huidig(), MaanKwartaalLid(fase), fase);
}

std::string AstroTeksten::LunatieFaseNaam(LunatiePhase fase)
{
    return NaamOf(Huidig(), LunatieLid(fase), fase);
}

std::string_view AstroTeksten::EngelsAchtervoegsel(int n) noexcept
{
    const int honderd = n % 100;
    // The teens go first, because their last digit would mislead: 112 leaves 12 and gives "th",
    // while 22 falls through to the last digit and gives "nd", and 101 gives "st".
    if (honderd == 11 || honderd == 12 || honderd == 13) return "th";
    switch (n % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

std::string AstroTeksten::Rangtelwoord(int n, const IAppStrings* teksten)
{
    std::string tekst = std::to_string(n);
    // Without a text object the language is empty and the last branch applies. The number 3
    // becomes "3rd" in English, "3." in German and "3e" in Dutch, in French or without texts.
    const std::string_view taal = teksten ? teksten->TaalCode() : std::string_view();
    if (taal == "en") {
        tekst.append(EngelsAchtervoegsel(n));
    } else if (taal == "de") {
        tekst.push_back('.');
    } else {
        tekst.push_back('e');
    }
    return tekst;
}

std::string AstroTeksten::RangtelwoordVoluit(int n, const IAppStrings* teksten)
{
    // Must come before the reference below, since a null pointer may not be dereferenced;
    // Rangtelwoord does accept null.
    if (teksten == nullptr) return Rangtelwoord(n, teksten);
    const IAppStrings& t = *teksten;
    switch (n) {
    case 1:
        return std::string(t.RangtelwoordEerste());
    case 2:
        return std::string(t.RangtelwoordTweede());
    case 3:
        return std::string(t.RangtelwoordDerde());
    case 4:
        return std::string(t.RangtelwoordVierde());
    case 5:
        return std::string(t.RangtelwoordVijfde());
    case 6:
        return std::string(t.RangtelwoordZesde());
    case 7:
        return std::string(t.RangtelwoordZevende());
    case 8:
        return std::string(t.RangtelwoordAchtste());
    case 9:
        return std::string(t.RangtelwoordNegende());
    case 10:
        return std::string(t.RangtelwoordTiende());
    default:
        // Outside 1 to 10 there is no written word, so the numeric form stands in, in the same
        // language: 11 becomes "11th" in English and "11." in German.
        return Rangtelwoord(n, teksten);
    }
}

} // namespace vdv
