/*
 * Works out sign, degree, minutes and seconds from the stored longitude on each call, and formats,
 * compares and hashes the position. The numeric members take the raw longitude and truncate, while
 * ToString takes its parts from GraadDelen, which rounds, so the two may show different seconds
 * for one value. Nothing derived is stored, so a changed Longitude shows at once in every member.
 */
#include "core/values/EclipticPosition.h"

#include "core/base/Record.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/HoekWiskunde.h"

#include <cmath>
#include <cstdint>

namespace vdv {

namespace {

// The fraction of a degree that minutes and seconds are taken from; absent when the
// longitude is not finite (converting NaN to int is undefined).
std::optional<double> MinutenWaarde(double graadInTeken) noexcept
{
    if (!std::isfinite(graadInTeken)) return std::nullopt;
    return std::fmod(graadInTeken, 1.0) * 60.0;
}

} // namespace

std::optional<Zodiac> EclipticPosition::Sign() const noexcept
{
    const auto index = HoekWiskunde::TekenIndex(Longitude);
    if (!index) return std::nullopt;
    return static_cast<Zodiac>(*index);
}

double EclipticPosition::DegreeInSign() const noexcept
{
    // std::fmod keeps the sign: 95.5 gives 5.5 and -10 gives -10. A NaN or infinite longitude
    // gives NaN here, which MinutenWaarde then turns into an absent value.
    return std::fmod(Longitude, 30.0);
}

std::optional<int> EclipticPosition::Minutes() const noexcept
{
    const auto m = MinutenWaarde(DegreeInSign());
    if (!m) return std::nullopt;
    return static_cast<int>(*m);
}

std::optional<int> EclipticPosition::Seconds() const noexcept
{
    const auto m = MinutenWaarde(DegreeInSign());
    if (!m) return std::nullopt;
    // The fraction of the minutes gives the seconds: 15.5078125 gives 30.46875 minutes, and
    // 0.46875 * 60 = 28.125 becomes 28.
    return static_cast<int>(std::fmod(*m, 1.0) * 60.0);
}

std::string EclipticPosition::ToString() const
{
    const auto delen = GraadDelen::VanLengte(Longitude);
    if (!delen) return "\u2014";

    const Cultuur& cultuur = Cultuur::Huidig();
    std::string tekst = FormatteerGetal(std::int64_t{delen->Graden}, "D", cultuur);
    tekst += "\u00B0 ";
    tekst += NaamOfGetal(delen->Teken);
    tekst += ' ';
    tekst += FormatteerGetal(std::int64_t{delen->Minuten}, "D2", cultuur);
    tekst += "' ";
    tekst += FormatteerGetal(std::int64_t{delen->Seconden}, "D2", cultuur);
    tekst += '"';
    return tekst;
}

bool operator==(const EclipticPosition& a, const EclipticPosition& b) noexcept
{
    return record::VeldGelijk(a.Longitude, b.Longitude) && record::VeldGelijk(a.Latitude, b.Latitude) &&
           record::VeldGelijk(a.Distance, b.Distance);
}

std::size_t HashWaarde(const EclipticPosition& p) noexcept
{
    // Covers the same three fields as operator==; a field added to one must go into the other, or
    // equal positions could hash differently.
    std::size_t seed = record::VeldHash(p.Longitude);
    seed = record::Combineer(seed, record::VeldHash(p.Latitude));
    return record::Combineer(seed, record::VeldHash(p.Distance));
}

} // namespace vdv
