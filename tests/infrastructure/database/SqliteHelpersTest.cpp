// Binding and reading through the store helpers: NULLs, optional columns and the
// date-time texts.
#include "infrastructure/database/SqliteHelpers.h"

#include "core/base/Fouten.h"
#include "infrastructure/database/SqliteVerbinding.h"
#include "support/TijdelijkeMap.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using test::TijdelijkeMap;

// 2024-03-01 00:00 in ticks: 738945 days since 0001-01-01 (Python:
// (date(2024,3,1) - date(1,1,1)).days == 738945), times 864e9 ticks a day.
constexpr std::int64_t Dag20240301 = 738945LL * 864'000'000'000LL;
// 3600 seconds of 10,000,000 ticks; 24 of these make the 864e9 ticks of a day.
constexpr std::int64_t Uur = 36'000'000'000LL;

TEST(SqliteHelpersDatum, LenientReadingOfTheStoredForms)
{
    struct Geval {
        const char* tekst;
        std::int64_t ticks;
    };
    // The offset is subtracted to reach UTC: 09:30 at -02:30 becomes 12:00, and 00:30 at +01:00
    // becomes 23:30 on 29 February. A fraction counts as a decimal part of a second, so .5 is
    // 5,000,000 ticks and not 5.
    const Geval gevallen[] = {
        {"2024-03-01 12:00:00", Dag20240301 + 12 * Uur},       // datetime('now')
        {"2024-03-01T13:00:00+01:00", Dag20240301 + 12 * Uur}, // an offset
        {"2024-03-01T12:00:00Z", Dag20240301 + 12 * Uur},      // UTC mark
        {"2024-03-01T12:00:00.1234567Z", Dag20240301 + 12 * Uur + 1234567},
        {"2024-03-01T12:00:00.5", Dag20240301 + 12 * Uur + 5'000'000},
        {"2024-03-01T12:00", Dag20240301 + 12 * Uur},
        {"2024-03-01", Dag20240301},
        {"2024-03-01T09:30:00-02:30", Dag20240301 + 12 * Uur},
        {"2024-03-01T14:00:00+0200", Dag20240301 + 12 * Uur},
        {"2024-03-01T02:00:00+02", Dag20240301},
        {"2024-03-01T00:30:00+01:00", Dag20240301 - Uur / 2}, // crosses the date
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        const auto d = SqliteHelpers::LeesDatumTijd(g.tekst);
        // ASSERT and not EXPECT, because the value is dereferenced right after.
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->Ticks(), g.ticks);
        // Also holds for the texts without any zone, which are read as UTC.
        EXPECT_EQ(d->Kind(), DateTimeKind::Utc);
    }
    // Refusal is an empty result, not an exception. The texts cover a month and a day that do not
    // exist, an hour and an offset out of range, trailing text and single-digit parts.
    for (const char* fout : {"", "abc", "2024-13-01", "2024-02-30", "2024-03-01T25:00", "2024-03-01T12:00:00+15:00",
                             "2024-03-01T12:00:00 extra", "2024-3-1"}) {
        SCOPED_TRACE(fout);
        EXPECT_FALSE(SqliteHelpers::LeesDatumTijd(fout).has_value());
    }
}

TEST(SqliteHelpersDatum, WrittenFormsRoundTrip)
{
    // A minute is 600,000,000 ticks and a second 10,000,000, so this is 12:34:56 plus 1,234,567
    // ticks, which fill exactly the seven decimals written.
    const auto d = DateTime::FromTicks(Dag20240301 + 12 * Uur + 34 * 600'000'000LL + 56 * 10'000'000LL + 1234567,
                                       DateTimeKind::Utc);
    EXPECT_EQ(SqliteHelpers::DatumTijdTekst(d), "2024-03-01T12:34:56.1234567Z");
    // An unspecified reading is taken as UTC, as reading takes a text without zone.
    EXPECT_EQ(SqliteHelpers::DatumTijdTekst(d.SpecifyKind(DateTimeKind::Unspecified)), "2024-03-01T12:34:56.1234567Z");
    EXPECT_EQ(SqliteHelpers::LeesDatumTijd(SqliteHelpers::DatumTijdTekst(d))->Ticks(), d.Ticks());

    // The offset form keeps the local clock time: 13:34 stays 13:34 with +01:00 behind it, and is
    // not turned into 12:34 UTC.
    const DateTimeOffset plus(2024, 3, 1, 13, 34, 56, 0, TimeSpan::FromHours(1));
    EXPECT_EQ(SqliteHelpers::DatumTijdOffsetTekst(plus), "2024-03-01T13:34:56.0000000+01:00");
    // -330 minutes is five and a half hours, so the sign has to cover hours and minutes together:
    // -05:30.
    const DateTimeOffset min(2024, 3, 1, 7, 4, 56, 0, TimeSpan::FromMinutes(-330));
    EXPECT_EQ(SqliteHelpers::DatumTijdOffsetTekst(min), "2024-03-01T07:04:56.0000000-05:30");
    const auto terug = SqliteHelpers::LeesDatumTijdOffset("2024-03-01T07:04:56.0000000-05:30");
    ASSERT_TRUE(terug.has_value());
    EXPECT_TRUE(terug->EqualsExact(min));
}

