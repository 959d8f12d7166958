#include "platform/paden/TaalRegels.h"

#include <algorithm>
#include <exception>

namespace vdv {

namespace {

std::string Klein(std::string s)
{
    for (auto& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

} // namespace

std::string TaalRegels::UitWindowsLocale(int aantal, std::string_view naam)
{
    if (aantal < 2) return {};
    std::string tekst(naam.substr(0, std::min(naam.size(), static_cast<std::size_t>(aantal - 1))));
    const auto streep = tekst.find('-');
    if (streep != std::string::npos && streep > 0) tekst.resize(streep);
    return Klein(std::move(tekst));
}

std::string TaalRegels::NormaliseerVoorkeurstaal(const std::optional<std::string>& taal)
{
    if (!taal || taal->empty() || *taal == "C" || *taal == "POSIX") return {};
    std::string deel = taal->substr(0, taal->find_first_of("-_"));
    if (deel.size() <= 1) return {};
    return Klein(std::move(deel));
}

std::string TaalRegels::UitOmgeving(const PadRegels::Omgeving& omgeving)
{
    if (!omgeving) return {};
    for (const char* naam : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto w = omgeving(naam);
        if (!w || w->empty() || *w == "C" || *w == "POSIX" || w->size() == 1) continue;
        return Klein(w->substr(0, 2));
    }
    return {};
}

std::string TaalRegels::MacOS(const std::function<std::optional<std::string>()>& voorkeur,
                              const PadRegels::Omgeving& omgeving)
{
    try {
        if (voorkeur) {
            auto t = NormaliseerVoorkeurstaal(voorkeur());
            if (!t.empty()) return t;
        }
    } catch (const std::exception&) {
        // The preferred-language source failed: the environment decides.
    }
    try {
        return UitOmgeving(omgeving);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace vdv
