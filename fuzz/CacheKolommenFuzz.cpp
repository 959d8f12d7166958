// Fuzz target: the fast reader of the chart cache columns Posities and Huizen. Whatever
// it takes, the JSON contract must take too, with the same points and bit-for-bit the
// same numbers; whatever the contract refuses, it must refuse.
//
// Built with the whole engine (the seeded mutation loop, GCC) the oracle is the contract
// itself. Built on its own with clang for libFuzzer (the contract's settings records are
// beyond that compiler) the oracle is the JSON parser the contract stands on, read the
// way the contract reads these columns.
#include "core/base/Enum.h"
#include "infrastructure/repositories/SnelleCacheLezer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if defined(VDV_FUZZ_CONTRACT)
#include "core/base/Fouten.h"
#include "core/serialization/VededuveziJsonContext.h"
#else
#include <nlohmann/json.hpp>
#endif

namespace {

using namespace vdv;

[[noreturn]] void Faal(const char* wat)
{
    std::fprintf(stderr, "fuzz cachekolommen: %s\n", wat);
    std::abort();
}

bool Zelfde(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

#if defined(VDV_FUZZ_CONTRACT)

std::optional<std::vector<PuntPositie>> ContractPosities(std::string_view t)
{
    try {
        return VededuveziJsonContext::ListPuntPositie().Lees(t);
    } catch (const FormaatFout&) {
        return std::nullopt;
    }
}

std::optional<std::vector<HuisCusp>> ContractHuizen(std::string_view t)
{
    try {
        return VededuveziJsonContext::ListHuisCusp().Lees(t);
    } catch (const FormaatFout&) {
        return std::nullopt;
    }
}

#else

// The elements as the contract builds them from a parsed array: the known keys taken
// (a point by member name), missing ones at their defaults.
std::optional<nlohmann::json> Array(std::string_view t)
{
    auto j = nlohmann::json::parse(t.begin(), t.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_array()) return std::nullopt;
    for (const auto& e : j) {
        if (!e.is_object()) return std::nullopt;
    }
    return j;
}

std::optional<double> Getal(const nlohmann::json& e, const char* sleutel, double standaard)
{
    if (!e.contains(sleutel)) return standaard;
    if (!e[sleutel].is_number()) return std::nullopt;
    return e[sleutel].get<double>();
}

std::optional<std::vector<PuntPositie>> ContractPosities(std::string_view t)
{
    const auto j = Array(t);
    if (!j) return std::nullopt;
    std::vector<PuntPositie> uit;
    for (const auto& e : *j) {
        PuntPositie p{};
        if (!e.contains("punt") || !e["punt"].is_string()) return std::nullopt;
        const auto punt = EnumUitNaam<AstroPoint>(e["punt"].get<std::string>());
        if (!punt) return std::nullopt;
        p.Punt = *punt;
        const auto lon = Getal(e, "longitude", 0), lat = Getal(e, "latitude", 0), afst = Getal(e, "distance", 1),
                   snel = Getal(e, "speed", 0);
        if (!lon || !lat || !afst || !snel) return std::nullopt;
        p.Longitude = *lon;
        p.Latitude = *lat;
        p.Distance = *afst;
        p.Speed = *snel;
        uit.push_back(p);
    }
    return uit;
}

std::optional<std::vector<HuisCusp>> ContractHuizen(std::string_view t)
{
    const auto j = Array(t);
    if (!j) return std::nullopt;
    std::vector<HuisCusp> uit;
    for (const auto& e : *j) {
        HuisCusp h{};
        if (e.contains("huis")) {
            const auto& w = e["huis"];
            if (!w.is_number_integer()) return std::nullopt;
            const auto v = w.get<std::int64_t>();
            if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
            h.Huis = static_cast<int>(v);
        }
        const auto lon = Getal(e, "longitude", 0);
        if (!lon) return std::nullopt;
        h.Longitude = *lon;
        uit.push_back(h);
    }
    return uit;
}

#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    if (const auto snel = SnelleCacheLezer::Posities(tekst)) {
        const auto contract = ContractPosities(tekst);
        if (!contract) Faal("Posities: de snelle lezer neemt een tekst die het contract weigert");
        if (contract->size() != snel->size()) Faal("Posities: een ander aantal elementen");
        for (std::size_t i = 0; i < snel->size(); ++i) {
            const auto& a = (*snel)[i];
            const auto& b = (*contract)[i];
            if (a.Punt != b.Punt || !Zelfde(a.Longitude, b.Longitude) || !Zelfde(a.Latitude, b.Latitude) ||
                !Zelfde(a.Distance, b.Distance) || !Zelfde(a.Speed, b.Speed)) {
                Faal("Posities: een andere waarde dan het contract");
            }
        }
    }
    if (const auto snel = SnelleCacheLezer::Huizen(tekst)) {
        const auto contract = ContractHuizen(tekst);
        if (!contract) Faal("Huizen: de snelle lezer neemt een tekst die het contract weigert");
        if (contract->size() != snel->size()) Faal("Huizen: een ander aantal elementen");
        for (std::size_t i = 0; i < snel->size(); ++i) {
            if ((*snel)[i].Huis != (*contract)[i].Huis || !Zelfde((*snel)[i].Longitude, (*contract)[i].Longitude)) {
                Faal("Huizen: een andere waarde dan het contract");
            }
        }
    }
    return 0;
}
