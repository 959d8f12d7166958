/*
 * Reads what is typed or picked on an entry screen into values and turns these back into texts for
 * display. LeesTijd gives a time of day, Wandklok joins it to a date, and WandklokMelding resolves
 * that wall time in its zone and words the outcome by its kind. StadstijdMelding words the two
 * readings of a mean time with the same clock formats. The functions hold no screen state:
 * services and values come in as arguments, so a screen may call them in any order.
 */
#include "desktop/scherm/InvoerHulp.h"

#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/Converters.h"
#include "localization/plaatsen/Landnamen.h"

#include <QRegularExpression>
#include <QVariantMap>
#include <algorithm>

namespace vdv {

namespace {

// The clock times of a message to the second where the gap or the fold has seconds: the
// Amsterdam gap of 1 July 1937 lasted 28 seconds, from 00:00:00 to 00:00:28.
bool MetSeconden(const WandklokOplossing& o)
{
    // The offset counts too: a mean time of UTC+00:57:44 needs seconds even where the clock itself
    // stands on a whole minute.
    const auto heeft = [](const KaartTijd& t) { return t.Wandklok.Second() != 0 || t.Offset.Seconds() != 0; };
    return o.Wandklok.Second() != 0 || heeft(o.Genomen) || (o.Later && heeft(*o.Later));
}

const char* Klok(bool seconden)
{
    return seconden ? "HH:mm:ss" : "HH:mm";
}

// "03:00 CEST (UTC+02:00)"; the date in front when it is not the typed one.
std::string Genomen(const KaartTijd& tijd, const DateTime& getypt, bool seconden)
{
    // A shifted time can land on another day than the typed one, as 23:30 pushed forward an hour
    // becomes 00:30; a bare clock time would then mislead.
    const bool andereDag = tijd.Wandklok.Date() != getypt.Date();
    std::string tekst =
        FormatteerDatum(tijd.Wandklok, andereDag ? DatumOpmaak::VoluitPatroon(Cultuur::Huidig()) + " " + Klok(seconden)
                                                 : Klok(seconden));
    const std::string offset = KaartTijdzone::OffsetTekst(tijd.Offset);
    // An abbreviation such as "+03" or one starting with "UTC" only repeats the offset, so it is
    // left out. The test for empty comes first because front() needs a character.
    const bool eigenNaam = !tijd.Afkorting.empty() && tijd.Afkorting.front() != '+' && tijd.Afkorting.front() != '-' &&
                           tijd.Afkorting.rfind("UTC", 0) != 0;
    if (eigenNaam) tekst += " " + tijd.Afkorting;
    return tekst + " (" + offset + ")";
}

} // namespace

std::optional<TimeSpan> InvoerHulp::LeesTijd(const QString& tekst)
{
    // Compiled once and kept. Minutes and seconds need two digits, so "7:05" matches and "7:5"
    // does not; no sign can match, which is why only upper bounds are tested below.
    static const QRegularExpression patroon(QStringLiteral(R"(^\s*(\d{1,2}):(\d{2})(?::(\d{2}))?\s*$)"));
    const auto m = patroon.match(tekst);
    if (!m.hasMatch()) return std::nullopt;
    const int uur = m.captured(1).toInt();
    const int minuut = m.captured(2).toInt();
    const int seconde = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // The pattern lets any two digits through, so "24:00" and "12:60" are refused here.
    if (uur > 23 || minuut > 59 || seconde > 59) return std::nullopt;
    // For "14:30:15" this is 50400 + 1800 + 15 = 52215 seconds after midnight.
    return TimeSpan::FromSeconds(uur * 3600.0 + minuut * 60.0 + seconde);
}

std::optional<DateTime> InvoerHulp::Wandklok(const QDate& datum, std::optional<TimeSpan> tijd)
{
    // Tested before the date is taken apart, as an invalid QDate gives 0 for year, month and day.
    if (!tijd || !datum.isValid()) return std::nullopt;
    return DateTime(datum.year(), datum.month(), datum.day()) + *tijd;
}

QString InvoerHulp::WandklokMelding(const WandklokOplossing& o, const IAppStrings& teksten)
{
    // Decided once for the whole message, so that all its times are written to the same precision
    // and can be compared.
    const bool s = MetSeconden(o);
    switch (o.Soort) {
    case WandklokSoort::Eenduidig:
        return {};
    case WandklokSoort::Overgeslagen:
        // For a skipped day the text gets only the moment taken; for a skipped time, below, it
        // gets the typed clock time as well.
        if (o.DagOvergeslagen())
            return QTekst(FormatteerTekst(teksten.MeldingDagOvergeslagen(), Genomen(o.Genomen, o.Wandklok, s)));
        return QTekst(FormatteerTekst(teksten.MeldingTijdOvergeslagen(), FormatteerDatum(o.Wandklok, Klok(s)),
                                      Genomen(o.Genomen, o.Wandklok, s)));
    case WandklokSoort::Dubbel:
        // Later is optional: without it the third argument is an empty text, so the number of
        // arguments stays the same.
        return QTekst(FormatteerTekst(teksten.MeldingTijdDubbel(), FormatteerDatum(o.Wandklok, Klok(s)),
                                      Genomen(o.Genomen, o.Wandklok, s),
                                      o.Later ? Genomen(*o.Later, o.Wandklok, s) : std::string()));
    }
    return {};
}

QString InvoerHulp::WandklokMelding(const QString& tijdzoneId, double lengtegraad, const DateTime& wandklok,
                                    std::shared_ptr<ITimezoneService> tijdzones, const IAppStrings& teksten)
{
    if (tijdzoneId.trimmed().isEmpty()) return {};
    // Finding the zone and resolving the time both lie inside the try, so an exception from either
    // gives an empty message.
    try {
        const auto zone = KaartTijdzone::VoorZone(StdTekst(tijdzoneId), std::move(tijdzones), lengtegraad);
        return WandklokMelding(WandklokOplossing::Bepaal(zone, wandklok), teksten);
    } catch (const std::exception&) {
        return {};
    }
}

QString InvoerHulp::StadstijdMelding(const Stadstijd& s, const DateTime& wandklok, const IAppStrings& teksten)
{
    const DateTime klok = wandklok.SpecifyKind(DateTimeKind::Unspecified);
    // Universal time to the nearest second (a mean time has seconds, a longitude fractions of
    // them), with the date where it is another day than the one typed (India's morning is the
    // evening before in UT).
    const auto ut = [&klok](const DateTime& utc) {
        constexpr std::int64_t seconde = TimeSpan::TicksPerSecond;
        // Half a second is added before the whole division: 12.4 seconds becomes 12 and 12.5
        // becomes 13. The date is compared after the rounding, so 23:59:59.7 shows as 00:00:00
        // with the date of the next day.
        const DateTime u = DateTime::FromTicks((utc.Ticks() + seconde / 2) / seconde * seconde);
        const bool andereDag = u.Date() != klok.Date();
        return FormatteerDatum(u, andereDag ? DatumOpmaak::VoluitPatroon(Cultuur::Huidig()) + " HH:mm:ss" : "HH:mm:ss");
    };
    // The order of the arguments is fixed by the text: first the zone with its offset, the typed
    // clock time and its universal time, then the place's own offset and universal time.
    return QTekst(FormatteerTekst(teksten.MeldingStadstijd(), s.ZoneId, s.Afkorting,
                                  KaartTijdzone::OffsetTekst(s.ZoneOffset),
                                  FormatteerDatum(klok, Klok(klok.Second() != 0)), ut(s.UtcVolgensZone),
                                  KaartTijdzone::OffsetTekst(s.EigenOffset), ut(s.UtcVolgensEigen)));
}

std::unique_ptr<PlaatsZoeker> InvoerHulp::MaakPlaatsZoeker(std::shared_ptr<IGeoService> geo,
                                                           PlaatsSuggesties& suggesties, ITaakUitvoerder& uitvoerder,
                                                           PlaatsZoeker::StatusZetter status,
                                                           PlaatsZoeker::BezigZetter bezig,
                                                           std::shared_ptr<ISternwaldLogger> logger)
{
    // The two texts go in as functions, not strings, so each is in the language in force when it
    // is asked for.
    return std::make_unique<PlaatsZoeker>(
        std::move(geo), suggesties, uitvoerder, std::move(status), std::move(bezig),
        [] { return QTekst(LocalizedViewModel::Teksten().FoutZoeken()); },
        [] { return QTekst(LocalizedViewModel::Teksten().FoutGeoDatabaseNietGevonden()); }, std::move(logger),
        PlaatsZoeker::Opties{});
}

QString InvoerHulp::PlaatsTekst(const GeoResultaat& plaats, const IAppStrings& teksten)
{
    const QString naam = PlaatsResultaatConverter::Convert(plaats, teksten.TaalCode());
    if (plaats.Land.empty()) return naam;
    return naam + QStringLiteral(", ") + QTekst(Landnamen::Vertaal(plaats.Land));
}

QString InvoerHulp::PlaatsDetail(const GeoResultaat& plaats)
{
    return QTekst(FormatteerTekst("{0:F4}°, {1:F4}°  ·  {2}", plaats.Latitude, plaats.Longitude, plaats.TijdzoneId));
}

std::string InvoerHulp::OpgeslagenPlaatsnaam(const GeoResultaat& plaats)
{
    // The result is plain text: the country's name stays in the language of the moment it was
    // made.
    std::string naam = plaats.PlaatsnaamVoorOpslag();
    if (!plaats.Land.empty()) naam += ", " + Landnamen::Vertaal(plaats.Land);
    return naam;
}

bool InvoerHulp::IsVergrendeld(const std::shared_ptr<PersoonMap>& map,
                               const std::shared_ptr<IBeveiligingSessie>& sessie)
{
    // Each test guards the next one: the hash is read only from an existing folder, and the
    // session is asked only about a folder that has a PIN.
    return map && map->PincodeHash && !map->PincodeHash->empty() && sessie && !sessie->IsOntgrendeld(map->Id);
}

QVariantList InvoerHulp::MapRijen(const std::vector<std::shared_ptr<PersoonMap>>& mappen)
{
    QVariantList lijst;
    // One row for each folder in the same order, so a row number is also an index into `mappen`,
    // as MapIndex returns it. The entries may not be null.
    for (const auto& m : mappen) {
        lijst.push_back(QVariantMap{{QStringLiteral("naam"), QTekst(m->Naam)},
                                    {QStringLiteral("ingesprongen"), m->ParentMapId.has_value()}});
    }
    return lijst;
}

int InvoerHulp::MapIndex(const std::vector<std::shared_ptr<PersoonMap>>& mappen, const std::shared_ptr<PersoonMap>& map)
{
    // Compares pointers, not ids: a folder read anew as another object is not found, even with the
    // same id.
    const auto it = std::find(mappen.begin(), mappen.end(), map);
    return it == mappen.end() ? -1 : static_cast<int>(it - mappen.begin());
}

} // namespace vdv
