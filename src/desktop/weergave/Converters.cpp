/*
 * Turns values from the view layer into what the screen shows: translated names, colours, a panel
 * height, a boolean for a choice, and rows for QML. Most converters take a QVariant, test its
 * exact stored type and then pick a text from the current language or do a small calculation. What
 * happens to other input differs by converter: an empty result, a neutral value, the input itself
 * or a general text from StandaardTekst. The code keeps no state of its own; the language comes
 * from LocalizationService at the time of the call, unless the caller passes it.
 */
#include "desktop/weergave/Converters.h"

#include "core/base/Fouten.h"
#include "core/places/ExoniemenTabel.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/QtTekst.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/plaatsen/Landnamen.h"

#include <QVariantMap>
#include <cmath>

namespace vdv {

namespace {

// Fetched anew at each call, so a conversion after a language change uses the new texts; text
// already converted changes only when its conversion runs again.
const IAppStrings& Huidig()
{
    return LocalizationService::Instance().Strings();
}

// Compares the stored type exactly and converts nothing: an int with the number of a member does
// not count as that enumeration, nor does an invalid QVariant.
template <class E> bool Is(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<E>();
}

// The default text of a value: an enumeration of ours as its member's name (or digits),
// anything else as Qt writes it.
QString StandaardTekst(const QVariant& v)
{
    // An enumeration not listed here falls through to Qt's own text. Add a new one before using it
    // with EnumToBoolConverter, which compares these texts.
    if (Is<DuidingThema>(v)) return QTekst(NaamOfGetal(v.value<DuidingThema>()));
    if (Is<GezichtenWeergave>(v)) return QTekst(NaamOfGetal(v.value<GezichtenWeergave>()));
    if (Is<HuisHeatMapModus>(v)) return QTekst(NaamOfGetal(v.value<HuisHeatMapModus>()));
    if (Is<HouseSystem>(v)) return QTekst(NaamOfGetal(v.value<HouseSystem>()));
    if (Is<DecanatenSysteem>(v)) return QTekst(NaamOfGetal(v.value<DecanatenSysteem>()));
    if (Is<OrbStrictheid>(v)) return QTekst(NaamOfGetal(v.value<OrbStrictheid>()));
    return v.toString();
}

} // namespace

QString DuidingThemaNaamConverter::Naam(DuidingThema thema, const IAppStrings& t)
{
    // There is no default, so the compiler can warn about a member without a case. A number
    // outside the enumeration leaves the switch and gets the general text below.
    switch (thema) {
    case DuidingThema::Volledig:
        return QTekst(t.DuidingThemaVolledig());
    case DuidingThema::ZelfVoorkomen:
        return QTekst(t.DuidingThemaZelf());
    case DuidingThema::GeldBezit:
        return QTekst(t.DuidingThemaGeld());
    case DuidingThema::CommunicatieLeren:
        return QTekst(t.DuidingThemaCommunicatie());
    case DuidingThema::ThuisFamilie:
        return QTekst(t.DuidingThemaThuis());
    case DuidingThema::KinderenCreativiteit:
        return QTekst(t.DuidingThemaKinderen());
    case DuidingThema::WerkGezondheid:
        return QTekst(t.DuidingThemaWerk());
    case DuidingThema::LiefdeRelaties:
        return QTekst(t.DuidingThemaLiefde());
    case DuidingThema::TransformatieIntimiteit:
        return QTekst(t.DuidingThemaTransformatie());
    case DuidingThema::ReizenLevensvisie:
        return QTekst(t.DuidingThemaReizen());
    case DuidingThema::CarriereRoeping:
        return QTekst(t.DuidingThemaCarriere());
    case DuidingThema::VriendschapIdealen:
        return QTekst(t.DuidingThemaVriendschap());
    case DuidingThema::SpiritualiteitInnerlijk:
        return QTekst(t.DuidingThemaSpiritualiteit());
    }
    return QTekst(NaamOfGetal(thema));
}

std::optional<QString> DuidingThemaNaamConverter::Convert(const QVariant& waarde)
{
    // No value gives nullopt, which a caller can tell apart from an empty text.
    if (!waarde.isValid() || waarde.isNull()) return std::nullopt;
    if (Is<DuidingThema>(waarde)) return Naam(waarde.value<DuidingThema>(), Huidig());
    return StandaardTekst(waarde);
}

QString GezichtenWeergaveNaamConverter::Convert(const QVariant& waarde)
{
    if (!waarde.isValid() || waarde.isNull()) return {};
    if (Is<GezichtenWeergave>(waarde)) {
        const auto& t = Huidig();
        // A value that matches no case leaves both the switch and the if, and ends at
        // StandaardTekst.
        switch (waarde.value<GezichtenWeergave>()) {
        case GezichtenWeergave::Tabel:
            return QTekst(t.GezichtenWeergaveTabel());
        case GezichtenWeergave::Ring:
            return QTekst(t.GezichtenWeergaveRing());
        case GezichtenWeergave::Beide:
            return QTekst(t.GezichtenWeergaveBeide());
        }
    }
    return StandaardTekst(waarde);
}

QString HuisHeatMapModusNaamConverter::Convert(const QVariant& waarde)
{
    if (!waarde.isValid() || waarde.isNull()) return {};
    if (Is<HuisHeatMapModus>(waarde)) {
        const auto& t = Huidig();
        switch (waarde.value<HuisHeatMapModus>()) {
        case HuisHeatMapModus::Geen:
            return QTekst(t.HuisHeatMapModusGeen());
        case HuisHeatMapModus::EssentieelTotaal:
            return QTekst(t.HuisHeatMapModusEssentieelTotaal());
        case HuisHeatMapModus::AccidenteelTotaal:
            return QTekst(t.HuisHeatMapModusAccidenteelTotaal());
        case HuisHeatMapModus::Gecombineerd:
            return QTekst(t.HuisHeatMapModusGecombineerd());
        }
    }
    return StandaardTekst(waarde);
}

QString HuissysteemNaamConverter::Convert(const QVariant& waarde)
{
    if (!waarde.isValid() || waarde.isNull()) return {};
    if (Is<HouseSystem>(waarde)) return QTekst(AstroTeksten::HuisSysteemNaam(waarde.value<HouseSystem>()));
    return StandaardTekst(waarde);
}

double HoroscoopPaneelHoogteConverter::Convert(const QVariant& hoogte)
{
    // Only a stored double counts: 500.0 gives 200.0, but an int 500 gives 0.0. NaN and infinity
    // also give 0.0, so they never reach the layout; a negative height keeps its sign.
    if (hoogte.metaType() != QMetaType::fromType<double>()) return 0.0;
    const double h = hoogte.toDouble();
    return std::isfinite(h) ? h * 0.4 : 0.0;
}

bool EnumToBoolConverter::Convert(const QVariant& waarde, const QVariant& parameter)
{
    if (!waarde.isValid() || waarde.isNull() || !parameter.isValid() || parameter.isNull()) return false;
    // Compares texts, not types, so a QML string parameter "Ring" matches GezichtenWeergave::Ring.
    // The comparison is case-sensitive, and renaming a member breaks the strings that refer to it.
    return StandaardTekst(waarde) == StandaardTekst(parameter);
}

QColor HexStringKleurConverter::Convert(const QVariant& waarde)
{
    const QColor transparant(255, 255, 255, 0);
    if (waarde.metaType() != QMetaType::fromType<QString>()) return transparant;
    const QString tekst = waarde.toString().trimmed();
    if (tekst.isEmpty()) return transparant;
    // Qt also accepts colour names, and reads eight digits with alpha first: "#80FF0000" is
    // half-transparent red.
    const QColor kleur = QColor::fromString(tekst);
    return kleur.isValid() ? kleur : transparant;
}

QString HexStringKleurConverter::ConvertBack(const QVariant& kleur)
{
    if (kleur.metaType() != QMetaType::fromType<QColor>()) return {};
    const QColor c = kleur.value<QColor>();
    // Two digits per channel, padded with zero: 10, 200, 0 becomes "#0AC800". Alpha is not
    // written, so "#80FF0000" comes back as "#FF0000".
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString InstellingKeuzeNaamConverter::Naam(DecanatenSysteem waarde, const IAppStrings& t)
{
    switch (waarde) {
    case DecanatenSysteem::Klassiek:
        return QTekst(t.InstellingKeuzeKlassiek());
    case DecanatenSysteem::Modern:
        return QTekst(t.InstellingKeuzeModern());
    case DecanatenSysteem::Indisch:
        return QTekst(t.InstellingKeuzeIndisch());
    }
    // Unlike the theme names, an unknown value throws here, and the exception passes through
    // Convert to its caller.
    throw ArgumentBuitenBereikFout("Geen weergavenaam voor deze keuzewaarde.", "waarde");
}

QString InstellingKeuzeNaamConverter::Naam(OrbStrictheid waarde, const IAppStrings& t)
{
    switch (waarde) {
    case OrbStrictheid::Strikt:
        return QTekst(t.InstellingKeuzeStrikt());
    case OrbStrictheid::Standaard:
        return QTekst(t.InstellingKeuzeStandaard());
    case OrbStrictheid::Soepel:
        return QTekst(t.InstellingKeuzeSoepel());
    }
    throw ArgumentBuitenBereikFout("Geen weergavenaam voor deze keuzewaarde.", "waarde");
}

std::optional<QString> InstellingKeuzeNaamConverter::Convert(const QVariant& keuze, const IAppStrings* teksten)
{
    // A null teksten means the current language. Any other type, including an absent value, gives
    // nullopt.
    const IAppStrings& t = teksten != nullptr ? *teksten : Huidig();
    if (Is<DecanatenSysteem>(keuze)) return Naam(keuze.value<DecanatenSysteem>(), t);
    if (Is<OrbStrictheid>(keuze)) return Naam(keuze.value<OrbStrictheid>(), t);
    return std::nullopt;
}

QVariant LandnaamConverter::Convert(const QVariant& waarde)
{
    // Anything but a string is returned unchanged, so an invalid value stays invalid.
    if (waarde.metaType() != QMetaType::fromType<QString>()) return waarde;
    return QTekst(Landnamen::Vertaal(waarde.toString().toStdString()));
}

QString PlaatsResultaatConverter::Convert(const GeoResultaat& r, std::string_view taal)
{
    const std::string tekst = r.PlaatsMetRegio();
    const std::string& naam = r.DisplayCity ? *r.DisplayCity : r.Name;
    // Only a name at the very start is replaced, which keeps the region: "München, Bayern" with
    // "Munich" found becomes "Munich, Bayern". The empty check matters because an empty name is a
    // prefix of every text. A DisplayCity that is present wins over Name even when empty, and the
    // text then stays as it is.
    if (!naam.empty() && tekst.rfind(naam, 0) == 0) {
        const std::string gevonden =
            ExoniemenTabel::Instance().ZoekWeergavenaam(naam, r.Land, taal, r.Latitude, r.Longitude);
        if (!gevonden.empty() && gevonden != naam) return QTekst(gevonden + tekst.substr(naam.size()));
    }
    return QTekst(tekst);
}

QVariantList SymboolRijenConverter::Convert(const QVariant& rijen)
{
    // QML reads the fields by these three keys, so a renamed key must change in the delegates too.
    // The maps hold copies; later changes to the rows do not show.
    auto lijst = [](const std::vector<SymboolRij>& r) {
        QVariantList uit;
        for (const SymboolRij& s : r)
            uit.push_back(QVariantMap{{QStringLiteral("symbool"), QString::fromStdString(s.Symbool)},
                                      {QStringLiteral("naam"), QString::fromStdString(s.Naam)},
                                      {QStringLiteral("uitleg"), QString::fromStdString(s.Uitleg)}});
        return uit;
    };
    if (rijen.metaType() == QMetaType::fromType<SymboolRijLijst>())
        return lijst(rijen.value<SymboolRijLijst>().Vector());
    return {};
}

} // namespace vdv
