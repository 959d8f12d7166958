/*
 * Feeds the world map's painter and its click test from the properties that QML sets. A setter
 * stores its value, signals and asks for a redraw; the paint then gathers the stored values and
 * the current language's texts into one snapshot and draws from that alone. A language change has
 * no setter here, so a subscription that lives as long as the control triggers that redraw.
 */
#include "desktop/controls/AstrocartografieControl.h"

#include "core/wereldkaart/LijnTreffer.h"

#include <QMetaObject>
#include <QPainter>
#include <QPointer>

namespace vdv {

AstrocartografieControl::AstrocartografieControl(QQuickItem* ouder)
    : WereldkaartControl(Vulling::VultBeeld, Qt::AllButtons, ouder)
{
    // The callback may arrive on another thread, in which case the redraw is queued to this
    // object's thread. The pointer is tested again inside the queued call because the control can
    // be destroyed in between.
    QPointer<AstrocartografieControl> zelf(this);
    taalAbonnement_ = LocalizationService::Instance().AbonneerGewijzigd([zelf](std::string_view eigenschap) {
        if (eigenschap != "Strings" || !zelf) return;
        QMetaObject::invokeMethod(zelf.data(), [zelf] {
            if (zelf) zelf->update();
        });
    });
}

AstrocartografieControl::~AstrocartografieControl()
{
    // The language service outlives the control, so the subscription has to be ended here or its
    // callback would stay registered.
    LocalizationService::Instance().ZegGewijzigdOp(taalAbonnement_);
}

// Defines a setter that does nothing for an equal value, which also stops binding loops. The line
// and paran lists are compared by pointer: a list changed in place goes unnoticed, so a change has
// to come as a new list.
#define VDV_ZETTER(Naam, type, veld, signaal)                                                                          \
    void AstrocartografieControl::Set##Naam(type waarde)                                                               \
    {                                                                                                                  \
        if (veld == waarde) return;                                                                                    \
        veld = std::move(waarde);                                                                                      \
        emit signaal();                                                                                                \
        update();                                                                                                      \
    }

VDV_ZETTER(Lijnen, LijnenPtr, lijnen_, lijnenGewijzigd)
VDV_ZETTER(Kleurmodus, int, kleurmodus_, kleurmodusGewijzigd)
VDV_ZETTER(ReferentieLijnenZichtbaar, bool, referentie_, referentieLijnenZichtbaarGewijzigd)
VDV_ZETTER(Parans, ParansPtr, parans_, paransGewijzigd)
VDV_ZETTER(ParansZichtbaar, bool, paransZichtbaar_, paransZichtbaarGewijzigd)
VDV_ZETTER(OverlayLijnen, LijnenPtr, overlay_, overlayLijnenGewijzigd)
VDV_ZETTER(OverlayActief, bool, overlayActief_, overlayActiefGewijzigd)
VDV_ZETTER(CcgLijnen, LijnenPtr, ccg_, ccgLijnenGewijzigd)
VDV_ZETTER(LabelVrij, QRectF, labelVrij_, labelVrijGewijzigd)
VDV_ZETTER(Geboorteplaats, QPointF, geboorteplaats_, geboorteplaatsGewijzigd)
#undef VDV_ZETTER

AstrocartoMomentopname AstrocartografieControl::Momentopname() const
{
    // One shared empty list replaces an absent one, so the renderer gets a valid pointer without
    // an allocation per frame.
    static const auto leeg = std::make_shared<const std::vector<AstrocartografieLijn>>();
    AstrocartoMomentopname b;
    VulKaartvelden(b);
    b.Lijnen = lijnen_ ? lijnen_ : leeg;
    b.Kleurmodus = static_cast<AstrocartografieKleurmodus>(kleurmodus_);
    b.Geselecteerd = GeselecteerdeLijn();
    b.ReferentieLijnenZichtbaar = referentie_;
    b.Parans = parans_ ? parans_ : std::make_shared<const std::vector<Paran>>();
    b.ParansZichtbaar = paransZichtbaar_;
    // The overlay needs both its switch and a list; switching it off keeps the list for later.
    b.OverlayLijnen = overlayActief_ && overlay_ ? overlay_ : leeg;
    b.CcgLijnen = ccg_ ? ccg_ : leeg;
    b.LabelVrij = labelVrij_;
    // The property holds x as longitude and y as latitude, while the snapshot takes latitude
    // first. A NaN in either coordinate leaves the place unset.
    if (qIsFinite(geboorteplaats_.x()) && qIsFinite(geboorteplaats_.y()))
        b.Geboorteplaats = std::pair{geboorteplaats_.y(), geboorteplaats_.x()};
    const auto& t = LocalizationService::Instance().Strings();
    b.ReferentieNamen = {std::string(t.KaartReferentieEvenaar()), std::string(t.KaartReferentieKreeftskeerkring()),
                         std::string(t.KaartReferentieSteenbokskeerkring()),
                         std::string(t.KaartReferentieNoordpoolcirkel()),
                         std::string(t.KaartReferentieZuidpoolcirkel())};
    // "AS (Ascendant)": the abbreviation is the name's first word, as the panel shows it.
    const auto afk = [](std::string_view naam) { return std::string(naam.substr(0, naam.find(' '))); };
    // A name without a space is kept whole, since find then returns npos and substr takes
    // everything.
    b.LijntypeAfkortingen = {afk(t.LijnTypeAC()), afk(t.LijnTypeDC()), afk(t.LijnTypeMC()), afk(t.LijnTypeIC())};
    return b;
}

void AstrocartografieControl::paint(QPainter* painter)
{
    if (painter == nullptr) return;
    AstrocartoTekening::Render(*painter, Momentopname());
}

int AstrocartografieControl::LijnBij(double x, double y) const
{
    static const std::vector<AstrocartografieLijn> geen;
    // Only the chart's own lines are searched: overlay, cyclocartography and paran lines cannot be
    // clicked. The search gets the item's current size, so x and y must be in item coordinates.
    return LijnTreffer::ZoekDichtstbijzijndeLijn(lijnen_ ? *lijnen_ : geen, Kaart(), x, y, width(), height());
}

} // namespace vdv
