/*
 * Decides whether a chart must be masked and then presents it as a row. The static functions do
 * the repository work and return plain Gegevens, from which the constructor makes the QObject
 * without further reading. The mask is fixed from then on, so a change in folder access needs
 * newly made rows, while a language switch needs only VerversTaal.
 */
#include "desktop/weergave/KaartRij.h"

#include "core/base/Fouten.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/KaartLabelLokalisatie.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "services/beveiliging/VrijgegevenKaart.h"

namespace vdv {

KaartRij::Gegevens KaartRij::Bepaal(const std::shared_ptr<Radix>& kaart,
                                    const std::shared_ptr<IRadixRepository>& radices,
                                    const std::shared_ptr<IPersonRepository>& personen,
                                    const MapToegankelijkheid* toegang, std::stop_token ct, BetrokkenenCache* cache)
{
    if (!kaart) throw ArgumentNullFout("kaart");
    if (toegang == nullptr) throw ArgumentNullFout("toegang");
    bool afgeschermd = false;
    // One inaccessible person is enough to mask the chart, so the search stops at the first. A
    // chart for which no persons are found stays unmasked.
    for (const auto& b : VrijgegevenKaart::BetrokkenPersonen(kaart, radices, personen, ct, cache)) {
        if (!toegang->IsToegankelijk(b.MapId)) {
            afgeschermd = true;
            break;
        }
    }
    return {kaart, afgeschermd};
}

std::vector<KaartRij::Gegevens> KaartRij::BepaalAlle(const std::vector<std::shared_ptr<Radix>>& kaarten,
                                                     const std::shared_ptr<IRadixRepository>& radices,
                                                     const std::shared_ptr<IPersonRepository>& personen,
                                                     const MapToegankelijkheid& toegang, std::stop_token ct)
{
    // The cache lives for this one call, so a later list reads the persons and charts again.
    BetrokkenenCache cache;
    std::vector<Gegevens> uit;
    uit.reserve(kaarten.size());
    for (const auto& k : kaarten) uit.push_back(Bepaal(k, radices, personen, &toegang, ct, &cache));
    return uit;
}

std::vector<KaartRij::Gegevens> KaartRij::VanPersoon(int persoonId, const std::shared_ptr<IRadixRepository>& radices,
                                                     const std::shared_ptr<IPersonRepository>& personen,
                                                     const MapToegankelijkheid& toegang, std::stop_token ct)
{
    auto lijst = radices->GetByPerson(persoonId, ct);
    // Bepaal throws on a null chart, so one empty entry would otherwise cost the whole list.
    std::erase(lijst, nullptr);
    return BepaalAlle(lijst, radices, personen, toegang, ct);
}

KaartRij::KaartRij(Gegevens gegevens, bool compact, QObject* ouder)
    : QObject(ouder), kaart_(std::move(gegevens.Kaart)), isAfgeschermd_(gegevens.IsAfgeschermd), compact_(compact)
{
    // The accessors dereference kaart_ unchecked and rely on this test.
    if (!kaart_) throw ArgumentNullFout("kaart");
}

QString KaartRij::Label() const
{
    // The stored label is translated only when unmasked; the masked branch never touches it, so it
    // cannot leak into the row.
    if (!isAfgeschermd_) return QTekst(KaartLabelLokalisatie::Vertaal(kaart_->Label));
    const auto& t = LocalizedViewModel::Teksten();
    return QTekst(compact_ ? t.KaartRijBeveiligdeKaart() : t.KaartRijVergrendeldePersoon());
}

QString KaartRij::Plaats() const
{
    // Unlike the label, the masked place has one text for both compact and full rows.
    if (isAfgeschermd_) return QTekst(LocalizedViewModel::Teksten().KaartRijBeveiligdMetPincode());
    return QTekst(PlaatsLabelLokalisatie::Vertaal(kaart_->Plaatsnaam, kaart_->Latitude, kaart_->Longitude));
}

QString KaartRij::typeNaam() const
{
    // The kind of chart is shown for masked rows too, and so also appears in typeEnPlaats.
    return QTekst(AstroTeksten::ChartTypeNaam(kaart_->Type));
}

QString KaartRij::typeEnPlaats() const
{
    return typeNaam() + QStringLiteral(" · ") + Plaats();
}

void KaartRij::VerversTaal()
{
    // Two signals cover four properties: typeNaam is bound to labelChanged and typeEnPlaats to
    // plaatsChanged.
    emit labelChanged();
    emit plaatsChanged();
}

} // namespace vdv
