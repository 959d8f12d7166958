// vdv_landnamen: the country table of place labels as C++, from data/landnamen/landen.tsv
// (the codes in their order, the Dutch names and the exonyms that replace formal ISO names),
// data/landnamen/eerdere-namen.tsv (names earlier tables gave, which stored labels may still
// end in) and Debian's iso-codes (the English names of ISO 3166-1, the common name where it
// has one, and their German and French translations). Nothing is fetched: the build reads the
// installed package.
//
//   vdv_landnamen <landen.tsv> <eerdere-namen.tsv> <iso_3166-1.json> <locale folder> <output .cpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Lees(const std::filesystem::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + pad.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The translations of a gettext .mo file: original -> translated.
std::map<std::string, std::string> LeesMo(const std::filesystem::path& pad)
{
    const std::string d = Lees(pad);
    auto woord = [&](std::size_t pos, bool omgekeerd) {
        if (pos + 4 > d.size()) throw std::runtime_error(pad.string() + " is cut short");
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = static_cast<std::uint32_t>(static_cast<unsigned char>(d[pos + static_cast<std::size_t>(i)]));
            w |= omgekeerd ? b << (8 * (3 - i)) : b << (8 * i);
        }
        return w;
    };
    const std::uint32_t magie = woord(0, false);
    const bool omgekeerd = magie == 0xde120495u;
    if (!omgekeerd && magie != 0x950412deu) throw std::runtime_error(pad.string() + " is no .mo file");
    const std::uint32_t n = woord(8, omgekeerd), origineel = woord(12, omgekeerd), vertaald = woord(16, omgekeerd);
    std::map<std::string, std::string> uit;
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t lo = woord(origineel + 8 * i, omgekeerd), po = woord(origineel + 8 * i + 4, omgekeerd);
        const std::uint32_t lv = woord(vertaald + 8 * i, omgekeerd), pv = woord(vertaald + 8 * i + 4, omgekeerd);
        if (static_cast<std::size_t>(po) + lo > d.size() || static_cast<std::size_t>(pv) + lv > d.size()) {
            throw std::runtime_error(pad.string() + " has a string outside the file");
        }
        uit.emplace(d.substr(po, lo), d.substr(pv, lv));
    }
    return uit;
}

std::vector<std::string> Velden(const std::string& regel)
{
    std::vector<std::string> v;
    std::size_t begin = 0;
    for (;;) {
        const auto tab = regel.find('\t', begin);
        v.push_back(regel.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin));
        if (tab == std::string::npos) return v;
        begin = tab + 1;
    }
}