TEST(SqliteHelpersBinding, AbsentValuesAreNullAndColumnsReadBack)
{
    TijdelijkeMap map;
    auto c = SqliteVerbinding::OpenDirect(map / "t.db", SqliteVerbinding::Modus::Aanmaken);
    // The columns have no declared type, so SQLite converts nothing on storing and typeof shows
    // what was really bound.
    EXPECT_EQ(SqliteHelpers::Exec(*c, "CREATE TABLE T (A, B, C, D, E)"), 0);
    SqliteOpdracht ins(*c, "INSERT INTO T VALUES ($A, $B, $C, $D, $E)");
    SqliteHelpers::Param(ins, "$A", sqlitewaarde::Van(std::optional<int>{}));
    SqliteHelpers::ParamDt(ins, "$B", std::nullopt);
    // An empty string is a value, not an absence: it must be stored as text and read back as ""
    // further down.
    SqliteHelpers::Param(ins, "$C", sqlitewaarde::Van(std::string()));
    SqliteHelpers::ParamDt(ins, "$D", DateTime(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    SqliteHelpers::Param(ins, "$E", sqlitewaarde::Van(2.5));
    EXPECT_EQ(ins.VoerUit(), 1);

    // Columns 0 to 2 are the type names, so A to E are read at 3 to 7. The command is a temporary
    // that is gone before the first step, so the reader must be usable without it.
    auto r = SqliteOpdracht(*c, "SELECT typeof(A), typeof(B), typeof(C), A, B, C, D, E FROM T").Lees();
    ASSERT_TRUE(r.Stap());
    EXPECT_EQ(r.Tekst(0), "null");
    EXPECT_EQ(r.Tekst(1), "null");
    EXPECT_EQ(r.Tekst(2), "text");
    EXPECT_FALSE(SqliteHelpers::GetNullInt(r, 3).has_value());
    EXPECT_FALSE(SqliteHelpers::GetNullDateTimeFlex(r, 4).has_value());
    EXPECT_EQ(SqliteHelpers::GetNullString(r, 5), std::optional<std::string>(""));
    EXPECT_EQ(SqliteHelpers::GetDateTimeFlex(r, 6).Ticks(), Dag20240301 + 12 * Uur);
    EXPECT_EQ(SqliteHelpers::GetNullDouble(r, 7), std::optional<double>(2.5));
    // The variant without an optional result has no way to report NULL, so it throws. The reader
    // is still on the same row, with the NULL of B in column 4.
    EXPECT_THROW(SqliteHelpers::GetDateTimeFlex(r, 4), ArgumentFout);
    EXPECT_THROW(SqliteHelpers::GetDateTimeOffsetFlex(r, 4), ArgumentFout);
}

TEST(SqliteHelpersBinding, UnparsableDateIsAFormatErrorAndMissingParameterIsRefused)
{
    TijdelijkeMap map;
    auto c = SqliteVerbinding::OpenDirect(map / "t.db", SqliteVerbinding::Modus::Aanmaken);
    auto r = SqliteOpdracht(*c, "SELECT 'gisteren'").Lees();
    ASSERT_TRUE(r.Stap());
    // A text that is present but unreadable gives a different exception type than the NULL in the
    // test above.
    EXPECT_THROW(SqliteHelpers::GetDateTimeFlex(r, 0), FormaatFout);
    SqliteOpdracht cmd(*c, "SELECT $ontbreekt");
    // SQLite itself would treat an unbound parameter as NULL and answer quietly; the command
    // refuses to run instead.
    EXPECT_THROW(cmd.Scalar(), OngeldigeBewerkingFout);
}

TEST(SqliteOpdrachtTest, InsertThenScalarRunsEachStatementOnce)
{
    TijdelijkeMap map;
    auto c = SqliteVerbinding::OpenDirect(map / "t.db", SqliteVerbinding::Modus::Aanmaken);
    SqliteHelpers::Exec(*c, "CREATE TABLE T (Id INTEGER PRIMARY KEY AUTOINCREMENT, A TEXT)");
    for (int verwacht = 1; verwacht <= 3; ++verwacht) {
        // The scalar must come from the SELECT, after the INSERT has run once. Were the INSERT run
        // twice, the first round would already give 2 instead of 1.
        SqliteOpdracht cmd(*c, "INSERT INTO T (A) VALUES ($A); SELECT last_insert_rowid();");
        cmd.Param("$A", "x");
        EXPECT_EQ(cmd.ScalarInt32(), verwacht);
    }
    EXPECT_EQ(SqliteOpdracht(*c, "SELECT COUNT(*) FROM T").ScalarInt32(), 3);
    // Rows 2 and 3 have an Id above 1, so the changed-row count is 2.
    EXPECT_EQ(SqliteHelpers::Exec(*c, "UPDATE T SET A = $A WHERE Id > $id", {{"$A", "y"}, {"$id", std::int64_t{1}}}),
              2);
}

} // namespace
} // namespace vdv
