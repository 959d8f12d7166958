#pragma once

// The one mapping between a row of Horoscopen and a chart, shared by the chart store and
// the person store. Kolommen is the column list of every chart query; BindNonId adds the
// 28 parameters "$PersoonId" ... "$BerekendOp" for an insert or update, in that order.
//
// The three JSON columns (Posities, Huizen, HeersersOverrideJson) go through the shared
// JSON contract; none is NULL, an empty list is the JSON of an empty list. Reading: NULL
// and the empty text give none. A long list of charts (KolommenUitgesteld, MapUitgesteld)
// leaves the two cache cells in the table: each is read, by the same rules, the first
// time its chart is asked for it. A cell that does not parse does not fail the read of
// the row: it is logged under "[DB]" and
//   - cached positions or cusps count as absent (the chart is computed again);
//   - a rulership override counts as absent for this chart, and the chart store keeps
//     the unreadable text in the row (see RadixRepository::Update), so the user's
//     override is not lost by the next save.

#include "core/enums/ChartType.h"
#include "core/interfaces/IDbConnectionFactory.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/entiteiten/Radix.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteStatement.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

struct HeersersInstellingen;

class RadixMapper {
public:
    static constexpr const char* Kolommen =
        "Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte, Plaatsnaam, "
        "ZodiacSystemeem, Ayanamsa, DirectieWaarde, DirectieMethode, Vraag, OuderRadix1Id, OuderRadix2Id, Posities, "
        "Huizen, Asc, Mc, HeersersOverrideJson, HeersersOverrideVersie, ComposietZodiacSysteem, ComposietAyanamsa, "
        "ComposietZodiacOffset, ComposietHarmonischeFactor, AangemaaktOp, BerekendOp";
    // The same for a long list: the two cache columns (17 and 18) give only their type,
    // "null" or "text" (SQLite reads no cell for it); MapUitgesteld reads this list.
    static constexpr const char* KolommenUitgesteld =
        "Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte, Plaatsnaam, "
        "ZodiacSystemeem, Ayanamsa, DirectieWaarde, DirectieMethode, Vraag, OuderRadix1Id, OuderRadix2Id, "
        "typeof(Posities), typeof(Huizen), Asc, Mc, HeersersOverrideJson, HeersersOverrideVersie, "
        "ComposietZodiacSysteem, ComposietAyanamsa, ComposietZodiacOffset, ComposietHarmonischeFactor, AangemaaktOp, "
        "BerekendOp";
    // The same without Id, for inserts and updates.
    static constexpr const char* KolommenZonderId =
        "PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte, Plaatsnaam, "
        "ZodiacSystemeem, Ayanamsa, DirectieWaarde, DirectieMethode, Vraag, OuderRadix1Id, OuderRadix2Id, Posities, "
        "Huizen, Asc, Mc, HeersersOverrideJson, HeersersOverrideVersie, ComposietZodiacSysteem, ComposietAyanamsa, "
        "ComposietZodiacOffset, ComposietHarmonischeFactor, AangemaaktOp, BerekendOp";
    static constexpr const char* ParametersZonderId =
        "$PersoonId, $Type, $Label, $GeboorteTijdUtc, $TijdzoneId, $Latitude, $Longitude, $Hoogte, $Plaatsnaam, "
        "$ZodiacSystemeem, $Ayanamsa, $DirectieWaarde, $DirectieMethode, $Vraag, $OuderRadix1Id, $OuderRadix2Id, "
        "$Posities, $Huizen, $Asc, $Mc, $HeersersOverrideJson, $HeersersOverrideVersie, $ComposietZodiacSysteem, "
        "$ComposietAyanamsa, $ComposietZodiacOffset, $ComposietHarmonischeFactor, $AangemaaktOp, $BerekendOp";

    // `logger` receives the lines about unreadable cells; null discards them. None for a
    // row with a value the chart cannot do without that does not read (an integer beyond
    // 32 bits, a birth time that is no date-time): that row is skipped, never the whole
    // list. An unreadable creation date reads as the minimum date-time (unknown), an
    // unreadable BerekendOp as not calculated.
    static std::shared_ptr<Radix> Map(const SqliteStatement& r, int o = 0, ISternwaldLogger* logger = nullptr);

    // Where the cache cells of charts read with MapUitgesteld are read from: the user
    // database, one short read connection per cell. Shared by the charts of one list.
    struct CacheBronnen {
        std::shared_ptr<const UitgesteldeLijst<PuntPositie>::IBron> Posities;
        std::shared_ptr<const UitgesteldeLijst<HuisCusp>::IBron> Huizen;

        static CacheBronnen Over(std::shared_ptr<IDbConnectionFactory> factory,
                                 std::shared_ptr<ISternwaldLogger> logger);
    };
    // A row of KolommenUitgesteld: positions and cusps stay in the database (none, without
    // a read, where the cell is NULL).
    static std::shared_ptr<Radix> MapUitgesteld(const SqliteStatement& r, int o, ISternwaldLogger* logger,
                                                const CacheBronnen& bronnen);
    // Reads what of the chart's cache is still in the database (a write binds the values;
    // this reads them before the write takes its lock).
    static void LeesUitgesteld(const Radix& chart);

    // One cache cell of chart `id` (`isNull` for NULL); an unreadable cell is logged and
    // gives none.
    static std::optional<Lijst<PuntPositie>> LeesPositiesCel(int id, std::string_view cel, bool isNull,
                                                             ISternwaldLogger* logger);
    static std::optional<Lijst<HuisCusp>> LeesHuizenCel(int id, std::string_view cel, bool isNull,
                                                        ISternwaldLogger* logger);
    static void BindNonId(SqliteOpdracht& cmd, const Radix& chart);

    // The type whose stored name equals the text exactly; anything else Geboortekaart.
    static ChartType ParseChartType(std::string_view tekst);

    static std::optional<std::string> SerializePosities(const std::optional<Lijst<PuntPositie>>& posities);
    static std::optional<std::string> SerializeHuizen(const std::optional<Lijst<HuisCusp>>& huizen);
    static std::optional<std::string> SerializeHeersersOverride(const std::shared_ptr<HeersersInstellingen>& h);

    // None for a missing or empty text; FormaatFout for text that does not parse.
    static std::optional<Lijst<PuntPositie>> DeserializePosities(const std::optional<std::string>& json);
    static std::optional<Lijst<HuisCusp>> DeserializeHuizen(const std::optional<std::string>& json);
    static std::shared_ptr<HeersersInstellingen> DeserializeHeersersOverride(const std::optional<std::string>& json);

    // Whether a stored override text is present and cannot be read.
    static bool IsOnleesbareOverride(const std::optional<std::string>& json);

private:
    // Every column but the two cache columns.
    static std::shared_ptr<Radix> MapKern(const SqliteStatement& r, int o, ISternwaldLogger* logger);
};

} // namespace vdv
