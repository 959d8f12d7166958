#include "desktop/export/RapportOpbouw.h"

#include "core/utilities/TekstOpmaak.h"

namespace vdv {

using P = RapportPagina;

void RapportOpbouw::BeginSectie(float hoogte)
{
    if (!eersteSectie_) {
        eersteSectie_ = true;
        return;
    }
    const float ruimte = P::Onder - p_.Top;
    for (const float gat : {16.0f, 12.0f, 8.0f}) {
        if (hoogte + gat <= ruimte) {
            p_.Top += gat;
            return;
        }
    }
    p_.NieuwePaginaSectie();
}

void RapportOpbouw::H2(std::string_view tekst)
{
    // A heading never stands alone at the foot of a page: what follows it (a table's header
    // and first row, or lines as tall) comes on the same page.
    RuimteVoor(22 + P::KopHoogte + P::RijHoogte);
    p_.Top += 4;
    const PdfKleur k = P::KleurKop;
    pdf::PdfCanvas& c = p_.Canvas();
    c.SetStrokeRgb(k.R, k.G, k.B).SetStrokeAlpha(1).SetLineWidth(1.5);
    c.MoveTo(P::Links, P::Y(p_.Top + 13)).LineTo(P::Rechts, P::Y(p_.Top + 13)).Stroke();
    p_.Tekst().Teken(c, TekstOpmaak::SchoonRegel(tekst, 120), std::nullopt, P::Links, P::Y(p_.Top + 11), 11,
                     RapportTekst::Rol::Vet);
    p_.Top += 18;
}

void RapportOpbouw::RuimteVoor(float hoogte)
{
    if (p_.Top + hoogte > P::Onder) p_.NieuwePaginaSectie();
}

TabelSchrijver::TabelSchrijver(RapportPagina& p, std::vector<TabelKolom> kolommen, bool metSubtitels,
                               std::function<void(float)> naKop)
    : p_(p), kolommen_(std::move(kolommen)), naKop_(std::move(naKop))
{
    for (const TabelKolom& k : kolommen_) breedtes_.push_back(k.Breedte);
    // A header with no room under it for a row starts on the next page, with its rows.
    if (p_.Top + P::KopHoogte + P::RijHoogte > P::Onder) p_.NieuwePaginaSectie();
    const float top = p_.Top;
    p_.Top = p_.TekenTabelKop(kolommen_, top, metSubtitels);
    if (naKop_) naKop_(top);
}

void TabelSchrijver::PaginaCheck()
{
    if (p_.Top + P::RijHoogte <= P::Onder) return;
    p_.NieuwePagina(kolommen_);
    if (naKop_) naKop_(P::Bovenaan);
}

float TabelSchrijver::Rij(const std::vector<std::string>& cellen)
{
    return Rij(cellen, breedtes_, rij_++ % 2 == 1);
}

float TabelSchrijver::Rij(const std::vector<std::string>& cellen, const std::vector<float>& breedtes, bool zebra)
{
    PaginaCheck();
    const float top = p_.Top;
    p_.Top = p_.TekenTabelRij(cellen, breedtes, zebra, top);
    return top;
}

float TabelSchrijver::X(std::size_t kolom) const
{
    float x = P::Links;
    for (std::size_t i = 0; i < kolom && i < breedtes_.size(); ++i) x += breedtes_[i];
    return x;
}

} // namespace vdv
