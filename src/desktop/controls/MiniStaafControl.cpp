/*
 * Turns counts into labelled bars and a tooltip. The base class does the drawing and pointer
 * handling and asks the derived panel for its rows, title and total. Setting a count stores it,
 * drops the tooltip, asks for a redraw and then signals. Rows are built anew for each draw and
 * each pointer move, so texts and colours follow the current language and settings.
 */
#include "desktop/controls/MiniStaafControl.h"

#include <QHoverEvent>

namespace vdv {

namespace {

std::string S(std::string_view t)
{
    return std::string(t);
}

} // namespace

// The order within each group is the order in which Rijen() of that panel lists its rows; keep the
// two the same.
MiniPaneelLabels MiniStaafControl::Labels(const IAppStrings& t)
{
    return MiniPaneelLabels{
        {S(t.MiniElementVuur()), S(t.MiniElementAarde()), S(t.MiniElementLucht()), S(t.MiniElementWater())},
        {S(t.MiniModaliteitHoofd()), S(t.MiniModaliteitVast()), S(t.MiniModaliteitBeweeglijk())},
        {S(t.MiniPolariteitPositief()), S(t.MiniPolariteitNegatief())}};
}

void MiniStaafControl::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    // A total of 0 leaves the panel empty. VerwerkBeweging stops on the same test, so no share of
    // nothing is computed and an empty panel gets no tooltip.
    if (Totaal() == 0) return;
    const IAppStrings& teksten = LocalizationService::Instance().Strings();
    const std::vector<StaafRij> rijen = Rijen(teksten);
    MiniStaafRenderer::Teken(vlak, breedte, hoogte, Titel(teksten), rijen, Totaal(), *Settings(), Labels(teksten));
}

void MiniStaafControl::VerwerkBeweging(QPointF positie)
{
    const int totaal = Totaal();
    if (totaal == 0) return;
    const IAppStrings& teksten = LocalizationService::Instance().Strings();
    const std::vector<StaafRij> rijen = Rijen(teksten);
    // The row is looked up with the control's own height, the settings and the number of rows, so
    // the result can index the list built just above. A negative result means that no row lies
    // under the pointer.
    const int rij = MiniStaafRenderer::RijOnderY(static_cast<float>(positie.y()), static_cast<float>(height()),
                                                 *Settings(), static_cast<int>(rijen.size()));
    if (rij < 0) {
        ZetTooltip(std::nullopt);
        return;
    }
    const StaafRij& r = rijen[static_cast<std::size_t>(rij)];
    // Aandeel holds the count itself as a float, not a fraction, so the cast gives the whole
    // number back.
    const int aantal = static_cast<int>(r.Aandeel);
    // The label stays outside the template, so a percent sign in it is not taken for a
    // placeholder. The last % has no digit after it and remains as text: 3 of 10 gives \": 3
    // (30%)\".
    ZetTooltip(QString::fromStdString(r.Label) +
                   QStringLiteral(": %1 (%2%)")
                       .arg(aantal)
                       .arg(MiniStaafRenderer::Percentage(static_cast<float>(aantal), totaal)),
               positie);
}

void MiniStaafControl::TellingGewijzigd()
{
    // The tooltip text is only made on a pointer move, so under a resting pointer it would keep
    // showing the old count.
    ZetTooltip(std::nullopt);
    update();
}

void MiniStaafControl::hoverMoveEvent(QHoverEvent* event)
{
    VerwerkBeweging(event->position());
}

void MiniStaafControl::hoverLeaveEvent(QHoverEvent* event)
{
    VerwerkVerlaten();
    DiagramControl::hoverLeaveEvent(event);
}

// ---- The three panels ----------------------------------------------------------------

ElementenStaafControl::ElementenStaafControl(QQuickItem* ouder) : MiniStaafControl(ouder)
{
    // The implicit height follows the number of rows: 108 for four, 88 for three and 70 for two.
    setImplicitSize(160, 108);
    // Without this Qt sends the item no hover events and the tooltip would not appear.
    setAcceptHoverEvents(true);
}

void ElementenStaafControl::SetTelling(const ElementTelling& telling)
{
    // The new counts are stored before the redraw and the signal, so whoever reacts to either
    // reads the new values.
    telling_ = telling;
    TellingGewijzigd();
    emit tellingGewijzigd();
}

std::vector<StaafRij> ElementenStaafControl::Rijen(const IAppStrings& t) const
{
    // Settings and their colour scheme are dereferenced without a test, so both must be present
    // before rows are asked for.
    const ColorScheme& c = *Settings()->Colors;
    auto kleur = [](const std::string& hex) { return MiniStaafRenderer::ParseColor(hex); };
    return {{S(t.MiniElementVuur()), static_cast<float>(telling_.Vuur), kleur(c.MiniElementenVuur())},
            {S(t.MiniElementAarde()), static_cast<float>(telling_.Aarde), kleur(c.MiniElementenAarde())},
            {S(t.MiniElementLucht()), static_cast<float>(telling_.Lucht), kleur(c.MiniElementenLucht())},
            {S(t.MiniElementWater()), static_cast<float>(telling_.Water), kleur(c.MiniElementenWater())}};
}

ModaliteitenStaafControl::ModaliteitenStaafControl(QQuickItem* ouder) : MiniStaafControl(ouder)
{
    setImplicitSize(160, 88);
    setAcceptHoverEvents(true);
}

void ModaliteitenStaafControl::SetTelling(const ModaliteitTelling& telling)
{
    telling_ = telling;
    // Called before the signal, so the old tooltip is gone when listeners run.
    TellingGewijzigd();
    emit tellingGewijzigd();
}

std::vector<StaafRij> ModaliteitenStaafControl::Rijen(const IAppStrings& t) const
{
    const ColorScheme& c = *Settings()->Colors;
    auto kleur = [](const std::string& hex) { return MiniStaafRenderer::ParseColor(hex); };
    return {{S(t.MiniModaliteitHoofd()), static_cast<float>(telling_.Hoofd), kleur(c.MiniModaliteitHoofd())},
            {S(t.MiniModaliteitVast()), static_cast<float>(telling_.Vast), kleur(c.MiniModaliteitVast())},
            {S(t.MiniModaliteitBeweeglijk()), static_cast<float>(telling_.Beweeglijk),
             kleur(c.MiniModaliteitBeweeglijk())}};
}

PolariteitenStaafControl::PolariteitenStaafControl(QQuickItem* ouder) : MiniStaafControl(ouder)
{
    setImplicitSize(160, 70);
    setAcceptHoverEvents(true);
}

void PolariteitenStaafControl::SetTelling(const PolariteitTelling& telling)
{
    telling_ = telling;
    TellingGewijzigd();
    emit tellingGewijzigd();
}

std::vector<StaafRij> PolariteitenStaafControl::Rijen(const IAppStrings& t) const
{
    const ColorScheme& c = *Settings()->Colors;
    auto kleur = [](const std::string& hex) { return MiniStaafRenderer::ParseColor(hex); };
    // The rows carry the same two counts that Totaal() adds up, so the shares in the tooltip refer
    // to the whole panel.
    return {{S(t.MiniPolariteitPositief()), static_cast<float>(telling_.Positief), kleur(c.MiniPolariteitPositief())},
            {S(t.MiniPolariteitNegatief()), static_cast<float>(telling_.Negatief), kleur(c.MiniPolariteitNegatief())}};
}

} // namespace vdv
