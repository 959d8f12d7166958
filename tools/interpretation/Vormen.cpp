// The form columns of the tables ("zinnen", "opmaak", "dubbelepunt"): which key takes how many
// sentences, which emphasis span and whether a colon. The files hold them so that every writer
// sees them beside the cell; these rules keep the columns to what the texts must be: the keys
// listed one by one, and the counts where only a count is given.

#include "Vormen.h"

#include <set>

namespace vdv::duidingtabellen {
namespace {

using Sleutel = std::vector<std::string>;

// One point's emphasised cells in a narrative table. A key found in neither list, or whose point
// has no row at all, must carry "-" in its opmaak column. ControleerVormen compares these lists
// with the files, so a change here has to go together with the same change in the tsv.
struct Opmaak {
    std::string Punt;
    // These are compared as text with the second part of the key, so a house is written "4" and a
    // sign by its member name, such as "Ram".
    std::vector<std::string> Vet;     // houses or signs with "[b]"
    std::vector<std::string> Cursief; // with "[i]"
};

// Birth-chart narrative house texts.
const std::vector<Opmaak> kHuisVerhaalGeboorte = {
    {"Zon", {"4"}, {"8"}},
    {"Mercurius", {"4"}, {"8"}},
    {"Venus", {"4"}, {"8"}},
    {"Mars", {"3", "11"}, {"7"}},
    {"Jupiter", {"4"}, {"8"}},
    {"Saturnus", {"4"}, {"8"}},
    {"Uranus", {"5"}, {"10"}},
    {"Neptunus", {"12"}, {"4"}},
    {"Pluto", {"4"}, {"8"}},
    {"Knoop", {"8"}, {"3", "11"}},
    {"Chiron", {"1", "8"}, {"4", "12"}},
    {"ZwarteMaanGemiddeld", {"1"}, {"11"}},
    {"ZwarteMaanGecorrigeerd", {"5"}, {}},
    {"WitteMaan", {"4"}, {}},
    {"Vertex", {"6"}, {"3"}},
    {"Ceres", {"8"}, {"3"}},
    {"Pallas", {"1"}, {"2", "8"}},
    {"Juno", {"4", "8"}, {"7"}},
    {"Vesta", {"12"}, {"4"}},
    {"ParsFortunae", {"4"}, {"8"}},
    {"NachtPars", {"12"}, {}},
};

// Solar-return narrative house texts.
const std::vector<Opmaak> kHuisVerhaalSolaar = {
    {"Maan", {"4"}, {}},       {"Venus", {"10"}, {"4"}}, {"Mars", {"6"}, {"11"}},
    {"Saturnus", {"10"}, {}},  {"Uranus", {"4"}, {"9"}}, {"Neptunus", {"5"}, {}},
    {"Pluto", {}, {"1"}},      {"Knoop", {"8"}, {}},     {"ZwarteMaanGemiddeld", {}, {"6"}},
    {"WitteMaan", {"10"}, {}}, {"Pallas", {"9"}, {}},    {"Juno", {"1"}, {"9"}},
    {"Vesta", {"1"}, {"9"}},
};

// Birth-chart narrative sign texts.
const std::vector<Opmaak> kTekenVerhaalGeboorte = {
    {"Zon", {"Ram", "Weegschaal"}, {"Kreeft"}},
    {"Maan", {"Kreeft"}, {"Weegschaal", "Vissen"}},
    {"Mercurius", {"Maagd"}, {"Stier"}},
    {"Venus", {"Stier", "Waterman"}, {"Maagd"}},
    {"Mars", {"Ram", "Schorpioen"}, {"Kreeft", "Waterman"}},
    {"Jupiter", {"Weegschaal"}, {"Tweelingen", "Vissen"}},
    {"Saturnus", {"Ram", "Weegschaal"}, {"Kreeft"}},
    {"Uranus", {"Leeuw"}, {"Vissen"}},
    {"Neptunus", {"Maagd"}, {"Stier"}},
    {"Pluto", {"Ram"}, {"Maagd"}},
    {"Knoop", {"Ram", "Weegschaal"}, {"Leeuw"}},
    {"Chiron", {"Ram", "Schorpioen"}, {"Leeuw", "Vissen"}},
    {"ZwarteMaanGemiddeld", {"Ram", "Boogschutter"}, {"Kreeft", "Schorpioen"}},
    {"ZwarteMaanGecorrigeerd", {"Ram"}, {"Weegschaal"}},
    {"WitteMaan", {"Maagd"}, {"Kreeft"}},
    {"Vertex", {"Ram", "Schorpioen"}, {"Tweelingen", "Weegschaal", "Steenbok"}},
    {"Ceres", {"Weegschaal"}, {"Tweelingen"}},
    {"Pallas", {"Leeuw"}, {"Stier"}},
    {"Juno", {"Leeuw"}, {"Tweelingen", "Steenbok"}},
    {"Vesta", {"Leeuw"}, {"Boogschutter"}},
    {"Ascendant", {"Leeuw"}, {"Schorpioen"}},
    {"Midhemel", {"Tweelingen", "Steenbok"}, {}},
    {"ParsFortunae", {"Leeuw"}, {"Schorpioen"}},
    {"NachtPars", {"Ram", "Weegschaal"}, {"Kreeft"}},
};

// Solar-return narrative sign texts.
const std::vector<Opmaak> kTekenVerhaalSolaar = {
    {"Zon", {"Steenbok"}, {}},
    {"Maan", {"Kreeft"}, {}},
    {"Mercurius", {"Steenbok"}, {}},
    {"Venus", {"Steenbok"}, {"Vissen"}},
    {"Mars", {"Leeuw"}, {"Steenbok"}},
    {"Jupiter", {"Steenbok"}, {}},
    {"Saturnus", {"Steenbok"}, {}},
    {"Pluto", {"Steenbok"}, {}},
    {"Knoop", {}, {"Boogschutter"}},
    {"Chiron", {"Kreeft"}, {"Boogschutter"}},
    {"ZwarteMaanGemiddeld", {"Leeuw"}, {}},
    {"Pallas", {"Steenbok"}, {"Vissen"}},
    {"Juno", {"Maagd"}, {"Schorpioen"}},
    {"Vesta", {"Steenbok"}, {"Kreeft"}},
    {"Ascendant", {"Steenbok"}, {}},
    {"ParsFortunae", {"Steenbok"}, {}},
};

// Looks up the opmaak value that a (point, house or sign) key must have. With the birth-chart
// house row for Mars, {"3", "11"} and {"7"}, the key Mars 11 gives "b", Mars 7 gives "i" and Mars
// 5 gives "-". Bold is tried first, so a value standing in both lists would count as bold.
std::string Verwacht(const std::vector<Opmaak>& lijst, const Sleutel& s)
{
    for (const auto& o : lijst) {
        if (o.Punt != s[0]) continue;
        for (const auto& v : o.Vet)
            if (v == s[1]) return "b";
        for (const auto& c : o.Cursief)
            if (c == s[1]) return "i";
    }
    return "-";
}

// Natal pair cells with two sentences, apart from the conjunctions (57 of which have two).
bool NatalTweeZinnen(const Sleutel& s)
{
    // The names are matched in this order only: the first key part is the point that the tests
    // below put on the left, and a pair written the other way round would fall through to one
    // sentence.
    const std::string& a = s[0];
    const std::string& b = s[1];
    const std::string& k = s[2];
    // This pair takes two sentences whatever the aspect, so it is settled before the aspect is
    // looked at.
    if (a == "Ascendant" && b == "Midhemel") return true;
    // Three nested groups of aspects: vier includes the sextile, hardeDrie drops it, and kwOp also
    // drops the trine. Jupiter Saturnus Sextiel therefore takes two sentences, Saturnus Neptunus
    // Sextiel one but its Trigon two, and Jupiter Pluto Trigon one but its Kwadrant two.
    const bool vier = k == "Sextiel" || k == "Kwadrant" || k == "Trigon" || k == "Oppositie";
    const bool hardeDrie = k == "Kwadrant" || k == "Trigon" || k == "Oppositie";
    const bool kwOp = k == "Kwadrant" || k == "Oppositie";
    if (vier && ((a == "Jupiter" && b == "Saturnus") || (a == "Saturnus" && b == "Uranus") ||
                 (a == "Saturnus" && b == "Pluto") || (a == "Neptunus" && b == "Pluto")))
        return true;
    if (hardeDrie && a == "Saturnus" && b == "Neptunus") return true;
    if (kwOp && ((a == "Jupiter" && b == "Pluto") || (a == "Uranus" && b == "Pluto"))) return true;
    // Single cells that follow no group: another aspect of the same pair stays at one sentence,
    // unless a rule above covers it.
    const std::set<Sleutel> los = {{"Maan", "Mars", "Trigon"},          {"Mercurius", "Venus", "Kwadrant"},
                                   {"Mercurius", "Venus", "Oppositie"}, {"Mercurius", "Jupiter", "Oppositie"},
                                   {"Knoop", "Ascendant", "Oppositie"}, {"Chiron", "Ascendant", "Kwadrant"}};
    return los.contains(s);
}

bool SolaarTweeZinnen(const Sleutel& s)
{
    // The complete list for the solar return, conjunctions included, unlike the natal rule. An
    // aspect that is not listed takes one sentence, so Jupiter Uranus Kwadrant needs "2" and
    // Jupiter Uranus Oppositie "1".
    const std::set<Sleutel> twee = {{"Jupiter", "Saturnus", "Conjunctie"}, {"Jupiter", "Saturnus", "Kwadrant"},
                                    {"Jupiter", "Saturnus", "Oppositie"},  {"Jupiter", "Uranus", "Conjunctie"},
                                    {"Jupiter", "Uranus", "Kwadrant"},     {"Jupiter", "Neptunus", "Kwadrant"},
                                    {"Neptunus", "Pluto", "Conjunctie"}};
    return twee.contains(s);
}

// Of each row of the solar-return sign texts: how many take one sentence (the rest two, the
// three-sentence cells of the narrative wording apart).
int SolaarTekenRapportEen(const std::string& punt)
{
    // Vertex at 12 means that every sign of that point takes one sentence. A point missing from
    // the map yields 0, which is a requirement too: the check then reports any sign of it that has
    // "1".
    static const std::map<std::string, int> n = {{"Vertex", 12},    {"WitteMaan", 11}, {"Ceres", 10}, {"Vesta", 10},
                                                 {"NachtPars", 10}, {"Pallas", 2},     {"Zon", 1}};
    const auto it = n.find(punt);
    return it == n.end() ? 0 : it->second;
}

int SolaarTekenVerhaalEen(const std::string& punt)
{
    // Kept apart from the report counts because the two wordings differ per point: Pallas has 2
    // one-sentence signs there and 1 here, and Neptunus appears only here.
    static const std::map<std::string, int> n = {{"Vertex", 12},    {"Ceres", 12},   {"Vesta", 12}, {"NachtPars", 11},
                                                 {"WitteMaan", 10}, {"Neptunus", 2}, {"Pallas", 1}, {"Zon", 1}};
    const auto it = n.find(punt);
    return it == n.end() ? 0 : it->second;
}

// Joins the key parts with single spaces for use in messages: {"Jupiter", "Saturnus", "Kwadrant"}
// becomes "Jupiter Saturnus Kwadrant".
std::string Samen(const Sleutel& s)
{
    std::string uit;
    for (const auto& d : s) uit += (uit.empty() ? "" : " ") + d;
    return uit;
}

} // namespace

// Accepts exactly one digit 1-9, or two of them around a hyphen with the lower one first. "2"
// gives {2, 2} and "1-3" gives {1, 3}; an empty value, "0", "10", "2-2" and "3-1" all give
// nullopt, so a caller must test the result before using it.
std::optional<ZinBereik> LeesZinBereik(std::string_view waarde)
{
    auto cijfer = [](char c) { return c >= '1' && c <= '9'; };
    if (waarde.size() == 1 && cijfer(waarde[0])) return ZinBereik{waarde[0] - '0', waarde[0] - '0'};
    // Comparing the characters is enough to order the bounds, because the digits have consecutive,
    // ascending codes.
    if (waarde.size() == 3 && cijfer(waarde[0]) && waarde[1] == '-' && cijfer(waarde[2]) && waarde[0] < waarde[2])
        return ZinBereik{waarde[0] - '0', waarde[2] - '0'};
    return std::nullopt;
}

// Works in two passes: first each row against the rule for its key, gathering counts on the way,
// then those counts against the totals of the table. Definitie must be set, and Rijen must run
// parallel to Sleutels, since one index is used for both. An empty result means that nothing was
// found.
std::vector<Melding> ControleerVormen(const Tabel& t)
{
    std::vector<Melding> fouten;
    const TabelDefinitie& d = *t.Definitie;
    // Gives the place as file and line, and puts the key in front of the text so that the row can
    // be found by either.
    auto meld = [&](std::size_t i, const std::string& tekst) {
        fouten.push_back({d.Bestand + ":" + std::to_string(t.Rijen[i].Regel), Samen(d.Sleutels[i]) + ": " + tekst});
    };
    // Counts where the texts fix only how many keys take a form.
    std::map<std::string, int> telling;
    // First key part -> zinnen value -> number of rows; the per-point check of the solar-return
    // sign tables reads it.
    std::map<std::string, std::map<std::string, int>> perPunt;
    int nulDubbelepunten = 0;
    int tweeConjuncties = 0;
    for (std::size_t i = 0; i < t.Rijen.size(); ++i) {
        const Rij& r = t.Rijen[i];
        // A key without a row has no form values to judge here. It is not counted either, so
        // missing rows can still show up as a total that is too low.
        if (r.Regel == 0) continue;
        const Sleutel& s = d.Sleutels[i];
        // An absent column is read as an empty value, which the range test below then reports.
        const std::string zinnen = r.Vorm.count("zinnen") ? r.Vorm.at("zinnen") : "";
        const auto bereik = LeesZinBereik(zinnen);
        if (!bereik) {
            meld(i, "zinnen '" + zinnen + "' is neither a number 1-9 nor a range such as 1-2");
            // An unreadable count ends the work on this row: it enters no tally, and its colon and
            // emphasis are not looked at until the count is mended.
            continue;
        }
        // Counted by the text of the value, not by the parsed range, so "1-2" is a tally of its
        // own and adds nothing to "1" or "2".
        ++telling[zinnen];
        ++perPunt[s[0]][zinnen];
        auto eis = [&](const std::string& waarde) {
            if (zinnen != waarde) meld(i, "zinnen must be " + waarde + ", not " + zinnen);
        };
        auto eisEen = [&](std::initializer_list<std::string> waarden) {
            for (const auto& w : waarden)
                if (zinnen == w) return;
            std::string lijst;
            for (const auto& w : waarden) lijst += (lijst.empty() ? "" : ", ") + w;
            meld(i, "zinnen must be one of " + lijst + ", not " + zinnen);
        };
        switch (d.Tabel) {
        case DuidingTabel::NatalAspectPairs:
            // Which conjunctions take two sentences is left to the file, as long as their number
            // comes out right after the loop. Those with the Ascendant first are fixed at two and
            // are part of that number.
            if (s[2] == "Conjunctie") {
                eisEen({"1", "2"});
                if (zinnen == "2") ++tweeConjuncties;
                if (s[0] == "Ascendant") eis("2");
            } else {
                eis(NatalTweeZinnen(s) ? "2" : "1");
            }
            break;
        case DuidingTabel::ReturnAspectPairs: {
            eis(SolaarTweeZinnen(s) ? "2" : "1");
            // Rows of this table must have the dubbelepunt value: at() throws std::out_of_range
            // when it is absent.
            const std::string dp = r.Vorm.at("dubbelepunt");
            if (dp == "0")
                ++nulDubbelepunten;
            else if (dp != "1")
                meld(i, "dubbelepunt must be 1 (one colon) or 0 (none), not " + dp);
            break;
        }
        case DuidingTabel::NatalHouseReport:
        case DuidingTabel::NatalSignReport:
            eisEen({"1", "2", "3", "4"});
            break;
        case DuidingTabel::NatalHouseNarrative:
        case DuidingTabel::NatalSignNarrative:
            eisEen({"1", "2", "3", "4"});
            break;
        case DuidingTabel::ReturnHouseReport:
            // The one cell of this table with a fixed length; a range is not accepted for it.
            if (s[0] == "Pluto" && s[1] == "7")
                eis("3");
            else
                eisEen({"1", "2", "1-2"});
            break;
        case DuidingTabel::ReturnHouseNarrative:
            eisEen({"1", "2", "1-2"});
            break;
        case DuidingTabel::ReturnSignReport:
            eisEen({"1", "2"});
            break;
        case DuidingTabel::ReturnSignNarrative: {
            // Four cells must have three sentences. They stay outside the tally of "1" that is
            // checked per point afterwards.
            const bool drie = (s[0] == "Knoop" && s[1] == "Ram") ||
                              (s[0] == "Ascendant" && (s[1] == "Ram" || s[1] == "Leeuw" || s[1] == "Schorpioen"));
            if (drie)
                eis("3");
            else
                eisEen({"1", "2"});
            break;
        }
        case DuidingTabel::SabianSymbols:
            eisEen({"1", "2", "3", "2-3"});
            break;
        case DuidingTabel::NarrativeIntroductions:
        case DuidingTabel::NarrativeTransitions:
            eisEen({"1", "2", "3", "1-2", "1-3", "2-3"});
            break;
        case DuidingTabel::NarrativeNoPoints:
            eisEen({"1", "2", "1-2"});
            break;
        }
        // Tables without this column skip the check. For those with it, the house tables are
        // recognised by name and anything else is held against the sign lists, so a new kind of
        // table with an opmaak column needs its own branch here.
        if (r.Vorm.count("opmaak")) {
            const std::string& o = r.Vorm.at("opmaak");
            const bool solaar = d.ZonneReturn;
            const bool huis =
                d.Tabel == DuidingTabel::NatalHouseNarrative || d.Tabel == DuidingTabel::ReturnHouseNarrative;
            const std::string verwacht = huis ? Verwacht(solaar ? kHuisVerhaalSolaar : kHuisVerhaalGeboorte, s)
                                              : Verwacht(solaar ? kTekenVerhaalSolaar : kTekenVerhaalGeboorte, s);
            if (o != verwacht)
                meld(i, "opmaak must be " + verwacht + " (b: one [b] span, i: one [i] span, -: none), not " + o);
        }
    }
    // Checks only the values it is given, yet other values still show. If one natal house report
    // row goes from "3" to "4", which the row rule allows, the message is 154 instead of 155 for
    // "3". Changing a "3" to a "2" breaks two totals at once, hence the advice to swap.
    auto totaal = [&](const std::map<std::string, int>& verwacht) {
        for (const auto& [waarde, aantal] : verwacht) {
            const int echt = telling.count(waarde) ? telling.at(waarde) : 0;
            if (echt != aantal)
                fouten.push_back({d.Bestand, std::to_string(aantal) + " keys take zinnen " + waarde + ", not " +
                                                 std::to_string(echt) +
                                                 " (swap the counts of two keys rather than change one)"});
        }
    };
    // Takes the expected count as a function, so that the report and narrative tables share one
    // loop. It walks the points rather than the tally, so a point without any "1" is compared as 0
    // instead of being passed over.
    auto enen = [&](int (*verwacht)(const std::string&), const std::vector<AstroPoint>& punten) {
        for (AstroPoint p : punten) {
            const std::string naam = NaamOfGetal(p);
            const int echt = perPunt.count(naam) && perPunt.at(naam).count("1") ? perPunt.at(naam).at("1") : 0;
            if (echt != verwacht(naam))
                fouten.push_back({d.Bestand, naam + ": " + std::to_string(verwacht(naam)) +
                                                 " signs take zinnen 1, not " + std::to_string(echt)});
        }
    };
    const std::vector<AstroPoint> tekenPunten(DuidingTabelSleutels::TekenPunten.begin(),
                                              DuidingTabelSleutels::TekenPunten.end());
    // The second pass needs the complete tallies, so it can only run after the loop over the rows.
    switch (d.Tabel) {
    case DuidingTabel::NatalAspectPairs:
        if (tweeConjuncties != 57)
            fouten.push_back({d.Bestand, "57 conjunctions take two sentences, not " + std::to_string(tweeConjuncties)});
        break;
    case DuidingTabel::ReturnAspectPairs:
        if (nulDubbelepunten != 13)
            fouten.push_back({d.Bestand, "13 keys are written without a colon (dubbelepunt 0), not " +
                                             std::to_string(nulDubbelepunten)});
        break;
    case DuidingTabel::NatalHouseReport:
        // The totals of both natal house tables add up to 264 and those of both natal sign tables
        // to 288; a changed count has to be balanced by another in the same list.
        totaal({{"3", 155}, {"2", 108}, {"1", 1}});
        break;
    case DuidingTabel::NatalHouseNarrative:
        totaal({{"3", 144}, {"2", 107}, {"1", 12}, {"4", 1}});
        break;
    case DuidingTabel::NatalSignReport:
        totaal({{"3", 268}, {"2", 18}, {"4", 2}});
        break;
    case DuidingTabel::NatalSignNarrative:
        totaal({{"3", 232}, {"2", 38}, {"4", 18}});
        break;
    case DuidingTabel::ReturnSignReport:
        enen(SolaarTekenRapportEen, tekenPunten);
        break;
    case DuidingTabel::ReturnSignNarrative:
        enen(SolaarTekenVerhaalEen, tekenPunten);
        break;
    case DuidingTabel::SabianSymbols: {
        // The row rule lets any degree have "1"; only this total limits it to two.
        const int een = telling.count("1") ? telling.at("1") : 0;
        if (een != 2) fouten.push_back({d.Bestand, "2 interpretations take one sentence, not " + std::to_string(een)});
        break;
    }
    // The solar-return house tables and the framing tables have no fixed totals; their rows are
    // held to the allowed values alone.
    default:
        break;
    }
    return fouten;
}

} // namespace vdv::duidingtabellen
