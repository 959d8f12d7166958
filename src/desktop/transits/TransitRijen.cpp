/*
 * Turns lists of transit events into finished display rows and works out how wide each column must
 * be. The four builders in the unnamed namespace follow one path: make a row from an event,
 * measure its cell texts, then move the row into the list. Each builder call has its own Tijden
 * and Maten, which gather zone abbreviations and widths row by row and give them up after the
 * loop. These helpers keep references to the Vorm and the font metrics, so both must outlive the
 * call. Teksten and Cultuur must be set, since the builders dereference them.
 */
#include "desktop/transits/TransitRijen.h"

#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/GebeurtenisRijen.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"

#include <QFontMetricsF>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace vdv {

namespace {

// A year holds thousands of aspects between a few dozen points: each name and glyph is made
// once and shared by its rows.
class NaamCache {
public:
    explicit NaamCache(const IAppStrings& t) : t_(t) {}
    // The result refers to an entry of the map, not to a copy. A std::map leaves its entries in
    // place when others are added, so a pair fetched earlier stays valid after later lookups;
    // Transities relies on that when it holds the pairs of two points at once. A container that
    // moves its entries as it grows would break this.
    const std::pair<QString, QString>& Punt(AstroPoint p)
    {
        auto it = punten_.find(p);
        if (it == punten_.end())
            it = punten_
                     .emplace(p, std::pair(QTekst(AstroTeksten::PuntNaam(p, t_)), QTekst(AstroTeksten::PuntSymbool(p))))
                     .first;
        return it->second;
    }
    const std::pair<QString, QString>& Soort(AspectType a)
    {
        auto it = soorten_.find(a);
        if (it == soorten_.end())
            it = soorten_
                     .emplace(
                         a, std::pair(QTekst(AstroTeksten::AspectNaam(a, t_)), QTekst(AstroTeksten::AspectSymbool(a))))
                     .first;
        return it->second;
    }

private:
    const IAppStrings& t_;
    std::map<AstroPoint, std::pair<QString, QString>> punten_;
    std::map<AspectType, std::pair<QString, QString>> soorten_;
};

// The widths of a list's columns: each distinct text of a column measured once.
class Maten {
public:
    // Every width starts at 0.0, so a column that is never measured, or gets only empty texts,
    // ends at 0.
    Maten(int kolommen, const QFontMetricsF& maat) : maat_(maat), gezien_(kolommen), breedtes_(kolommen, 0.0) {}
    // Widens a column when this text is wider than those before it. Texts with advances of 40, 55
    // and 40 give 40, then 55, then still 55; a text seen before in the column is skipped without
    // measuring. The column number must lie below the count given to the constructor.
    void Meet(int kolom, const QString& tekst)
    {
        if (tekst.isEmpty()) return;
        QSet<QString>& gezien = gezien_[static_cast<std::size_t>(kolom)];
        if (gezien.contains(tekst)) return;
        gezien.insert(tekst);
        qreal& breedte = breedtes_[kolom];
        breedte = std::max(breedte, maat_.horizontalAdvance(tekst));
    }
    // Callable only on an rvalue, hence the std::move at the call sites: it takes the widths out
    // of an object that is finished with.
    QList<qreal> Uit() && { return std::move(breedtes_); }

private:
    const QFontMetricsF& maat_;
    std::vector<QSet<QString>> gezien_;
    QList<qreal> breedtes_;
};

// The date and time texts of the rows, in the chart's zone, with the zone's abbreviations.
class Tijden {
public:
    explicit Tijden(const TransitRijen::Vorm& vorm) : vorm_(vorm) {}
    // Besides making the text, each call records the zone abbreviation in force at the moment. The
    // list keeps the order of first appearance, so it is searched linearly: rows in CET, CEST and
    // CET again leave CET, CEST.
    QString Tekst(const DateTimeOffset& moment)
    {
        KaartTijd tijd = vorm_.Zone.NaarKaartTijd(moment);
        if (std::find(afkortingen_.begin(), afkortingen_.end(), tijd.Afkorting) == afkortingen_.end())
            afkortingen_.push_back(std::move(tijd.Afkorting));
        return QTekst(DatumOpmaak::DatumTijd(tijd.Wandklok, false, *vorm_.Cultuur));
    }
    std::vector<std::string> Afkortingen() && { return std::move(afkortingen_); }

private:
    const TransitRijen::Vorm& vorm_;
    std::vector<std::string> afkortingen_;
};

// Joins the two as the cell shows them, so that the measured width includes the space between. The
// rows themselves keep glyph and name apart.
QString MetGlyph(const QString& glyph, const QString& naam)
{
    return glyph + TransitRijen::Tussen() + naam;
}

TransitRijen::Lijst Transities(const std::vector<TransitGebeurtenis>& gebeurtenissen, const TransitRijen::Vorm& vorm,
                               const QFontMetricsF& maat)
{
    NaamCache namen(*vorm.Teksten);
    Tijden tijden(vorm);
    Maten maten(6, maat);
    TransitRijen::Lijst uit;
    uit.Rijen.reserve(static_cast<qsizetype>(gebeurtenissen.size()));
    for (const TransitGebeurtenis& g : gebeurtenissen) {
        const auto& [transietNaam, transietSymbool] = namen.Punt(g.TransitPunt);
        const auto& [aspectNaam, aspectSymbool] = namen.Soort(g.Aspect);
        const auto& [radixNaam, radixSymbool] = namen.Punt(g.RadixPunt);
        // The row is made before measuring because some measured texts, such as Orb and Richting,
        // are read back from the row and not from the event.
        TransitRij rij(tijden.Tekst(g.Moment), transietNaam, transietSymbool, aspectNaam, aspectSymbool, radixNaam,
                       radixSymbool, g.Orb, g.IsIngaand, g.TransitPunt, g.RadixPunt, g.Moment, g.Aspect, *vorm.Cultuur);
        maten.Meet(0, rij.DatumTijd);
        maten.Meet(1, MetGlyph(rij.TransietSymbool, rij.TransietLabel));
        maten.Meet(2, MetGlyph(rij.AspectSymbool, rij.AspectLabel));
        maten.Meet(3, MetGlyph(rij.RadixSymbool, rij.RadixLabel));
        maten.Meet(4, rij.Orb);
        maten.Meet(5, rij.Richting);
        uit.Rijen.push_back(QVariant::fromValue(std::move(rij)));
    }
    uit.Breedtes = std::move(maten).Uit();
    uit.Afkortingen = std::move(tijden).Afkortingen();
    return uit;
}

TransitRijen::Lijst Staties(const std::vector<StatieGebeurtenis>& gebeurtenissen, const TransitRijen::Vorm& vorm,
                            const QFontMetricsF& maat)
{
    const IAppStrings& t = *vorm.Teksten;
    Tijden tijden(vorm);
    Maten maten(4, maat);
    TransitRijen::Lijst uit;
    for (const StatieGebeurtenis& g : gebeurtenissen) {
        // A NaN longitude cannot be written as degrees in a sign; the position cell then gets a
        // dash.
        StatieRij rij(
            tijden.Tekst(g.Moment), QTekst(AstroTeksten::PuntNaam(g.Punt, t)),
            QTekst(AstroTeksten::PuntSymbool(g.Punt)),
            QTekst(g.Type == StatieType::RetrogradeStation ? t.TransitStatieRetrograde() : t.TransitStatieDirect()),
            std::isnan(g.Longitude) ? QStringLiteral("\u2014") : QTekst(GraadOpmaak::LengteInTeken(g.Longitude, t)));
        maten.Meet(0, rij.DatumTijd);
        maten.Meet(1, MetGlyph(rij.PuntSymbool, rij.PuntLabel));
        maten.Meet(2, rij.TypeLabel);
        maten.Meet(3, rij.Positie);
        uit.Rijen.push_back(QVariant::fromValue(std::move(rij)));
    }
    uit.Breedtes = std::move(maten).Uit();
    uit.Afkortingen = std::move(tijden).Afkortingen();
    return uit;
}

TransitRijen::Lijst Ingressen(const std::vector<IngresGebeurtenis>& gebeurtenissen, const TransitRijen::Vorm& vorm,
                              const QFontMetricsF& maat)
{
    const IAppStrings& t = *vorm.Teksten;
    Tijden tijden(vorm);
    // Column 3 is counted but never measured, so its width stays 0. The numbering still includes
    // it, which is why 4 follows 2 below.
    Maten maten(6, maat);
    TransitRijen::Lijst uit;
    for (const IngresGebeurtenis& g : gebeurtenissen) {
        IngresRij rij(tijden.Tekst(g.Moment), QTekst(AstroTeksten::PuntNaam(g.Punt, t)),
                      QTekst(AstroTeksten::PuntSymbool(g.Punt)), QTekst(AstroTeksten::TekenSymbool(g.VanTeken)),
                      QTekst(AstroTeksten::TekenNaam(g.VanTeken, t)), QTekst(AstroTeksten::TekenSymbool(g.NaarTeken)),
                      QTekst(AstroTeksten::TekenNaam(g.NaarTeken, t)), g.IsRetrograde);
        maten.Meet(0, rij.DatumTijd);
        maten.Meet(1, MetGlyph(rij.PuntSymbool, rij.PuntLabel));
        maten.Meet(2, MetGlyph(rij.VanTekenSymbool, rij.VanTekenNaam));
        maten.Meet(4, MetGlyph(rij.NaarTekenSymbool, rij.NaarTekenNaam));
        maten.Meet(5, rij.Richting);
        uit.Rijen.push_back(QVariant::fromValue(std::move(rij)));
    }
    uit.Breedtes = std::move(maten).Uit();
    uit.Afkortingen = std::move(tijden).Afkortingen();
    return uit;
}

TransitRijen::Lijst Huisovergangen(const std::vector<HuisIngresGebeurtenis>& gebeurtenissen,
                                   const TransitRijen::Vorm& vorm, const QFontMetricsF& maat)
{
    const IAppStrings& t = *vorm.Teksten;
    const Cultuur& cultuur = *vorm.Cultuur;
    Tijden tijden(vorm);
    // Seven columns, of which column 3 again has no text and keeps width 0. The cusp position
    // takes column 5, which moves the direction to column 6.
    Maten maten(7, maat);
    TransitRijen::Lijst uit;
    for (const HuisIngresGebeurtenis& g : gebeurtenissen) {
        HuisIngresRij rij(tijden.Tekst(g.Moment), QTekst(AstroTeksten::PuntNaam(g.Punt, t)),
                          QTekst(AstroTeksten::PuntSymbool(g.Punt)), QTekst(FormatteerGetal(g.VanHuis, {}, cultuur)),
                          QTekst(FormatteerGetal(g.NaarHuis, {}, cultuur)),
                          QTekst(GraadOpmaak::LengteInTeken(g.CuspLongitude, t)), g.IsRetrograde);
        maten.Meet(0, rij.DatumTijd);
        maten.Meet(1, MetGlyph(rij.PuntSymbool, rij.PuntLabel));
        maten.Meet(2, rij.VanHuis);
        maten.Meet(4, rij.NaarHuis);
        maten.Meet(5, rij.CuspPositie);
        maten.Meet(6, rij.Richting);
        uit.Rijen.push_back(QVariant::fromValue(std::move(rij)));
    }
    uit.Breedtes = std::move(maten).Uit();
    uit.Afkortingen = std::move(tijden).Afkortingen();
    return uit;
}

} // namespace

const QString& TransitRijen::Tussen()
{
    // Made once, on first use. C++ guards the initialisation of a local static, so several threads
    // may make the first call at the same time.
    static const QString tussen = QStringLiteral("\u2002");
    return tussen;
}

TransitRijen::Lijsten TransitRijen::Bouw(const TransitZoektocht::Uitslag& uitslag, const Vorm& vorm)
{
    // One metrics object serves all four lists and lives until the last of them is made.
    const QFontMetricsF maat(vorm.Lettertype);
    return {Transities(uitslag.Transits, vorm, maat), Staties(uitslag.Staties, vorm, maat),
            Ingressen(uitslag.Ingressen, vorm, maat), Huisovergangen(uitslag.HuisIngressen, vorm, maat)};
}

TransitRijen::Lijst TransitRijen::BouwHuisovergangen(const std::vector<HuisIngresGebeurtenis>& gebeurtenissen,
                                                     const Vorm& vorm)
{
    const QFontMetricsF maat(vorm.Lettertype);
    return Huisovergangen(gebeurtenissen, vorm, maat);
}

} // namespace vdv
