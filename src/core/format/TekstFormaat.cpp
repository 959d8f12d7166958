// Composite formatting: "{index[,width][:format]}" items filled from a list of arguments.

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/text/Utf8.h"

#include <string>
#include <string_view>

namespace vdv {

namespace {

[[noreturn]] void OngeldigPatroon(std::string_view patroon)
{
    throw FormaatFout("Ongeldig tekstpatroon: \"" + std::string(patroon) + "\".");
}

bool IsCijfer(char c) noexcept
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string FormatteerTekstLijst(const Cultuur& cultuur, std::string_view p, std::span<const FormaatArgument> args)
{
    std::string uit;
    uit.reserve(p.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < p.size()) {
        const char ch = p[i];
        if (ch == '}') {
            if (i + 1 < p.size() && p[i + 1] == '}') {
                uit.push_back('}');
                i += 2;
                continue;
            }
            OngeldigPatroon(p);
        }
        if (ch != '{') {
            uit.push_back(ch);
            ++i;
            continue;
        }
        if (i + 1 < p.size() && p[i + 1] == '{') {
            uit.push_back('{');
            i += 2;
            continue;
        }
        // An item: index, optional width, optional format.
        ++i;
        if (i >= p.size() || !IsCijfer(p[i])) OngeldigPatroon(p);
        std::size_t index = 0;
        while (i < p.size() && IsCijfer(p[i])) {
            index = index * 10 + static_cast<std::size_t>(p[i] - '0');
            if (index > 1'000'000) OngeldigPatroon(p);
            ++i;
        }
        while (i < p.size() && p[i] == ' ') ++i;
        long long breedte = 0;
        bool links = false;
        if (i < p.size() && p[i] == ',') {
            ++i;
            while (i < p.size() && p[i] == ' ') ++i;
            if (i < p.size() && p[i] == '-') {
                links = true;
                ++i;
            }
            if (i >= p.size() || !IsCijfer(p[i])) OngeldigPatroon(p);
            while (i < p.size() && IsCijfer(p[i])) {
                breedte = breedte * 10 + (p[i] - '0');
                if (breedte > 1'000'000) OngeldigPatroon(p);
                ++i;
            }
            while (i < p.size() && p[i] == ' ') ++i;
        }
        std::string_view formaat;
        if (i < p.size() && p[i] == ':') {
            const std::size_t begin = ++i;
            while (i < p.size() && p[i] != '}') {
                if (p[i] == '{') OngeldigPatroon(p);
                ++i;
            }
            formaat = p.substr(begin, i - begin);
        }
        if (i >= p.size() || p[i] != '}') OngeldigPatroon(p);
        ++i;
        if (index >= args.size()) {
            throw FormaatFout("Index " + std::to_string(index) + " in het tekstpatroon valt buiten de " +
                              std::to_string(args.size()) + " argumenten.");
        }
        const std::string tekst = args[index].Formatteer(formaat, cultuur);
        // The width counts UTF-16 units, as the texts' lengths do everywhere else.
        const auto lengte = static_cast<long long>(Utf16Lengte(tekst));
        const auto vulling = static_cast<std::size_t>(breedte > lengte ? breedte - lengte : 0);
        if (!links) uit.append(vulling, ' ');
        uit += tekst;
        if (links) uit.append(vulling, ' ');
    }
    return uit;
}

} // namespace vdv
