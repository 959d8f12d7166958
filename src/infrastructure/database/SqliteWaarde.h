#pragma once

// One value bound to or read from SQLite: NULL, a 64-bit integer, a double or UTF-8
// text. Optionals and flags turn into these through Van(); an absent optional is NULL.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vdv {

using SqliteWaarde = std::variant<std::monostate, std::int64_t, double, std::string>;

namespace sqlitewaarde {

inline SqliteWaarde Van(std::monostate)
{
    return {};
}
inline SqliteWaarde Van(bool b)
{
    return std::int64_t{b ? 1 : 0};
}
inline SqliteWaarde Van(const char* s)
{
    return s == nullptr ? SqliteWaarde{} : SqliteWaarde{std::string(s)};
}
inline SqliteWaarde Van(std::string_view s)
{
    return std::string(s);
}
inline SqliteWaarde Van(const std::string& s)
{
    return s;
}
inline SqliteWaarde Van(std::string&& s)
{
    return std::move(s);
}

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) SqliteWaarde Van(T v)
{
    return static_cast<std::int64_t>(v);
}

template <class T>
requires std::is_floating_point_v<T> SqliteWaarde Van(T v)
{
    return static_cast<double>(v);
}

template <class T> SqliteWaarde Van(const std::optional<T>& v)
{
    if (!v) return {};
    return Van(*v);
}

inline bool IsNull(const SqliteWaarde& w) noexcept
{
    return std::holds_alternative<std::monostate>(w);
}

} // namespace sqlitewaarde
} // namespace vdv
