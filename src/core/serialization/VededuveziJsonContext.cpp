#include "core/serialization/VededuveziJsonContext.h"

#include "core/base/Fouten.h"
#include "core/serialization/ExterneRecordVelden.h"
#include "core/serialization/JsonVorm.h"
#include "core/settings/AppSettings.h"

#include <istream>
#include <ostream>

namespace vdv {

template <class T> std::string JsonToegang<T>::Schrijf(const T& waarde) const
{
    return json::SchrijfTekst(waarde);
}

template <class T> void JsonToegang<T>::Schrijf(std::ostream& uit, const T& waarde) const
{
    const std::string tekst = json::SchrijfTekst(waarde);
    uit.write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
    uit.flush();
    if (!uit) throw IoFout("JSON-schrijffout: de uitvoer kon niet worden geschreven");
}

template <class T> T JsonToegang<T>::Lees(std::string_view tekst) const
{
    return json::LeesTekst<T>(tekst);
}

template <class T> T JsonToegang<T>::Lees(std::istream& invoer) const
{
    return json::LeesBoom<T>(json::ParseDocument(invoer));
}

template <class T> JsonBoom JsonToegang<T>::NaarBoom(const T& waarde) const
{
    return json::NaarBoom(waarde);
}

template <class T> T JsonToegang<T>::UitBoom(const JsonBoom& boom) const
{
    return json::LeesBoom<T>(boom);
}

template class JsonToegang<std::optional<AppSettings>>;
template class JsonToegang<std::optional<HeersersInstellingen>>;
template class JsonToegang<std::optional<std::vector<PuntPositie>>>;
template class JsonToegang<std::optional<std::vector<HuisCusp>>>;
template class JsonToegang<std::optional<ChartDisplaySettings>>;
template class JsonToegang<std::optional<PrintExportInstellingen>>;
template class JsonToegang<std::optional<TweeWielenExportInstellingen>>;
template class JsonToegang<std::optional<TijdsherenInstellingen>>;

namespace {
template <class T> const JsonToegang<T>& Toegang()
{
    static const JsonToegang<T> toegang;
    return toegang;
}
} // namespace

const JsonToegang<std::optional<AppSettings>>& VededuveziJsonContext::AppSettings()
{
    return Toegang<std::optional<::vdv::AppSettings>>();
}
const JsonToegang<std::optional<HeersersInstellingen>>& VededuveziJsonContext::HeersersInstellingen()
{
    return Toegang<std::optional<::vdv::HeersersInstellingen>>();
}
const JsonToegang<std::optional<std::vector<PuntPositie>>>& VededuveziJsonContext::ListPuntPositie()
{
    return Toegang<std::optional<std::vector<PuntPositie>>>();
}
const JsonToegang<std::optional<std::vector<HuisCusp>>>& VededuveziJsonContext::ListHuisCusp()
{
    return Toegang<std::optional<std::vector<HuisCusp>>>();
}
const JsonToegang<std::optional<ChartDisplaySettings>>& VededuveziJsonContext::ChartDisplaySettings()
{
    return Toegang<std::optional<::vdv::ChartDisplaySettings>>();
}
const JsonToegang<std::optional<PrintExportInstellingen>>& VededuveziJsonContext::PrintExportInstellingen()
{
    return Toegang<std::optional<::vdv::PrintExportInstellingen>>();
}
const JsonToegang<std::optional<TweeWielenExportInstellingen>>& VededuveziJsonContext::TweeWielenExportInstellingen()
{
    return Toegang<std::optional<::vdv::TweeWielenExportInstellingen>>();
}
const JsonToegang<std::optional<TijdsherenInstellingen>>& VededuveziJsonContext::TijdsherenInstellingen()
{
    return Toegang<std::optional<::vdv::TijdsherenInstellingen>>();
}

} // namespace vdv
