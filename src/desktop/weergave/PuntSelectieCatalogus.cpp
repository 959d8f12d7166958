/*
 * Builds the check boxes from one static table of key and point pairs: Bouw goes through the seven
 * titles and picks for each the table rows that carry the same key. Title and points are joined by
 * that key text alone, so a new group needs its key in both lists. After building, a tick travels
 * from SetGeselecteerd through geselecteerdChanged to the callback.
 */
#include "desktop/weergave/PuntSelectieCatalogus.h"

#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"

#include <array>
#include <string>

namespace vdv {

void PuntKeuze::SetGeselecteerd(bool ja)
{
    if (geselecteerd_ == ja) return;
    geselecteerd_ = ja;
    emit geselecteerdChanged();
}

QVariantList PuntGroep::PuntenVoorQml() const
{
    QVariantList uit;
    uit.reserve(static_cast<qsizetype>(punten_.size()));
    // Each choice goes out as a plain QObject pointer; QML finds its label and tick through the
    // meta-object.
    for (PuntKeuze* p : punten_) uit.push_back(QVariant::fromValue<QObject*>(p));
    return uit;
}

void PuntGroep::VoegToe(PuntKeuze* keuze)
{
    // The group becomes the Qt parent and deletes its choices with itself, so the raw pointers in
    // punten_ last as long as the group.
    keuze->setParent(this);
    punten_.push_back(keuze);
}

const std::vector<std::pair<std::string_view, AstroPoint>>& PuntSelectieCatalogus::AllePunten()
{
    using A = AstroPoint;
    static const std::vector<std::pair<std::string_view, AstroPoint>> punten = {
        {"planeten", A::Zon},
        {"planeten", A::Maan},
        {"planeten", A::Mercurius},
        {"planeten", A::Venus},
        {"planeten", A::Mars},
        {"planeten", A::Jupiter},
        {"planeten", A::Saturnus},
        {"planeten", A::Uranus},
        {"planeten", A::Neptunus},
        {"planeten", A::Pluto},
        {"maansknopen", A::Knoop},
        {"maansknopen", A::NoordknoopWaar},
        {"centauren", A::Chiron},
        {"centauren", A::Pholus},
        {"centauren", A::Nessus},
        {"maanapsiden", A::ZwarteMaanGemiddeld},
        {"maanapsiden", A::ZwarteMaanWaar},
        {"maanapsiden", A::ZwarteMaanGecorrigeerd},
        // The White Moon before Priapus, although its number is the higher one.
        {"maanapsiden", A::WitteMaan},
        {"maanapsiden", A::Priapus},
        {"asteroiden", A::Ceres},
        {"asteroiden", A::Pallas},
        {"asteroiden", A::Juno},
        {"asteroiden", A::Vesta},
        {"asteroiden", A::Hygiea},
        {"asteroiden", A::Eros},
        {"asteroiden", A::Lilith},
        {"plutoiden", A::Eris},
        {"plutoiden", A::Haumea},
        {"plutoiden", A::Makemake},
        {"fictieve", A::Caduceuspunt},
    };
    return punten;
}

std::vector<std::unique_ptr<PuntGroep>>
PuntSelectieCatalogus::Bouw(const IAppStrings& t, const std::set<AstroPoint>& gekozen, std::function<void()> gewijzigd)
{
    const std::array<std::pair<std::string_view, std::string_view>, 7> titels = {{
        {"planeten", t.PuntSelectieGroepGrotePlaneten()},
        {"maansknopen", t.PuntSelectieGroepMaansknopen()},
        {"centauren", t.PuntSelectieGroepCentauren()},
        {"maanapsiden", t.PuntSelectieGroepMaanapsiden()},
        {"asteroiden", t.PuntSelectieGroepAsteroiden()},
        {"plutoiden", t.PuntSelectieGroepPlutoiden()},
        {"fictieve", t.HeaderBerekendePunten()},
    }};
    std::vector<std::unique_ptr<PuntGroep>> groepen;
    for (const auto& [sleutel, titel] : titels) {
        auto groep = std::make_unique<PuntGroep>(QTekst(titel));
        for (const auto& [sleutelVanPunt, punt] : AllePunten()) {
            // Rows keep their table order within a group; the order of the groups comes from
            // `titels`.
            if (sleutelVanPunt != sleutel) continue;
            // The true node apart from the mean one: "Noordknoop" and "Noordknoop (waar)".
            auto* keuze = new PuntKeuze(punt, QTekst(AstroTeksten::PuntWeergaveNaam(punt, t)));
            // Ticked before the signal is connected, so building the groups does not run the
            // callback.
            keuze->SetGeselecteerd(gekozen.contains(punt));
            // An empty std::function would throw when called, so it is not connected. Each
            // connection holds its own copy of the callback and ends with its choice.
            if (gewijzigd)
                QObject::connect(keuze, &PuntKeuze::geselecteerdChanged, keuze, [gewijzigd] { gewijzigd(); });
            groep->VoegToe(keuze);
        }
        groepen.push_back(std::move(groep));
    }
    return groepen;
}

} // namespace vdv
