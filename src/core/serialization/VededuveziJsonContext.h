#pragma once

// The one JSON contract of the system: the settings file, the chart table's JSON
// columns and the in-memory trees the screens compare all go through it, with one fixed
// set of options (compact output, camelCase keys with four explicit exceptions, unset
// members left out, enumerations by member name, exact key matching, unknown keys
// skipped, depth 64). It keeps no state: any thread may use it at any time.
//
// Each typed accessor writes a value as text, into a stream or into a tree, and reads
// one back; a document that is the JSON literal null reads as "no value". A read fails
// as a whole with FormaatFout (the message names the place of the offending value); a
// write fails with FormaatFout on a non-finite number. Other registered types are
// served by the templates of core/serialization/JsonVorm.h (json::SchrijfTekst,
// json::LeesTekst, json::NaarBoom, json::LeesBoom); a type outside the contract does not
// compile there (json::IsGeregistreerd<T> tells).

#include "core/serialization/JsonBoom.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class AppSettings;
class ChartDisplaySettings;
class PrintExportInstellingen;
class TweeWielenExportInstellingen;
struct HeersersInstellingen;
struct TijdsherenInstellingen;
struct PuntPositie;
struct HuisCusp;

template <class T> class JsonToegang {
public:
    std::string Schrijf(const T& waarde) const;
    // Compact UTF-8 without byte-order mark; throws IoFout when the stream fails.
    void Schrijf(std::ostream& uit, const T& waarde) const;
    T Lees(std::string_view tekst) const;
    // Reads the whole stream; a leading UTF-8 byte-order mark is accepted.
    T Lees(std::istream& invoer) const;
    // A tree with exactly the keys and value forms of the text.
    JsonBoom NaarBoom(const T& waarde) const;
    T UitBoom(const JsonBoom& boom) const;
};

class VededuveziJsonContext {
public:
    // The settings file "instellingen.json".
    static const JsonToegang<std::optional<::vdv::AppSettings>>& AppSettings();
    // The chart column HeersersOverrideJson.
    static const JsonToegang<std::optional<::vdv::HeersersInstellingen>>& HeersersInstellingen();
    // The chart columns Posities and Huizen.
    static const JsonToegang<std::optional<std::vector<PuntPositie>>>& ListPuntPositie();
    static const JsonToegang<std::optional<std::vector<HuisCusp>>>& ListHuisCusp();
    // The in-memory trees of the desktop's settings comparison.
    static const JsonToegang<std::optional<::vdv::ChartDisplaySettings>>& ChartDisplaySettings();
    static const JsonToegang<std::optional<::vdv::PrintExportInstellingen>>& PrintExportInstellingen();
    static const JsonToegang<std::optional<::vdv::TweeWielenExportInstellingen>>& TweeWielenExportInstellingen();
    static const JsonToegang<std::optional<::vdv::TijdsherenInstellingen>>& TijdsherenInstellingen();
};

} // namespace vdv
