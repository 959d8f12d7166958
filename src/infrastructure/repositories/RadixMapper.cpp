/*
 * Translates between rows of Horoscopen and Radix objects. Both Map and MapUitgesteld let MapKern
 * read the ordinary columns; the first then parses the cached positions and cusps at once, the
 * second leaves a source in the chart that fetches them by chart id later. The two take different
 * column lists that agree on every ordinal except 17 and 18. Damage is handled by weight: an
 * essential value drops the row, an unreadable JSON cell or date only loses that value. BindNonId
 * is the way back, and it has to mirror what MapKern reads.
 */
#include "infrastructure/repositories/RadixMapper.h"

#include "core/base/Fouten.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "core/settings/HeersersInstellingen.h"
#include "infrastructure/database/SqliteHelpers.h"
#include "infrastructure/repositories/RijFout.h"
#include "infrastructure/repositories/SnelleCacheLezer.h"

#include <exception>
#include <vector>

namespace vdv {

namespace {

// Reads one JSON cell; an unreadable one is logged and read as none.
template <class T, class F>
T LeesCel(F&& lees, const std::optional<std::string>& json, int id, std::string_view kolom, std::string_view gevolg,
          ISternwaldLogger* logger)
{
    try {
        return lees(json);
    } catch (const GeannuleerdFout&) {
        // Caught ahead of the general handler, so that a cancelled read is passed on and not
        // logged as a damaged cell.
        throw;
    } catch (const std::exception& e) {
        if (logger != nullptr) {
            logger->Waarschuwing("[DB] Horoscoop " + std::to_string(id) + ": kolom " + std::string(kolom) +
                                 " is onleesbaar (" + e.what() + ") — " + std::string(gevolg));
        }
        // For the lists this is an empty optional, for the rulers' settings a null pointer: the
        // same result as a cell that holds nothing.
        return T{};
    }
}

// A NULL cell and an empty text both count as nothing stored, so neither reaches a JSON reader or
// causes a warning.
bool IsLeeg(const std::optional<std::string>& json)
{
    return !json || json->empty();
}

} // namespace

// Text that is not recognised becomes Geboortekaart instead of an error, so an unknown type does
// not cost the person the whole chart.
ChartType RadixMapper::ParseChartType(std::string_view tekst)
{
    return EnumUitNaam<ChartType>(tekst).value_or(ChartType::Geboortekaart);
}

// Absent and empty stay apart: no list gives no text, while a list without elements is still
// written as JSON.
std::optional<std::string> RadixMapper::SerializePosities(const std::optional<Lijst<PuntPositie>>& posities)
{
    if (!posities) return std::nullopt;
    return VededuveziJsonContext::ListPuntPositie().Schrijf(
        std::optional<std::vector<PuntPositie>>(posities->Vector()));
}

std::optional<std::string> RadixMapper::SerializeHuizen(const std::optional<Lijst<HuisCusp>>& huizen)
{
    if (!huizen) return std::nullopt;
    return VededuveziJsonContext::ListHuisCusp().Schrijf(std::optional<std::vector<HuisCusp>>(huizen->Vector()));
}

std::optional<std::string> RadixMapper::SerializeHeersersOverride(const std::shared_ptr<HeersersInstellingen>& h)
{
    if (!h) return std::nullopt;
    return VededuveziJsonContext::HeersersInstellingen().Schrijf(std::optional<HeersersInstellingen>(*h));
}

// Tries the fast reader first and falls back on the JSON contract when that gives no result.
// Damaged text surfaces as an exception from the contract, which LeesCel turns into a warning; a
// direct caller has to handle it.
std::optional<Lijst<PuntPositie>> RadixMapper::DeserializePosities(const std::optional<std::string>& json)
{
    if (IsLeeg(json)) return std::nullopt;
    if (auto snel = SnelleCacheLezer::Posities(*json)) return Lijst<PuntPositie>(std::move(*snel));
    auto v = VededuveziJsonContext::ListPuntPositie().Lees(*json);
    if (!v) return std::nullopt;
    return Lijst<PuntPositie>(std::move(*v));
}

std::optional<Lijst<HuisCusp>> RadixMapper::DeserializeHuizen(const std::optional<std::string>& json)
{
    if (IsLeeg(json)) return std::nullopt;
    if (auto snel = SnelleCacheLezer::Huizen(*json)) return Lijst<HuisCusp>(std::move(*snel));
    auto v = VededuveziJsonContext::ListHuisCusp().Lees(*json);
    if (!v) return std::nullopt;
    return Lijst<HuisCusp>(std::move(*v));
}

// Null means there is no override in the cell. Damaged text throws instead, and
// IsOnleesbareOverride relies on that difference.
std::shared_ptr<HeersersInstellingen> RadixMapper::DeserializeHeersersOverride(const std::optional<std::string>& json)
{
    if (IsLeeg(json)) return nullptr;
    auto v = VededuveziJsonContext::HeersersInstellingen().Lees(*json);
    if (!v) return nullptr;
    return std::make_shared<HeersersInstellingen>(std::move(*v));
}

// Parses the text only to see whether it throws, and discards the result. An empty cell, or text
// that parses to no settings, is not unreadable.
bool RadixMapper::IsOnleesbareOverride(const std::optional<std::string>& json)
{
    if (IsLeeg(json)) return false;
    try {
        DeserializeHeersersOverride(json);
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

std::optional<Lijst<PuntPositie>> RadixMapper::LeesPositiesCel(int id, std::string_view cel, bool isNull,
                                                               ISternwaldLogger* logger)
{
    // The contract's compact form goes through the fast reader; anything else (or a
    // damaged cell) through the contract itself.
    if (auto snel = SnelleCacheLezer::Posities(cel)) return Lijst<PuntPositie>(std::move(*snel));
    // Only here is the cell copied into a string; text the fast reader accepts is parsed straight
    // from the view. LeesCel logs and yields none when the contract fails too.
    return LeesCel<std::optional<Lijst<PuntPositie>>>(DeserializePosities,
                                                      isNull ? std::nullopt : std::optional<std::string>(cel), id,
                                                      "Posities", "de posities worden opnieuw berekend", logger);
}

std::optional<Lijst<HuisCusp>> RadixMapper::LeesHuizenCel(int id, std::string_view cel, bool isNull,
                                                          ISternwaldLogger* logger)
{
    if (auto snel = SnelleCacheLezer::Huizen(cel)) return Lijst<HuisCusp>(std::move(*snel));
    return LeesCel<std::optional<Lijst<HuisCusp>>>(DeserializeHuizen,
                                                   isNull ? std::nullopt : std::optional<std::string>(cel), id,
                                                   "Huizen", "de huizen worden opnieuw berekend", logger);
}

namespace {

// One cache column of the table, read for one chart when it is first asked for.
template <class T> class CacheKolomBron final : public UitgesteldeLijst<T>::IBron {
public:
    using LeesFunctie = std::optional<Lijst<T>> (*)(int, std::string_view, bool, ISternwaldLogger*);

    // A column name cannot be a bound parameter, so it is pasted into the SQL; Over passes fixed
    // literals. The statement text is built once and reused for each chart.
    CacheKolomBron(std::shared_ptr<IDbConnectionFactory> factory, std::shared_ptr<ISternwaldLogger> logger,
                   const char* kolom, LeesFunctie lees)
        : factory_(std::move(factory)), logger_(std::move(logger)),
          sql_(std::string("SELECT ") + kolom + " FROM Horoscopen WHERE Id = $id"), lees_(lees)
    {
    }

    // Opens a new read connection on each call, since the one that listed the charts may be closed
    // long before. Code that already holds a connection should have the lists loaded beforehand
    // (LeesUitgesteld).
    std::optional<Lijst<T>> Lees(int id) const override
    {
        const auto conn = factory_->OpenRead();
        SqliteOpdracht cmd(*conn, sql_);
        cmd.Param("$id", id);
        auto r = cmd.Lees();
        // A chart deleted meanwhile has no cache any more.
        if (!r.Stap()) return std::nullopt;
        // Parsed while the reader still stands on the row, because the argument is a view of the
        // cell and not a copy.
        return lees_(id, r.TekstView(0), r.IsNull(0), logger_.get());
    }

private:
    std::shared_ptr<IDbConnectionFactory> factory_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::string sql_;
    LeesFunctie lees_;
};

} // namespace

// One pair of sources serves any number of charts, as the id is given at each read. The sources
// share ownership of the factory and logger, so a chart can still fetch its lists after the
// repository is gone. They use the same cell readers as Map, which gives the same values and
// warnings on both paths.
RadixMapper::CacheBronnen RadixMapper::CacheBronnen::Over(std::shared_ptr<IDbConnectionFactory> factory,
                                                          std::shared_ptr<ISternwaldLogger> logger)
{
    return {std::make_shared<CacheKolomBron<PuntPositie>>(factory, logger, "Posities", &RadixMapper::LeesPositiesCel),
            std::make_shared<CacheKolomBron<HuisCusp>>(factory, logger, "Huizen", &RadixMapper::LeesHuizenCel)};
}

// Needs a row whose ordinals 17 and 18 hold the JSON itself; a row selected with
// KolommenUitgesteld has type names there and belongs to MapUitgesteld.
std::shared_ptr<Radix> RadixMapper::Map(const SqliteStatement& r, int o, ISternwaldLogger* logger)
{
    auto x = MapKern(r, o, logger);
    if (!x) return nullptr;
    x->Posities = LeesPositiesCel(x->Id, r.TekstView(o + 17), r.IsNull(o + 17), logger);
    x->Huizen = LeesHuizenCel(x->Id, r.TekstView(o + 18), r.IsNull(o + 18), logger);
    return x;
}

std::shared_ptr<Radix> RadixMapper::MapUitgesteld(const SqliteStatement& r, int o, ISternwaldLogger* logger,
                                                  const CacheBronnen& bronnen)
{
    // The id must be known before a source can be attached, so MapKern goes first; a row it
    // rejects gets no sources.
    auto x = MapKern(r, o, logger);
    if (!x) return nullptr;
    // typeof() of the cell: "null" needs no read.
    if (r.TekstView(o + 17) != "null") x->Posities = UitgesteldeLijst<PuntPositie>::InBron(bronnen.Posities, x->Id);
    // Tested apart from Posities, since either cache may be stored without the other.
    if (r.TekstView(o + 18) != "null") x->Huizen = UitgesteldeLijst<HuisCusp>::InBron(bronnen.Huizen, x->Id);
    return x;
}

// Fetches whatever is still deferred and ignores the returned lists. Call it before taking a write
// connection: otherwise BindNonId could be the first to ask for them and open a second connection
// in the middle of the write.
void RadixMapper::LeesUitgesteld(const Radix& chart)
{
    chart.Posities.Lees();
    chart.Huizen.Lees();
}

// Reads all columns except the two caches, which it leaves to its callers. Gives null when an
// essential value fails; an unreadable override, creation date or computation date is replaced and
// the chart is kept.
std::shared_ptr<Radix> RadixMapper::MapKern(const SqliteStatement& r, int o, ISternwaldLogger* logger)
{
    auto x = std::make_shared<Radix>();
    std::string fout;
    // Without any of these the chart cannot be computed or saved back as it was: the row
    // is left out (and left alone), the person's other charts are read.
    const bool gelezen = RijFout::Probeer(
        [&] {
            x->Id = r.Int32(o);
            x->PersoonId = r.Int32(o + 1);
            x->Type = ParseChartType(r.Tekst(o + 2));
            x->Label = r.Tekst(o + 3);
            x->GeboorteTijdUtc = SqliteHelpers::GetDateTimeOffsetFlex(r, o + 4);
            x->TijdzoneId = r.Tekst(o + 5);
            x->Latitude = r.Double(o + 6);
            x->Longitude = r.Double(o + 7);
            x->Hoogte = r.Double(o + 8);
            x->Plaatsnaam = r.IsNull(o + 9) ? std::string() : r.Tekst(o + 9);
            // Plain casts without a range check: a number that matches no named value is kept as
            // it is and does not drop the row.
            x->ZodiacSysteem = static_cast<ZodiacSystem>(r.Int32(o + 10));
            x->Ayanamsa = static_cast<vdv::Ayanamsa>(r.Int32(o + 11));
            x->DirectieWaarde = r.Double(o + 12);
            x->DirectieMethode = r.Tekst(o + 13);
            x->Vraag = SqliteHelpers::GetNullString(r, o + 14);
            x->OuderRadix1Id = SqliteHelpers::GetNullInt(r, o + 15);
            x->OuderRadix2Id = SqliteHelpers::GetNullInt(r, o + 16);
            // The ordinals jump on purpose. 17 and 18 are the cache cells, and 21 is the override,
            // which is read further down because damage in it must not reject the row.
            x->Asc = SqliteHelpers::GetNullDouble(r, o + 19);
            x->Mc = SqliteHelpers::GetNullDouble(r, o + 20);
            x->HeersersOverrideVersie = SqliteHelpers::GetNullInt(r, o + 22);
            // Zero is a value here and differs from NULL, so the field is set only when the column
            // holds a number.
            if (const auto z = SqliteHelpers::GetNullInt(r, o + 23)) {
                x->ComposietZodiacSysteem = static_cast<ZodiacSystem>(*z);
            }
            if (const auto a = SqliteHelpers::GetNullInt(r, o + 24))
                x->ComposietAyanamsa = static_cast<vdv::Ayanamsa>(*a);
            x->ComposietZodiacOffset = SqliteHelpers::GetNullDouble(r, o + 25);
            x->ComposietHarmonischeFactor = SqliteHelpers::GetNullInt(r, o + 26);
        },
        fout);
    if (!gelezen) {
        if (logger != nullptr) {
            // Uses the text of the id cell, because x->Id may be the very value that failed.
            logger->Waarschuwing("[DB] Horoscoop " + r.Tekst(o) + " overgeslagen: onleesbare waarde (" + fout + ")");
        }
        return nullptr;
    }
    x->HeersersOverride = LeesCel<std::shared_ptr<HeersersInstellingen>>(
        DeserializeHeersersOverride, SqliteHelpers::GetNullString(r, o + 21), x->Id, "HeersersOverrideJson",
        "de algemene heersersinstellingen gelden; de opgeslagen tekst blijft bewaard", logger);
    // A null override can mean nothing stored or damaged text, and this flag separates them: NULL
    // gives false, valid JSON gives false, broken JSON gives true. The second parse happens only
    // when the first gave no settings.
    x->HeersersOverrideOnleesbaar =
        !x->HeersersOverride && IsOnleesbareOverride(SqliteHelpers::GetNullString(r, o + 21));
    // A creation date that does not read only orders the chart last; the chart store keeps
    // the stored text when the chart is saved again (see RadixRepository::Update).
    if (!RijFout::Probeer([&] { x->AangemaaktOp = SqliteHelpers::GetDateTimeFlex(r, o + 27); }, fout)) {
        x->AangemaaktOp = DateTime{};
        if (logger != nullptr) {
            logger->Waarschuwing("[DB] Horoscoop " + std::to_string(x->Id) + ": kolom AangemaaktOp is onleesbaar (" +
                                 fout + ") — de horoscoop blijft bruikbaar, de opgeslagen waarde blijft staan");
        }
    }
    // When the cached positions were computed: unknown is no harm, they are computed again.
    if (!RijFout::Probeer([&] { x->BerekendOp = SqliteHelpers::GetNullDateTimeFlex(r, o + 28); }, fout)) {
        x->BerekendOp.reset();
        if (logger != nullptr) {
            logger->Waarschuwing("[DB] Horoscoop " + std::to_string(x->Id) + ": kolom BerekendOp is onleesbaar (" +
                                 fout + ") — gelezen als niet berekend");
        }
    }
    return x;
}

// Binds each column but the Id, for statements that insert or update a chart. SQLite matches
// parameter names exactly, so the SQL must spell them as here, $ZodiacSystemeem included.
void RadixMapper::BindNonId(SqliteOpdracht& cmd, const Radix& c)
{
    using sqlitewaarde::Van;
    // An unset enum becomes an empty SqliteWaarde, which is stored as NULL; a set one is stored as
    // its number, also when that is 0.
    const auto optInt = [](const auto& e) -> SqliteWaarde {
        if (!e) return {};
        return std::int64_t{AlsGetal(*e)};
    };
    SqliteHelpers::Param(cmd, "$PersoonId", c.PersoonId);
    // The type is stored as text, to be read back by ParseChartType, while the zodiac system and
    // ayanamsa are stored as numbers.
    SqliteHelpers::Param(cmd, "$Type", NaamOfGetal(c.Type));
    SqliteHelpers::Param(cmd, "$Label", c.Label);
    SqliteHelpers::ParamDto(cmd, "$GeboorteTijdUtc", c.GeboorteTijdUtc);
    SqliteHelpers::Param(cmd, "$TijdzoneId", c.TijdzoneId);
    SqliteHelpers::Param(cmd, "$Latitude", c.Latitude);
    SqliteHelpers::Param(cmd, "$Longitude", c.Longitude);
    SqliteHelpers::Param(cmd, "$Hoogte", c.Hoogte);
    // An empty place name is stored as NULL, and MapKern reads NULL as empty, so the value
    // survives the round trip.
    SqliteHelpers::Param(cmd, "$Plaatsnaam", c.Plaatsnaam.empty() ? SqliteWaarde{} : Van(c.Plaatsnaam));
    SqliteHelpers::Param(cmd, "$ZodiacSystemeem", std::int64_t{AlsGetal(c.ZodiacSysteem)});
    SqliteHelpers::Param(cmd, "$Ayanamsa", std::int64_t{AlsGetal(c.Ayanamsa)});
    SqliteHelpers::Param(cmd, "$DirectieWaarde", c.DirectieWaarde);
    SqliteHelpers::Param(cmd, "$DirectieMethode", c.DirectieMethode);
    SqliteHelpers::Param(cmd, "$Vraag", Van(c.Vraag));
    SqliteHelpers::Param(cmd, "$OuderRadix1Id", Van(c.OuderRadix1Id));
    SqliteHelpers::Param(cmd, "$OuderRadix2Id", Van(c.OuderRadix2Id));
    // Asking for the list here triggers the deferred read if it has not happened yet.
    SqliteHelpers::Param(cmd, "$Posities", Van(SerializePosities(c.Posities)));
    SqliteHelpers::Param(cmd, "$Huizen", Van(SerializeHuizen(c.Huizen)));
    SqliteHelpers::Param(cmd, "$Asc", Van(c.Asc));
    SqliteHelpers::Param(cmd, "$Mc", Van(c.Mc));
    // An unreadable override is null in the object and so binds as NULL.
    // HeersersOverrideOnleesbaar is not consulted here; a caller that wants to keep the stored
    // text has to look at it.
    SqliteHelpers::Param(cmd, "$HeersersOverrideJson", Van(SerializeHeersersOverride(c.HeersersOverride)));
    SqliteHelpers::Param(cmd, "$HeersersOverrideVersie", Van(c.HeersersOverrideVersie));
    SqliteHelpers::Param(cmd, "$ComposietZodiacSysteem", optInt(c.ComposietZodiacSysteem));
    SqliteHelpers::Param(cmd, "$ComposietAyanamsa", optInt(c.ComposietAyanamsa));
    SqliteHelpers::Param(cmd, "$ComposietZodiacOffset", Van(c.ComposietZodiacOffset));
    SqliteHelpers::Param(cmd, "$ComposietHarmonischeFactor", Van(c.ComposietHarmonischeFactor));
    SqliteHelpers::ParamDt(cmd, "$AangemaaktOp", c.AangemaaktOp);
    SqliteHelpers::ParamDt(cmd, "$BerekendOp", c.BerekendOp);
}

} // namespace vdv
