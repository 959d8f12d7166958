/*
 * Finds stored charts whose moment rests on the mean time of the zone's city and rewrites them
 * from the birthplace's own. Zoek only reads: it filters the rows, recovers the typed clock time
 * from the stored instant and works out the replacement moment. Herbereken takes that list,
 * possibly much later, and compares each row with the found values before it writes. The
 * OudMoment, TijdzoneId and Longitude in each item are therefore both the input of the calculation
 * and the check on the write.
 */
#include "infrastructure/repositories/StadsLmtKaarten.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/entiteiten/Persoon.h"
#include "core/models/entiteiten/Radix.h"
#include "infrastructure/database/SqliteHelpers.h"
#include "infrastructure/database/SqliteTransactie.h"
#include "infrastructure/repositories/RadixMapper.h"
#include "infrastructure/repositories/RepositoryHelpers.h"
#include "infrastructure/repositories/RijFout.h"

#include <cctype>
#include <exception>

namespace vdv {

namespace {

bool IsCijfer(char c) noexcept
{
    // isdigit is undefined for negative values other than EOF, which a plain char above 0x7F can
    // be, hence the cast.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The chart as far as its time goes, for the reading of its moment.
Radix AlsKaart(const StadsLmtKaart& k)
{
    Radix r;
    r.Type = k.Type;
    r.TijdzoneId = k.TijdzoneId;
    r.Longitude = k.Longitude;
    r.GeboorteTijdUtc = k.OudMoment;
    return r;
}

} // namespace

StadsLmtKaarten::StadsLmtKaarten(std::shared_ptr<IDbConnectionFactory> factory,
                                 std::shared_ptr<ITimezoneService> tijdzones,
                                 std::shared_ptr<IDatabaseWijzigingTracker> tracker,
                                 std::shared_ptr<ISternwaldLogger> logger)
    : factory_(std::move(factory)), tijdzones_(std::move(tijdzones)), tracker_(std::move(tracker)),
      logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
    // The parameters have been moved from by now, so the members are what must be tested.
    if (!factory_) throw ArgumentNullFout("factory");
    if (!tijdzones_) throw ArgumentNullFout("tijdzones");
}

bool StadsLmtKaarten::IsGetypteSoort(ChartType type) noexcept
{
    switch (type) {
    case ChartType::Geboortekaart:
    case ChartType::Horary:
    case ChartType::Transit:
    case ChartType::Mundaan:
    case ChartType::Harmonisch:
        return true;
    default:
        return false;
    }
}

bool StadsLmtKaarten::IsEigenAanmaakTekst(std::string_view t) noexcept
{
    // "yyyy-MM-ddTHH:mm:ss.fffffffZ"
    constexpr std::string_view vorm = "0000-00-00T00:00:00.0000000Z";
    // The equal length (28 characters) keeps t[i] in range below, and already turns away SQLite's
    // 19-character default.
    if (t.size() != vorm.size()) return false;
    for (std::size_t i = 0; i < vorm.size(); ++i) {
        // A '0' in the pattern stands for any digit and every other character for itself. Only the
        // shape counts: month 99 would pass.
        if (vorm[i] == '0' ? !IsCijfer(t[i]) : t[i] != vorm[i]) return false;
    }
    return true;
}

std::vector<StadsLmtKaart> StadsLmtKaarten::Zoek(std::stop_token ct) const
{
    const auto conn = factory_->OpenRead(ct);
    SqliteOpdracht cmd(*conn,
                       "SELECT h.Id, h.PersoonId, h.Type, h.Label, h.GeboorteTijdUtc, h.TijdzoneId, h.Latitude, "
                       "h.Longitude, h.AangemaaktOp, p.Voornaam, p.Tussenvoegsels, p.Achternaam, p.MapId, h.Plaatsnaam "
                       "FROM Horoscopen h JOIN Personen p ON p.Id = h.PersoonId "
                       "ORDER BY p.Achternaam, p.Voornaam, h.Id");
    std::vector<StadsLmtKaart> uit;
    auto r = cmd.Lees();
    while (r.Stap()) {
        RepositoryHelpers::StopAlsGeannuleerd(ct);
        const ChartType type = RadixMapper::ParseChartType(r.TekstView(2));
        // These cheap tests come before the row is read in full, and a row they turn away is
        // passed over without a log line. Column 8 is tested for NULL before its text is examined.
        if (!IsGetypteSoort(type) || r.IsNull(8) || !IsEigenAanmaakTekst(r.TekstView(8))) continue;
        StadsLmtKaart k;
        std::string fout;
        // A value that does not read may leave k half filled; the row is then skipped, so such a k
        // never reaches the result.
        const bool gelezen = RijFout::Probeer(
            [&] {
                k.RadixId = r.Int32(0);
                k.PersoonId = r.Int32(1);
                k.Type = type;
                k.Label = r.Tekst(3);
                k.OudMoment = SqliteHelpers::GetDateTimeOffsetFlex(r, 4);
                k.TijdzoneId = r.Tekst(5);
                k.Latitude = r.Double(6);
                k.Longitude = r.Double(7);
                Persoon p;
                p.Voornaam = r.Tekst(9);
                p.Tussenvoegsels = SqliteHelpers::GetNullString(r, 10);
                p.Achternaam = r.Tekst(11);
                k.PersoonNaam = p.Naam();
                k.MapId = SqliteHelpers::GetNullInt(r, 12);
                k.Plaatsnaam = SqliteHelpers::GetNullString(r, 13).value_or("");
            },
            fout);
        if (!gelezen) {
            // The id is taken as text from the row, because k.RadixId may be the very value that
            // did not read.
            logger_->Waarschuwing("[Tijdzone] Horoscoop " + r.Tekst(0) +
                                  " overgeslagen bij het zoeken naar stads-LMT: onleesbare waarde (" + fout + ")");
            continue;
        }
        const Radix kaart = AlsKaart(k);
        if (KaartTijdzone::BasisVanRadix(kaart, tijdzones_) != KaartTijdBasis::StadsLmt) continue;
        try {
            // The stored instant plus the city's offset gives back the typed clock time, which is
            // then read again with the chart's longitude. With a city offset of 20 minutes, 11:40
            // UTC gives 12:00 typed; at 6 degrees east local mean time is 24 minutes ahead, so the
            // new instant is 11:36 UTC.
            k.StadsOffset = tijdzones_->GetPeriode(k.TijdzoneId, k.OudMoment).Offset;
            k.Wandklok = (k.OudMoment.UtcDateTime() + k.StadsOffset).SpecifyKind(DateTimeKind::Unspecified);
            const auto zone = KaartTijdzone::VoorZone(k.TijdzoneId, tijdzones_, k.Longitude);
            k.NieuwMoment = zone.NaarLokaleTijd(zone.NaarUtc(k.Wandklok));
        } catch (const std::exception& e) {
            logger_->Waarschuwing("[Tijdzone] Horoscoop " + std::to_string(k.RadixId) +
                                  " overgeslagen bij het zoeken naar stads-LMT: " + e.what());
            continue;
        }
        uit.push_back(std::move(k));
    }
    return uit;
}

int StadsLmtKaarten::Herbereken(const std::vector<StadsLmtKaart>& kaarten, std::stop_token ct)
{
    // An empty list returns before a write connection is opened.
    if (kaarten.empty()) return 0;
    const auto conn = factory_->OpenWrite(ct);
    SqliteTransactie tx(*conn, SqliteTransactie::Soort::Direct);
    int geschreven = 0;
    for (const StadsLmtKaart& k : kaarten) {
        RepositoryHelpers::StopAlsGeannuleerd(ct);
        SqliteOpdracht lees(*conn, "SELECT GeboorteTijdUtc, TijdzoneId, Longitude FROM Horoscopen WHERE Id = $id");
        lees.Param("$id", k.RadixId);
        auto r = lees.Lees();
        // A chart deleted since the search has no row and is not counted.
        if (!r.Stap()) continue;
        // A stored moment that no longer parses gives an empty value and counts as changed.
        const auto nu = SqliteHelpers::LeesDatumTijdOffset(r.TekstView(0));
        // Changed since it was found (another window of the user's, an edit): left alone.
        if (!nu || !nu->EqualsExact(k.OudMoment) || r.TekstView(1) != k.TijdzoneId || r.Double(2) != k.Longitude)
            continue;
        // The cached columns were computed for the old moment, so they are cleared in the same
        // statement that replaces it; otherwise the row would mix two moments.
        SqliteOpdracht schrijf(*conn, "UPDATE Horoscopen SET GeboorteTijdUtc = $moment, Posities = NULL, "
                                      "Huizen = NULL, Asc = NULL, Mc = NULL WHERE Id = $id");
        SqliteHelpers::ParamDto(schrijf, "$moment", k.NieuwMoment);
        schrijf.Param("$id", k.RadixId);
        geschreven += schrijf.VoerUit();
    }
    tx.Commit();
    // The change is marked only after the commit, and only when a row was really written.
    if (geschreven > 0) RepositoryHelpers::Markeer(tracker_);
    logger_->Info("[Tijdzone] " + std::to_string(geschreven) +
                  " horoscopen herberekend met de eigen middelbare tijd van hun geboorteplaats");
    return geschreven;
}

} // namespace vdv
