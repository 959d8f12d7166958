/*
 * Writes the technique sections of the chart report from rows that arrive already computed and
 * formatted as text. Schrijf picks the sections, and each section method first passes an estimate
 * of its height to BeginSectie, then draws headings and tables downwards from the page's Top. That
 * vertical position is the state the sections share, so the order of the calls is the order on
 * paper. Tables go through a TabelSchrijver; cells that may be too long are wrapped by
 * AfgebrokenRij, and loose lines of text go through EnkeleRij.
 */
#include "desktop/rapport/ParvekPdfSecties.h"

#include <algorithm>

namespace vdv {

namespace {

using P = RapportPagina;
using R = RapportSectieRijen;

// A heading that joins a section's title with the screen's name.
std::string Kop(std::string_view titel, const std::string& naam)
{
    // The title is copied into a string first because a string_view cannot be joined with +.
    // "Transits" and "Jan" give "Transits — Jan".
    return std::string(titel) + " \u2014 " + naam;
}

} // namespace

// The wheel callback is called in the composite section only, and only when heeftWiel is true; an
// empty std::function would throw when called, so a caller without a wheel passes false.
ParvekPdfSecties::ParvekPdfSecties(RapportOpbouw& opbouw, const IAppStrings& teksten, const PrintExportOpties& opties,
                                   bool heeftWiel, std::function<void(float)> wiel)
    : opbouw_(opbouw), t_(teksten), o_(opties), heeftWiel_(heeftWiel), wiel_(std::move(wiel))
{
}

// A section is written only when its option is on and its rows are present. A chosen section
// without rows is skipped without a heading, while one whose row list is present but empty still
// gets its headings. The order here is fixed and does not depend on the order in which options
// were chosen.
void ParvekPdfSecties::Schrijf(const RapportSectieRijen& r)
{
    if (o_.Composiet && r.Composiet) Composiet(*r.Composiet);
    if (o_.Progressies && r.Progressies) Progressies(*r.Progressies);
    if (o_.Transities && r.Transities) Transities(*r.Transities);
    if (o_.Levenslijn && r.Levenslijn) Levenslijn(*r.Levenslijn);
    if (o_.Heerschap && r.Heerschap) Heerschap(*r.Heerschap);
    if (o_.Digniteiten && r.Digniteiten) Digniteiten(*r.Digniteiten);
    if (o_.Tijdsheren && r.Tijdsheren) Tijdsheren(*r.Tijdsheren);
    if (o_.Halfsommen && r.Halfsommen) Halfsommen(*r.Halfsommen);
    if (o_.AspectPatronen && r.AspectPatronen) AspectPatronen(*r.AspectPatronen);
}

// Draws one row of a single cell outside any table. Room for the row is requested before Top is
// read, and Pag() is asked anew afterwards instead of being held, so the row lands on whatever
// page is current by then. The drawing call returns the Top for what follows.
void ParvekPdfSecties::EnkeleRij(const std::string& tekst, float breedte, bool zebra)
{
    opbouw_.RuimteVoor(P::RijHoogte);
    Pag().Top = Pag().TekenTabelRij({tekst}, {breedte}, zebra, Pag().Top);
}

// Prints one logical row as several table rows. Every cell is wrapped to its own column, the cell
// with the most lines sets the number of rows, and shorter cells are filled up with empty text. A
// one-line date beside a label of three lines gives three rows, with the date on the first only.
// All of them get the same zebra value, so they read as one entry.
void ParvekPdfSecties::AfgebrokenRij(TabelSchrijver& tabel, const std::vector<std::string>& cellen,
                                     const std::vector<float>& breedtes, bool zebra)
{
    std::vector<std::vector<std::string>> regels;
    // Starting at 1 keeps a row on the page even when no cell yields a line.
    std::size_t hoogte = 1;
    for (std::size_t i = 0; i < cellen.size(); ++i) {
        // A cell without a width of its own is wrapped at the full page width. The 4 points taken
        // off below keep the text clear of the next column, and 9 is the type size the widths in
        // Levenslijn are measured in.
        const float breedte = i < breedtes.size() ? breedtes[i] : P::Breedte;
        regels.push_back(Pag().Tekst().AfbreekRegels(cellen[i], breedte - 4, 9));
        hoogte = std::max(hoogte, regels.back().size());
    }
    for (std::size_t r = 0; r < hoogte; ++r) {
        std::vector<std::string> rij;
        for (const auto& cel : regels) rij.push_back(r < cel.size() ? cel[r] : std::string());
        tabel.Rij(rij, breedtes, zebra);
    }
}

void ParvekPdfSecties::Composiet(const R::ComposietSectie& s)
{
    // Height of an optional table: its rows plus 19 points, or nothing at all when it is empty,
    // since the table is then left out together with its column headings. Three aspects count as 3
    // * RijHoogte + 19.
    const auto lijst = [](std::size_t n) { return n == 0 ? 0.0f : static_cast<float>(n) * P::RijHoogte + 19; };
    // The 520 points cover the largest wheel drawn below, 505, with 15 to spare.
    opbouw_.BeginSectie((heeftWiel_ ? 520.0f : 0.0f) + RapportOpbouw::Tabel(s.Posities.size()) +
                        lijst(s.Aspecten.size()) + lijst(s.Huizen.size()));
    // The wheel of the composite itself, also when the report's own wheel is switched off.
    if (heeftWiel_) wiel_(static_cast<float>(std::min(o_.WielGroottePt, 505)));
    // The title comes after the wheel, so it stands beneath the picture and directly above the
    // data.
    opbouw_.H2(s.Titel);
    // Only a Davison chart has a date and place of its own to show; without a date text the whole
    // line is dropped, the place included.
    if (s.IsDavison && !s.DavisonDatumTijd.empty()) {
        Pag().TekenKlein(std::string(t_.LabelDatumTijd()) + " " + s.DavisonDatumTijd + "  \u2022  " +
                         std::string(t_.LabelLocatie()) + " " + s.DavisonLocatie);
        Pag().Top += 4;
    }
    {
        TabelSchrijver tabel(Pag(), {{t_.KolR(), "", 30}, {t_.KolPunt(), "", 130}, {t_.KolLengte(), "", 130}});
        for (const R::PositieRegel& p : s.Posities) tabel.Rij({p.Motion, p.PuntNaam, p.LengteTekst});
    }
    Pag().Top += 6;
    if (!s.Huizen.empty()) {
        TabelSchrijver tabel(Pag(), {{t_.KolHuis(), "", 130}, {t_.KolPositie(), "", 150}});
        for (const R::HuisRegel& h : s.Huizen) tabel.Rij({h.Label, h.Position});
        Pag().Top += 6;
    }
    if (!s.Aspecten.empty()) {
        TabelSchrijver tabel(
            Pag(),
            {{t_.KolPuntA(), "", 140}, {t_.KolAspect(), "", 120}, {t_.KolPuntB(), "", 140}, {t_.KolOrb(), "", 60}});
        for (const R::AspectRegel& a : s.Aspecten) tabel.Rij({a.PuntA, a.Type, a.PuntB, a.Orb});
        Pag().Top += 6;
    }
}

void ParvekPdfSecties::Progressies(const R::ProgressiesSectie& s)
{
    // The aspect table counts towards the height only when it will be drawn, matching the early
    // return below.
    opbouw_.BeginSectie(RapportOpbouw::Tabel(s.Posities.size()) +
                        (s.Aspecten.empty() ? 0.0f : static_cast<float>(s.Aspecten.size()) * P::RijHoogte + 19));
    opbouw_.H2(Kop(t_.MenuProgressies(), s.Naam));
    {
        // "Radix" heads the natal column in every language.
        TabelSchrijver tabel(
            Pag(), {{t_.KolPunt(), "", 140}, {t_.KolGeprogresseerd(), "", 130}, {"Radix", "", 130}, {"", "", 105}});
        for (const R::ProgressieRegel& p : s.Posities) tabel.Rij({p.PuntNaam, p.LengteTekst, p.RadixLengte});
    }
    if (s.Aspecten.empty()) return;
    Pag().Top += 6;
    TabelSchrijver tabel(
        Pag(), {{t_.KolPuntA(), "", 140}, {t_.KolAspect(), "", 130}, {t_.KolPuntB(), "", 130}, {t_.KolOrb(), "", 105}});
    for (const R::AspectRegel& a : s.Aspecten) tabel.Rij({a.PuntA, a.Type, a.PuntB, a.Orb});
}

void ParvekPdfSecties::Transities(const R::TransitiesSectie& s)
{
    opbouw_.BeginSectie(RapportOpbouw::Tabel(s.Rijen.size()));
    opbouw_.H2(Kop(t_.MenuTransits(), s.Naam));
    TabelSchrijver tabel(Pag(), {{t_.KolDatum(), "", 120},
                                 {t_.KolTransitPlaneet(), "", 110},
                                 {t_.KolAspect(), "", 90},
                                 {t_.KolRadixPunt(), "", 110},
                                 {"", "", 75}});
    for (const R::TransitRegel& r : s.Rijen) tabel.Rij({r.DatumTijd, r.TransietLabel, r.AspectLabel, r.RadixLabel});
}

void ParvekPdfSecties::Levenslijn(const R::LevenslijnSectie& s)
{
    // The legend is wrapped before the section begins because its number of lines is part of the
    // height estimate, at 12 points a line. Only remarks that apply to the rows at hand are
    // included; with none the legend takes no space.
    std::vector<std::string> legenda;
    const auto voegToe = [&](bool aan, std::string_view tekst) {
        if (!aan) return;
        for (std::string& regel : Pag().Tekst().AfbreekRegels(tekst, 505, 8)) legenda.push_back(std::move(regel));
    };
    voegToe(s.HeeftGeschatteRijen, t_.LevenslijnLegendaGeschat());
    voegToe(s.HeeftMeerdereDoorgangenRijen, t_.LevenslijnLegendaMeerdereDoorgangen());
    voegToe(s.HeeftOngeteldeTypen, t_.LevenslijnLegendaBeperkteDekking());

    opbouw_.BeginSectie(RapportOpbouw::Tabel(s.Rijen.size()) + static_cast<float>(legenda.size()) * 12);
    opbouw_.H2(Kop(t_.LevenslijnTitel(), s.Naam));
    for (const std::string& regel : legenda) {
        // Checked for each line, so a long legend continues on a new page instead of running past
        // the bottom edge.
        if (Pag().Top + 12 > P::Onder) Pag().NieuwePaginaSectie();
        Pag().TekenKlein(regel);
    }
    if (!legenda.empty()) Pag().Top += 4;

    // The date and the age print whole, as wide as their longest text; so do the type and the
    // theme (up to 150 points) while the label keeps 100 of the 505. Where it would not, the
    // type and the theme share what the label leaves: each its own width where that fits, the
    // rest split evenly. The label takes what remains. The type, theme and label wrap onto rows
    // of their own under them, on the same band, so no text runs into the next column or off
    // the page.
    RapportTekst& tekst = Pag().Tekst();
    // Width of a column that fits its bold heading and its longest cell. The 8 extra points exceed
    // the 4 that AfgebrokenRij takes off before wrapping, so a column that keeps this width does
    // not wrap its own text.
    const auto breedste = [&](std::string_view kop, auto veld) {
        double b = tekst.Meet(kop, 9, RapportTekst::Rol::Vet);
        for (const R::LevenslijnRegel& r : s.Rijen) b = std::max(b, tekst.Meet(veld(r), 9));
        return static_cast<float>(b) + 8;
    };
    const float datum = breedste(t_.KolDatum(), [](const R::LevenslijnRegel& r) { return r.Datum; });
    const float leeftijd = breedste(t_.KolLeeftijd(), [](const R::LevenslijnRegel& r) { return r.LeeftijdStr; });
    float type = breedste(t_.KolType(), [](const R::LevenslijnRegel& r) { return r.Type; });
    float thema = std::min(150.0f, breedste(t_.KolThema(), [](const R::LevenslijnRegel& r) { return r.Thema; }));
    // What is left for type and theme once the label has its 100 points. The lower bound of zero
    // keeps very wide dates and ages from producing negative widths.
    const float voorTypeEnThema = std::max(0.0f, P::Breedte - datum - leeftijd - 100);
    if (type + thema > voorTypeEnThema) {
        // References, so the assignments below change type and thema themselves. On a width of 505
        // with a date of 90 and an age of 45, 270 points remain. Type 180 and theme 120 need 300:
        // the theme keeps 120, the type drops to 150 and the label gets exactly 100. With type 200
        // and theme 150 both exceed half, and each becomes 135.
        float& smalste = type < thema ? type : thema;
        float& ruimste = type < thema ? thema : type;
        smalste = std::min(smalste, voorTypeEnThema / 2);
        ruimste = voorTypeEnThema - smalste;
    }
    const float label = P::Breedte - datum - leeftijd - type - thema;
    // Must hold the same widths in the same order as the columns below: the text is wrapped on
    // these values and would otherwise not fit the columns.
    const std::vector<float> breedtes{datum, leeftijd, type, thema, label};
    TabelSchrijver tabel(Pag(), {{t_.KolDatum(), "", datum},
                                 {t_.KolLeeftijd(), "", leeftijd},
                                 {t_.KolType(), "", type},
                                 {t_.KolThema(), "", thema},
                                 {t_.KolLabel(), "", label}});
    // The shading changes per entry and not per printed line, so the wrapped lines of one entry
    // keep one band.
    bool zebra = false;
    for (const R::LevenslijnRegel& r : s.Rijen) {
        AfgebrokenRij(tabel, {r.Datum, r.LeeftijdStr, r.Type, r.Thema, r.Label}, breedtes, zebra);
        zebra = !zebra;
    }
}

void ParvekPdfSecties::Heerschap(const R::HeerschapSectie& s)
{
    opbouw_.BeginSectie(RapportOpbouw::Tabel(s.HuisHeersers.size() + 4));
    opbouw_.H2(Kop(t_.MenuHeerschap(), s.Naam));
    opbouw_.H2(t_.HeersersHuisheersers());
    // One zebra order runs from the house rulers through the titles of the mutual
    // receptions into the partial ones; the component lines of a mutual reception are
    // never shaded and do not move it.
    int zebra = 0;
    {
        TabelSchrijver tabel(Pag(), {{t_.KolHuis(), "", 40},
                                     {t_.KolTeken(), "", 70},
                                     {t_.HeersersKlassiek(), "", 120},
                                     {t_.KolPositie(), "", 160},
                                     {t_.KolInHuis(), "", 60},
                                     {t_.HeersersAlmuten(), "", 100}});
        // The band comes from the shared counter, hence the explicit widths and flag. The first
        // row has 0 and is plain, the second has 1 and is shaded. After twelve rulers the first
        // mutual reception gets 12 and is plain again.
        for (const R::HuisHeerserRegel& h : s.HuisHeersers) {
            tabel.Rij({h.Huis, h.Teken, h.KlassiekNaam, h.KlassiekPos, h.Vijfde, h.AlmutenNaam},
                      {40, 70, 120, 160, 60, 100}, zebra++ % 2 == 1);
        }
    }
    if (!s.Wederzijds.empty()) {
        opbouw_.H2(t_.HeerschapWederzijdseRecepties());
        TabelSchrijver regels = TabelSchrijver::ZonderKop(Pag());
        for (const R::ReceptieRegel& r : s.Wederzijds) {
            regels.Rij({r.PaarLabel, r.TypeLabel}, {200, 100}, zebra++ % 2 == 1);
            // The empty first cell of 20 points indents the components under their pair, and the
            // remaining 485 fill the line to 505.
            for (const std::string& component : r.ComponentRegels)
                AfgebrokenRij(regels, {"", component}, {20, 485}, false);
        }
    }
    if (!s.Eenzijdig.empty()) {
        opbouw_.H2(t_.HeerschapEenzijdigeRecepties());
        TabelSchrijver regels = TabelSchrijver::ZonderKop(Pag());
        // Here only the component lines are printed, without pair or type label, and each
        // component takes its own step in the zebra order. A component that wraps still counts
        // once.
        for (const R::ReceptieRegel& r : s.Eenzijdig)
            for (const std::string& component : r.ComponentRegels)
                AfgebrokenRij(regels, {component}, {505}, zebra++ % 2 == 1);
    }
}

void ParvekPdfSecties::Digniteiten(const R::DigniteitenSectie& s)
{
    opbouw_.BeginSectie(RapportOpbouw::Tabel(s.HuisHeersers.size() + 4));
    opbouw_.H2(Kop(t_.MenuDigniteiten(), s.Naam));
    opbouw_.H2(t_.HeersersHuisheersers());
    {
        TabelSchrijver tabel(Pag(), {{t_.KolHuis(), "", 40},
                                     {t_.KolTeken(), "", 70},
                                     {t_.HeersersKlassiek(), "", 110},
                                     {t_.KolPositie(), "", 150},
                                     {t_.DigniteitenEssentieelScore(), "", 60},
                                     {t_.HeersersAlmuten(), "", 80}});
        // The fifth column prints Vijfde under the essential score heading, whereas Heerschap
        // prints the same field under the house heading. Its meaning therefore depends on the
        // section the rows were filled for, and the two row lists are not interchangeable.
        for (const R::HuisHeerserRegel& h : s.HuisHeersers)
            tabel.Rij({h.Huis, h.Teken, h.KlassiekNaam, h.KlassiekPos, h.Vijfde, h.AlmutenNaam});
    }
    if (!s.AlmutenFiguris.empty()) {
        opbouw_.H2(t_.DigniteitenTabAlmutenFiguris());
        TabelSchrijver tabel(Pag(), {{t_.KolPlaneet(), "", 200}, {t_.DigniteitenAlmutenScore(), "", 80}});
        for (const R::ScoreRegel& a : s.AlmutenFiguris) tabel.Rij({a.Planeet, a.Score});
    }
    opbouw_.H2(t_.DigniteitenTabLordOfGeniture());
    // 280 is the width of the score table above, 200 + 80, so the row ends level with it.
    EnkeleRij(s.LordOfGeniture, 280);
}

void ParvekPdfSecties::Tijdsheren(const R::TijdsherenSectie& s)
{
    // The estimate is a fixed 14 rows and does not follow the length of the lists; the single rows
    // further down request their own space.
    opbouw_.BeginSectie(RapportOpbouw::Tabel(14));
    opbouw_.H2(Kop(t_.MenuTijdsheren(), s.Naam));
    opbouw_.H2(t_.TijdsherenTabSekte());
    {
        TabelSchrijver tabel(
            Pag(),
            {{t_.KolPlaneet(), "", 160}, {t_.AccidenteelKolSect(), "", 50}, {t_.AccidenteelKolHayyiz(), "", 50}});
        for (const R::SekteRegel& r : s.Sekte) tabel.Rij({r.Planeet, r.Status, r.Hayyiz});
    }
    opbouw_.H2(t_.TijdsherenSectie_Profecties());
    // Age, house and ruler share one row: "34", "11" and "Mars" print after the label as "34 — 11:
    // Mars".
    EnkeleRij(std::string(t_.TijdsherenLeeftijdsjaar()) + ": " + s.ProfectieLeeftijdsjaar + " \u2014 " +
                  s.ProfectieHuisJaar + ": " + s.ProfectieJaarHeerser,
              450);
    opbouw_.H2(t_.TijdsherenSectie_Tripliciteit());
    EnkeleRij(s.TriplPrimair + " / " + s.TriplSecundair + " / " + s.TriplPart + " \u2014 " + s.TriplActief, 450);
    opbouw_.H2(t_.TijdsherenSectie_ZR());
    // The three levels stay together.
    opbouw_.RuimteVoor(3 * P::RijHoogte);
    EnkeleRij("L1: " + s.ZrL1, 450);
    EnkeleRij("L2: " + s.ZrL2, 450, true);
    EnkeleRij("L3: " + s.ZrL3, 450);
    // The list needs both the flag and at least one row, so no heading appears above an empty
    // table.
    if (s.ToonAgesOfMan && !s.AgesOfMan.empty()) {
        opbouw_.H2(t_.TijdsherenSectie_AgesOfMan());
        TabelSchrijver tabel(
            Pag(),
            {{t_.TijdsherenKolPeriode(), "", 160}, {t_.KolPlaneet(), "", 100}, {t_.TijdsherenKolJaren(), "", 80}});
        for (const R::LeeftijdRegel& r : s.AgesOfMan) tabel.Rij({r.Naam, r.Planeet, r.Jaren});
    }
}

void ParvekPdfSecties::Halfsommen(const R::HalfsommenSectie& s)
{
    // The rows are const and belong to the caller, so a copy is sorted. The order follows Positie
    // and not the printed LengteTekst, and the stable sort leaves midpoints with equal positions
    // in the order they came in.
    std::vector<R::HalfsomRegel> rijen = s.Rijen;
    std::stable_sort(rijen.begin(), rijen.end(),
                     [](const R::HalfsomRegel& a, const R::HalfsomRegel& b) { return a.Positie < b.Positie; });
    opbouw_.BeginSectie(RapportOpbouw::Tabel(rijen.size()));
    opbouw_.H2(Kop(t_.HeaderHalfsommen(), s.Naam));
    TabelSchrijver tabel(
        Pag(), {{t_.KolPuntA(), "", 140}, {t_.KolPuntB(), "", 140}, {t_.KolPositie(), "", 130}, {"", "", 95}});
    for (const R::HalfsomRegel& r : rijen)
        tabel.Rij({r.SymboolA + "  " + r.NaamA, r.SymboolB + "  " + r.NaamB, r.LengteTekst, r.TekenSymbool});
}

void ParvekPdfSecties::AspectPatronen(const R::AspectPatronenSectie& s)
{
    opbouw_.BeginSectie(RapportOpbouw::Tabel(s.Rijen.size()));
    opbouw_.H2(Kop(t_.MenuAspectpatronen(), s.Naam));
    TabelSchrijver tabel(Pag(), {{t_.LabelPatroonNaam(), "", 170}, {t_.LabelBetrokkenPunten(), "", 335}});
    bool zebra = false;
    for (const R::PatroonRegel& r : s.Rijen) {
        // These widths repeat those of the table's columns, 170 + 335 = 505, and have to change
        // together with them. Long lists of points wrap within the second column.
        AfgebrokenRij(tabel, {r.Naam, r.PuntenTekst}, {170, 335}, zebra);
        zebra = !zebra;
    }
}

} // namespace vdv
