/*
 * Draws the pages of a report on one PDF document, holding the current page, its canvas and the
 * text object that writes on them. Callers give positions as offsets from the top edge, and each
 * primitive turns them into PDF coordinates as it draws. The table primitives return the next free
 * offset and leave storing it in Top to the caller, while small lines and page changes move Top
 * themselves. A page change closes the old page before opening the next, so the last page is
 * closed only by RondAf, which has to come after all other drawing.
 */
#include "desktop/export/RapportPagina.h"

#include "core/format/Formatteer.h"
#include "pdf/fonts/Standard14Metrics.h"

namespace vdv {

RapportPagina::RapportPagina(pdf::PdfDocument& document, ISternwaldLogger& logger, const RapportTekst::Bronnen& bronnen,
                             std::shared_ptr<OntbrekendeTekens> ontbrekend)
    : document_(document)
{
    // The page comes first because the text object and the canvas are both built on it.
    pagina_ = document_.AddPage();
    tekst_ = std::make_unique<RapportTekst>(document_, *pagina_, logger, bronnen, std::move(ontbrekend));
    canvas_ = std::make_unique<pdf::PdfCanvas>(*pagina_);
}

void RapportPagina::VulRechthoek(double x, double y, double b, double h, PdfKleur kleur, double alpha)
{
    canvas_->SetFillRgb(kleur.R, kleur.G, kleur.B).SetFillAlpha(alpha).Rectangle(x, y, b, h).Fill();
}

void RapportPagina::TekenKlein(std::string_view tekst)
{
    tekst_->Teken(*canvas_, tekst, KleurSecundair, Links, Y(Top + 9), 8);
    Top += 12;
}

float RapportPagina::TekenTabelKop(const std::vector<TabelKolom>& kolommen, float top, bool metSubtitels)
{
    // The rectangle starts at its lower edge, since PDF y grows upwards: for top 50 it runs from y
    // 779 (842 - 63) up to 792.
    VulRechthoek(Links, Y(top + KopHoogte), Breedte, KopHoogte, KleurKop);
    float links = Links;
    for (const TabelKolom& k : kolommen) {
        if (!k.Titel.empty()) {
            const std::string titel = metSubtitels || k.Subtitel.empty() ? k.Titel : k.Titel + k.Subtitel;
            tekst_->Teken(*canvas_, titel, Wit, links + 3, Y(top + 9.5), 9, RapportTekst::Rol::Vet);
            if (metSubtitels && !k.Subtitel.empty()) {
                // The subtitle starts 1 point after the measured end of the title, so the size and
                // role here must match those the title was drawn with.
                const double b = tekst_->Meet(k.Titel, 9, RapportTekst::Rol::Vet);
                tekst_->Teken(*canvas_, k.Subtitel, PdfKleur::UitBytes(200, 203, 212), links + 3 + b + 1, Y(top + 9.5),
                              6);
            }
        }
        // A column without a title still takes its width, which keeps later titles above their
        // cells.
        links += k.Breedte;
    }
    return top + KopHoogte;
}

float RapportPagina::TekenTabelRij(const std::vector<std::string>& cellen, const std::vector<float>& breedtes,
                                   bool zebra, float top)
{
    // The band is painted before the cells, as later drawing covers earlier drawing.
    if (zebra) VulRechthoek(Links, Y(top + RijHoogte), Breedte, RijHoogte, KleurZebra);
    float links = Links;
    for (std::size_t i = 0; i < cellen.size(); ++i) {
        tekst_->Teken(*canvas_, cellen[i], std::nullopt, links, Y(top + 8.5), 9);
        if (i < breedtes.size()) links += breedtes[i];
    }
    return top + RijHoogte;
}

void RapportPagina::TekenVoettekst(int paginaNummer)
{
    const std::string tekst = "Sternwald  \u2022  " + std::to_string(paginaNummer);
    const double b = tekst_->Meet(tekst, 8);
    // 297.5 is the middle of 45 and 550; a text 60 wide starts at 267.5. The 20 is already a PDF y
    // and does not pass through Y.
    tekst_->Teken(*canvas_, tekst, KleurSecundair, 297.5 - b / 2, 20, 8);
}

void RapportPagina::NieuwePaginaSectie()
{
    // The footer needs the old canvas and the page count before AddPage: with two pages it prints
    // 2, and then the third is made.
    TekenVoettekst(AantalPaginas());
    canvas_->Finish();
    pagina_ = document_.AddPage();
    tekst_->RegistreerOp(*pagina_);
    canvas_ = std::make_unique<pdf::PdfCanvas>(*pagina_);
    Top = Bovenaan;
}

void RapportPagina::NieuwePagina(const std::vector<TabelKolom>& kolommen)
{
    NieuwePaginaSectie();
    Top = TekenTabelKop(kolommen, Bovenaan);
}

void RapportPagina::RondAf()
{
    // A second call returns here, so the last page gets one footer.
    if (afgerond_) return;
    afgerond_ = true;
    TekenVoettekst(AantalPaginas());
    canvas_->Finish();
}

void RapportPagina::TekenBedrijfsgegevens(const BedrijfsgegevensInstellingen& bedrijf)
{
    const std::vector<std::string> regels = bedrijf.FormatteerRegels();
    // The numeric value of the setting is the size in points: 10 puts baselines at 50, 62.5, 75.
    const float s = static_cast<float>(static_cast<std::int32_t>(bedrijf.PuntGrootte));
    float t = Bovenaan;
    for (const std::string& regel : regels) {
        const double b = tekst_->Meet(regel, s);
        tekst_->Teken(*canvas_, regel, KleurTekst, Rechts - b, Y(t), s);
        t += s + 2.5f;
    }
}

std::string RapportPagina::HerkomstMetaTekst(const PositieHerkomst& h, const IAppStrings& t, bool kort)
{
    const int n = h.AantalGemeten();
    if (n == 0 || h.IsVolledigUitBestanden()) return {};
    std::string uit;
    const auto voeg = [&uit](std::string_view zin) {
        if (!uit.empty()) uit += ' ';
        uit += zin;
    };
    // Unreadable files take precedence over the approximation sentence, so one of the two appears
    // at most. The sentence on failed positions is independent: with 3 approximated and 1 failed
    // out of 12, both appear, joined by a space.
    if (h.BestandenOnleesbaar)
        voeg(kort ? t.HerkomstEphemerideOnleesbaarRegel() : t.RekenwijzeEphemerideOnleesbaarMelding());
    else if (h.AantalUitBenadering > 0)
        voeg(FormatteerTekst(kort ? t.HerkomstAnalytischModelRegel() : t.RekenwijzeAnalytischModelMelding(),
                             h.AantalUitBenadering, n));
    if (h.AantalMislukt > 0)
        voeg(FormatteerTekst(kort ? t.HerkomstZonderPositieRegel() : t.RekenwijzeZonderPositieMelding(),
                             h.AantalMislukt, n));
    return uit;
}

float RapportPagina::TekenHerkomstRegels(const PositieHerkomst& herkomst, const IAppStrings& teksten, bool kort,
                                         float x, float top, float maximaleBreedte, float grootte, float regelHoogte,
                                         float beschikbaar)
{
    const std::string tekst = HerkomstMetaTekst(herkomst, teksten, kort);
    if (tekst.empty()) return 0;
    float gebruikt = 0;
    for (const std::string& regel : tekst_->AfbreekRegels(tekst, maximaleBreedte, grootte)) {
        // Tested before drawing: with 25 available and lines of 10, two lines are drawn and 20 is
        // returned; the remaining text is dropped.
        if (beschikbaar < gebruikt + regelHoogte) break;
        tekst_->Teken(*canvas_, regel, KleurSecundair, x, Y(top + gebruikt + grootte), grootte);
        gebruikt += regelHoogte;
    }
    return gebruikt;
}

} // namespace vdv
