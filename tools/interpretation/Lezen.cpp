// Reading the table files and the reference lists.

#include "Tabellen.h"

#include <fstream>
#include <sstream>

namespace vdv::duidingtabellen {
namespace {

// Binary mode keeps carriage returns on every platform, which LeesTabel needs to report them. A
// file that cannot be opened gives nullopt, while an empty one gives an empty string; LeesTabellen
// treats the two differently.
std::optional<std::string> LeesBestand(const std::filesystem::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty fields are kept, so n separators always give n + 1 parts: "a", tab, tab, "b" yields three.
// The parts are views into tekst, which must outlive them.
std::vector<std::string_view> Splits(std::string_view tekst, char teken)
{
    std::vector<std::string_view> delen;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t eind = tekst.find(teken, begin);
        if (eind == std::string_view::npos) {
            delen.push_back(tekst.substr(begin));
            return delen;
        }
        delen.push_back(tekst.substr(begin, eind - begin));
        begin = eind + 1;
    }
}

// The lines of a file with their numbers, without comments and blank lines; the first line (the
// header) is always kept. A final line feed does not start another line.
std::vector<std::pair<int, std::string_view>> Regels(std::string_view tekst)
{
    if (!tekst.empty() && tekst.back() == '\n') tekst.remove_suffix(1);
    std::vector<std::pair<int, std::string_view>> uit;
    // Splits would turn empty text into one empty line, and that would pass for a header;
    // returning here lets callers test for no lines at all.
    if (tekst.empty()) return uit;
    int nummer = 0;
    for (std::string_view r : Splits(tekst, '\n')) {
        // Counted before the filter, so reported numbers match the file even after skipped
        // comments.
        ++nummer;
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        if (nummer > 1 && (r.empty() || r.front() == '#')) continue;
        uit.emplace_back(nummer, r);
    }
    return uit;
}

std::string Plaats(const std::string& bestand, int regel)
{
    return bestand + ":" + std::to_string(regel);
}

// Makes the lookup form of a key as well as its form in messages; both sides of the lookup in
// LeesTabel must go through it.
std::string Samen(const std::vector<std::string>& delen)
{
    std::string s;
    for (const auto& d : delen) {
        if (!s.empty()) s += ' ';
        s += d;
    }
    return s;
}

} // namespace

// Faults are collected in the result instead of stopping the run. A bad header ends the reading, a
// bad row is only skipped. The result keeps a pointer to d, so d must outlive it.
Tabel LeesTabel(const TabelDefinitie& d, const std::string& inhoud)
{
    Tabel t;
    t.Definitie = &d;
    t.Aanwezig = true;
    // One slot per key, in key order, whatever the file holds. A slot whose Regel is still 0 has
    // had no row.
    t.Rijen.resize(d.Sleutels.size());
    const std::string& naam = d.Bestand;
    if (inhoud.find('\r') != std::string::npos) t.Fouten.push_back({naam, "carriage return: lines end in LF only"});
    const auto regels = Regels(inhoud);
    if (regels.empty()) {
        t.Fouten.push_back({naam, "the file is empty; its first line names the columns"});
        return t;
    }

    // The header: keys, forms, then the text columns of Dutch and of any later language, in order.
    const auto kop = Splits(regels[0].second, '\t');
    std::vector<std::string> verwacht = d.SleutelKolommen;
    verwacht.insert(verwacht.end(), d.VormKolommen.begin(), d.VormKolommen.end());
    const std::size_t vast = verwacht.size();
    // Strictly greater, because at least one text column must follow the fixed ones; it also keeps
    // kop[i] in range in the next loop.
    bool kopGoed = kop.size() > vast;
    for (std::size_t i = 0; kopGoed && i < vast; ++i) kopGoed = kop[i] == verwacht[i];
    // (column in the file) -> (language, part)
    std::vector<std::pair<int, int>> tekstKolommen;
    std::size_t k = vast;
    // k walks the header while taal walks the languages. A language that does not match leaves k
    // where it is and the next one is tried, so later languages may be absent but not swapped.
    // With three fixed columns and texts for languages 0 and 2, k goes 3, 4, stays at 4 for
    // language 1, and ends at 5.
    for (int taal = 0; kopGoed && taal < 4 && k < kop.size(); ++taal) {
        if (kop[k] != TekstKolom(d, taal, 0)) {
            // Language 0 is the only one that is required.
            if (taal == 0) kopGoed = false;
            continue;
        }
        // Once its first part matches, a language must have all its parts, side by side.
        for (int deel = 0; deel < static_cast<int>(d.Delen.size()); ++deel, ++k) {
            if (k >= kop.size() || kop[k] != TekstKolom(d, taal, deel)) {
                kopGoed = false;
                break;
            }
            tekstKolommen.emplace_back(taal, deel);
        }
        t.Talen[static_cast<std::size_t>(taal)] = kopGoed;
    }
    // Columns left over here are unknown, repeated or out of order.
    if (!kopGoed || k != kop.size()) {
        std::string kolommen;
        for (const auto& c : verwacht) kolommen += c + "<TAB>";
        t.Fouten.push_back(
            {Plaats(naam, regels[0].first), "the first line must be " + kolommen + TekstKolom(d, 0, 0) +
                                                (d.Delen.size() > 1 ? "<TAB>" + TekstKolom(d, 0, 1) : "") +
                                                ", then the columns of each later language"});
        // Earlier languages may be marked already; clearing them keeps the generator from writing
        // arrays for a table whose rows were not read.
        t.Talen = {};
        return t;
    }

    std::map<std::string, std::size_t> plaats;
    for (std::size_t i = 0; i < d.Sleutels.size(); ++i) plaats.emplace(Samen(d.Sleutels[i]), i);
    std::optional<std::size_t> vorige;
    bool volgordeGemeld = false;
    for (std::size_t r = 1; r < regels.size(); ++r) {
        const auto [nummer, regel] = regels[r];
        const auto velden = Splits(regel, '\t');
        // Guards the indexing of velden below. The key of a skipped row stays unfilled, so it is
        // also reported as missing at the end.
        if (velden.size() != kop.size()) {
            t.Fouten.push_back({Plaats(naam, nummer), "a row has " + std::to_string(kop.size()) +
                                                          " fields separated by single tabs, this one has " +
                                                          std::to_string(velden.size())});
            continue;
        }
        std::vector<std::string> sleutel;
        for (std::size_t i = 0; i < d.SleutelKolommen.size(); ++i) sleutel.emplace_back(velden[i]);
        const auto it = plaats.find(Samen(sleutel));
        if (it == plaats.end()) {
            t.Fouten.push_back({Plaats(naam, nummer), "'" + Samen(sleutel) + "' is no key of this table"});
            continue;
        }
        Rij& rij = t.Rijen[it->second];
        // The first row of a key wins; a repeat is reported and its texts are dropped.
        if (rij.Regel != 0) {
            t.Fouten.push_back(
                {Plaats(naam, nummer), "'" + it->first + "' has a row already, at line " + std::to_string(rij.Regel)});
            continue;
        }
        // Reported once per table, and the row is still stored, as its slot comes from the key.
        // Rows at positions 0, 2, 1, 3 give one fault, at the third.
        if (vorige && it->second < *vorige && !volgordeGemeld) {
            t.Fouten.push_back({Plaats(naam, nummer), "'" + it->first +
                                                          "' stands out of order: the rows follow the "
                                                          "key order of the table"});
            volgordeGemeld = true;
        }
        vorige = it->second;
        rij.Regel = nummer;
        for (std::size_t i = 0; i < d.VormKolommen.size(); ++i)
            rij.Vorm[d.VormKolommen[i]] = std::string(velden[d.SleutelKolommen.size() + i]);
        // Text columns were recorded in header order, so entry i belongs to field vast + i: with
        // two key columns and one form column, the first text is field 3.
        for (std::size_t i = 0; i < tekstKolommen.size(); ++i) {
            const auto [taal, deel] = tekstKolommen[i];
            rij.Tekst[static_cast<std::size_t>(taal)][static_cast<std::size_t>(deel)] = std::string(velden[vast + i]);
        }
    }
    for (std::size_t i = 0; i < t.Rijen.size(); ++i) {
        if (t.Rijen[i].Regel == 0) t.Fouten.push_back({naam, "the key '" + Samen(d.Sleutels[i]) + "' has no row"});
    }
    return t;
}

std::vector<Tabel> LeesTabellen(const std::filesystem::path& map)
{
    std::vector<Tabel> uit;
    for (const auto& d : Definities()) {
        const auto inhoud = LeesBestand(map / d.Bestand);
        // An absent file is no fault here: its table still gets all its slots, so the result has
        // one table per definition, in the same order.
        if (!inhoud) {
            Tabel t;
            t.Definitie = &d;
            t.Rijen.resize(d.Sleutels.size());
            uit.push_back(std::move(t));
            continue;
        }
        uit.push_back(LeesTabel(d, *inhoud));
    }
    return uit;
}

Referentie LeesReferentieUitTekst(std::string_view vast, std::string_view volledig)
{
    Referentie r;
    const std::string vastNaam = "reference/quoted.tsv";
    const auto regels = Regels(vast);
    if (regels.empty() || regels[0].second != "bestand\tsleutel\tkolom\tvorm\ttekst") {
        // A wrong header is reported but the rows after it are still read.
        r.Fouten.push_back({vastNaam, "the first line must be bestand<TAB>sleutel<TAB>kolom<TAB>vorm<TAB>tekst"});
    }
    for (std::size_t i = 1; i < regels.size(); ++i) {
        const auto velden = Splits(regels[i].second, '\t');
        // The size test comes first, since velden[3] exists only in a row of more than three
        // fields.
        if (velden.size() != 5 || (velden[3] != "gelijk" && velden[3] != "begin")) {
            r.Fouten.push_back(
                {Plaats(vastNaam, regels[i].first), "a row is file, key, column, gelijk or begin, text"});
            continue;
        }
        r.Vast.push_back({std::string(velden[0]), std::string(velden[1]), std::string(velden[2]), velden[3] == "begin",
                          std::string(velden[4]), regels[i].first});
    }
    const std::string volledigNaam = "reference/complete.tsv";
    const auto vr = Regels(volledig);
    if (vr.empty() || vr[0].second != "bestand\ttaal") {
        r.Fouten.push_back({volledigNaam, "the first line must be bestand<TAB>taal"});
    }
    for (std::size_t i = 1; i < vr.size(); ++i) {
        const auto velden = Splits(vr[i].second, '\t');
        if (velden.size() != 2) {
            r.Fouten.push_back({Plaats(volledigNaam, vr[i].first), "a row is file, language"});
            continue;
        }
        r.Volledig.emplace_back(std::string(velden[0]), std::string(velden[1]));
    }
    return r;
}

Referentie LeesReferentie(const std::filesystem::path& map)
{
    const auto vast = LeesBestand(map / "quoted.tsv");
    const auto volledig = LeesBestand(map / "complete.tsv");
    // An absent list is read as empty text and so ends up as a header fault. The temporary strings
    // last until the call returns, which suffices because the rows are stored as copies.
    Referentie r = LeesReferentieUitTekst(vast.value_or(""), volledig.value_or(""));
    return r;
}

} // namespace vdv::duidingtabellen
