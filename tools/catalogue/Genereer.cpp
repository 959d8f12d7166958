// The C++ made from the catalogue: the text members of the interface, the four language
// classes that return their texts, and the QML-facing properties.

#include "Catalogus.h"

#include <sstream>

namespace vdv::catalogus {
namespace {

constexpr std::array<std::string_view, 4> kKlassen = {"StringsNlTeksten", "StringsEnTeksten", "StringsDeTeksten",
                                                      "StringsFrTeksten"};

constexpr std::string_view kKop = "// Generated from src/localization/catalogue by vdv_catalogus; do not edit.\n";

std::string Letterlijk(std::string_view s)
{
    std::string uit = "\"";
    for (char c : s) {
        switch (c) {
        case '"':
            uit += "\\\"";
            break;
        case '\\':
            uit += "\\\\";
            break;
        case '\n':
            uit += "\\n";
            break;
        case '\t':
            uit += "\\t";
            break;
        default:
            uit.push_back(c);
        }
    }
    // "??" followed by another character once made a trigraph; keep the pair apart anyway.
    std::string veilig;
    for (std::size_t i = 0; i < uit.size(); ++i) {
        veilig.push_back(uit[i]);
        if (uit[i] == '?' && i + 1 < uit.size() && uit[i + 1] == '?') veilig += "\"\"";
    }
    return veilig + "\"";
}

// Every member of the interface is declared, also those of groups not written yet, so
// that code can use a member before its texts exist. A member is the catalogue row of that
// name when there is one.
struct Lid {
    std::string Naam;
    const Rij* Bron = nullptr;
};

std::vector<Lid> Leden(const Catalogus& c, const Referentie& ref, bool hand)
{
    std::map<std::string, const Rij*> rijen;
    for (const auto& b : c.Bestanden)
        for (const auto& r : b.Rijen) rijen.emplace(r.Lid, &r);
    std::vector<Lid> leden;
    for (const auto& l : ref.Leden) {
        if (l.Hand != hand) continue;
        const auto it = rijen.find(l.Lid);
        leden.push_back({l.Lid, it == rijen.end() ? nullptr : it->second});
    }
    return leden;
}

// The text a class returns: its own, else the Dutch, else the member's name (for a text not
// written yet, so that a reader sees which one it is); a member in C++ without a row has no
// cell.
std::string TekstVoor(const Lid& l, std::size_t taal, bool hand)
{
    if (l.Bron && !l.Bron->Tekst[taal].empty()) return l.Bron->Tekst[taal];
    if (l.Bron && !l.Bron->Tekst[0].empty()) return l.Bron->Tekst[0];
    return hand ? std::string() : l.Naam;
}

} // namespace

std::map<std::string, std::string> GenereerEngine(const Catalogus& c, const Referentie& ref)
{
    const auto rijen = Leden(c, ref, false);
    const auto hand = Leden(c, ref, true);
    std::map<std::string, std::string> uit;

    std::ostringstream h;
    h << "#pragma once\n\n"
      << kKop << R"(
// The text members of IAppStrings, one read-only text per member, in declaration order.

#include <span>
#include <string_view>

namespace vdv {

class AppTekstLeden {
public:
    virtual ~AppTekstLeden() = default;

)";
    for (const Lid& r : rijen) h << "    virtual std::string_view " << r.Naam << "() const = 0;\n";
    h << R"(
protected:
    // The cell of a member whose body is written in C++ ("TooltipWielPunt"), empty when
    // the catalogue has no such row.
    virtual std::string_view HandCel(std::string_view lid) const = 0;
};

// Every text member with its name, in declaration order.
struct AppTekstLid {
    std::string_view Naam;
    std::string_view (AppTekstLeden::*Lees)() const;
};

inline constexpr int kAppTekstAantal = )"
      << rijen.size() << R"(;

std::span<const AppTekstLid> AppTekstLedenLijst() noexcept;

} // namespace vdv
)";
    uit["AppTekstLeden.h"] = h.str();

    std::ostringstream k;
    k << "#pragma once\n\n"
      << kKop << R"(
// The texts of the four languages. The language classes of the localization library derive
// from these and add the members written in C++.

#include "localization/IAppStrings.h"

namespace vdv {
)";
    for (std::size_t t = 0; t < 4; ++t) {
        k << "\nclass " << kKlassen[t] << " : public IAppStrings {\npublic:\n";
        k << "    std::string_view TaalCode() const override;\n";
        for (const Lid& r : rijen) k << "    std::string_view " << r.Naam << "() const override;\n";
        k << "\nprotected:\n    std::string_view HandCel(std::string_view lid) const override;\n};\n";
    }
    k << "\n} // namespace vdv\n";
    uit["StringsTeksten.h"] = k.str();

    std::ostringstream s;
    s << kKop << "\n#include \"catalogus/StringsTeksten.h\"\n\n#include <array>\n\nnamespace vdv {\n\n";
    s << "using namespace std::string_view_literals;\n\n";
    for (std::size_t t = 0; t < 4; ++t) {
        const std::string_view kl = kKlassen[t];
        s << "std::string_view " << kl << "::TaalCode() const\n{\n    return \"" << kTalen[t] << "\"sv;\n}\n\n";
        for (const Lid& r : rijen) {
            s << "std::string_view " << kl << "::" << r.Naam << "() const\n{\n    return "
              << Letterlijk(TekstVoor(r, t, false)) << "sv;\n}\n\n";
        }
        s << "std::string_view " << kl << "::HandCel(std::string_view lid) const\n{\n";
        for (const Lid& r : hand) {
            s << "    if (lid == \"" << r.Naam << "\"sv) return " << Letterlijk(TekstVoor(r, t, true)) << "sv;\n";
        }
        s << "    static_cast<void>(lid);\n    return {};\n}\n\n";
    }
    s << "namespace {\nconstexpr std::array<AppTekstLid, " << rijen.size() << "> kLeden = {{\n";
    for (const Lid& r : rijen) s << "    {\"" << r.Naam << "\"sv, &AppTekstLeden::" << r.Naam << "},\n";
    s << "}};\n} // namespace\n\nstd::span<const AppTekstLid> AppTekstLedenLijst() noexcept\n{\n    return "
         "kLeden;\n}\n\n";
    s << "} // namespace vdv\n";
    uit["StringsTeksten.cpp"] = s.str();
    return uit;
}

std::map<std::string, std::string> GenereerQml(const Catalogus& c, const Referentie& ref)
{
    const auto rijen = Leden(c, ref, false);
    std::ostringstream h;
    h << "#pragma once\n\n"
      << kKop << R"(
// One QML property per text member of IAppStrings, all notified by one signal, so that a
// layout binds Strings.HeaderLagen and reads it again after a language switch.

#include <QObject>
#include <QString>

namespace vdv {

class StringsObjectLeden : public QObject {
    Q_OBJECT
)";
    for (const Lid& r : rijen) {
        h << "    Q_PROPERTY(QString " << r.Naam << " READ " << r.Naam << " NOTIFY tekstenGewijzigd)\n";
    }
    h << R"(
public:
    using QObject::QObject;

)";
    int i = 0;
    for (const Lid& r : rijen) h << "    QString " << r.Naam << "() const { return Tekst(" << i++ << "); }\n";
    h << R"(
signals:
    void tekstenGewijzigd();

protected:
    // The text of member `index` of the generated member list in the current language.
    virtual QString Tekst(int index) const = 0;
};

} // namespace vdv
)";
    return {{"StringsObjectLeden.h", h.str()}};
}

} // namespace vdv::catalogus