std::string Letterlijk(const std::string& s)
{
    std::string uit = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') uit.push_back('\\');
        uit.push_back(c);
    }
    return uit + "\"";
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 6) {
        std::cerr << "usage: vdv_landnamen <landen.tsv> <eerdere-namen.tsv> <iso_3166-1.json> <locale folder> "
                     "<output .cpp>\n";
        return 2;
    }
    const auto iso = nlohmann::json::parse(Lees(argv[3]));
    std::map<std::string, std::string> engels;
    for (const auto& land : iso.at("3166-1")) {
        const std::string code = land.at("alpha_2");
        engels[code] = land.contains("common_name") ? land.at("common_name").get<std::string>()
                                                    : land.at("name").get<std::string>();
    }
    const std::filesystem::path locale = argv[4];
    const auto duits = LeesMo(locale / "de/LC_MESSAGES/iso_3166-1.mo");
    const auto frans = LeesMo(locale / "fr/LC_MESSAGES/iso_3166-1.mo");

    std::istringstream tabel(Lees(argv[1]));
    std::string regel;
    std::ostringstream rijen;
    std::set<std::string> codes;
    int aantal = 0;
    bool kop = false;
    while (std::getline(tabel, regel)) {
        if (regel.empty() || regel[0] == '#') continue;
        if (!kop) {
            if (regel != "code\tnl\ten\tde\tfr")
                throw std::runtime_error("landen.tsv: the first row is code, nl, en, de, fr");
            kop = true;
            continue;
        }
        auto v = Velden(regel);
        if (v.size() != 5 || v[0].size() != 2 || v[1].empty()) throw std::runtime_error("landen.tsv: bad row " + regel);
        const auto en = engels.find(v[0]);
        auto uitIso = [&](const std::map<std::string, std::string>& vertaling, const char* taal) {
            if (en == engels.end()) throw std::runtime_error(v[0] + " is not in iso-codes: give its " + taal + " name");
            const auto t = vertaling.find(en->second);
            if (t == vertaling.end() || t->second.empty()) {
                throw std::runtime_error(v[0] + " has no " + taal + " name in iso-codes: give it");
            }
            return t->second;
        };
        if (v[2].empty()) {
            if (en == engels.end()) throw std::runtime_error(v[0] + " is not in iso-codes: give its English name");
            v[2] = en->second;
        }
        if (v[3].empty()) v[3] = uitIso(duits, "German");
        if (v[4].empty()) v[4] = uitIso(frans, "French");
        // A label is a place, ", " and the country: a country name with a comma of its own reads
        // as a place with a region ("Road Town, Virgin Islands, British").
        for (std::size_t t = 1; t < v.size(); ++t) {
            if (v[t].find(", ") != std::string::npos)
                throw std::runtime_error(v[0] + " would be named '" + v[t] +
                                         "', with a comma: give its usual name in landen.tsv");
        }
        codes.insert(v[0]);
        rijen << "    {" << Letterlijk(v[0]) << ", {" << Letterlijk(v[1]) << ", " << Letterlijk(v[2]) << ", "
              << Letterlijk(v[3]) << ", " << Letterlijk(v[4]) << "}},\n";
        ++aantal;
    }
    std::istringstream eerder(Lees(argv[2]));
    std::ostringstream eerdereRijen;
    int eerdereAantal = 0;
    kop = false;
    while (std::getline(eerder, regel)) {
        if (regel.empty() || regel[0] == '#') continue;
        if (!kop) {
            if (regel != "code\tnaam") throw std::runtime_error("eerdere-namen.tsv: the first row is code, naam");
            kop = true;
            continue;
        }
        const auto v = Velden(regel);
        if (v.size() != 2 || v[1].empty() || !codes.contains(v[0]))
            throw std::runtime_error("eerdere-namen.tsv: bad row " + regel);
        eerdereRijen << "    {" << Letterlijk(v[0]) << ", " << Letterlijk(v[1]) << "},\n";
        ++eerdereAantal;
    }
    std::ostringstream uit;
    uit << "// Generated by vdv_landnamen from data/landnamen/landen.tsv and iso-codes; do not edit.\n\n"
        << "#include \"localization/plaatsen/Landnamen.h\"\n\n#include <array>\n\nnamespace vdv {\nnamespace {\n\n"
        << "constexpr std::array<Landnamen::Land, " << aantal << "> kLanden = {{\n"
        << rijen.str() << "}};\n\n"
        << "constexpr std::array<Landnamen::EerdereNaam, " << eerdereAantal << "> kEerdereNamen = {{\n"
        << eerdereRijen.str() << "}};\n\n} // namespace\n\n"
        << "std::span<const Landnamen::Land> Landnamen::Tabel() noexcept\n{\n    return kLanden;\n}\n\n"
        << "std::span<const Landnamen::EerdereNaam> Landnamen::EerdereNamen() noexcept\n{\n    return "
           "kEerdereNamen;\n}\n\n} // namespace vdv\n";
    const std::string tmp = std::string(argv[5]) + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << uit.str();
        if (!f.flush()) throw std::runtime_error("cannot write " + tmp);
    }
    std::filesystem::rename(tmp, argv[5]);
    return 0;
} catch (const std::exception& e) {
    std::cerr << "vdv_landnamen: " << e.what() << '\n';
    return 1;
}
