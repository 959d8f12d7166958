/*
 * Finds the drawing and caption of a history section by way of a key. For each level an array is
 * built once by matching the Dutch section titles with the titles in the drawing table; from then
 * on an index leads to a key, the key to a table row, and the row to a path and a caption.
 * Tekening goes the other way, from such a path to the SVG text. A lookup that finds nothing gives
 * an empty result.
 */
#include "desktop/naslag/GeschiedenisAfbeeldingen.h"

#include "desktop/naslag/GeschiedenisContent.h"
#include "desktop/naslag/NaslagTabellen.h"

namespace vdv {

namespace {

// Zoek puts this in front of the file name and Tekening requires it and takes it off again, so the
// two have to share it.
constexpr std::string_view kMap = "geschiedenis/";

// The result is the column in the table's per-language arrays; 0 is Dutch.
std::size_t Kies(std::string_view taal)
{
    if (taal == "en") return 1;
    if (taal == "de") return 2;
    if (taal == "fr") return 3;
    return 0;
}

const naslagtabellen::Afbeelding* Vind(std::string_view sleutel)
{
    // The loop variable must stay a reference, since its address is returned.
    for (const naslagtabellen::Afbeelding& a : naslagtabellen::Afbeeldingen())
        if (a.Sleutel == sleutel) return &a;
    return nullptr;
}

std::map<std::string, std::string> Koppelingen(bool astroloog)
{
    std::map<std::string, std::string> uit;
    for (const naslagtabellen::Afbeelding& a : naslagtabellen::Afbeeldingen()) {
        const std::string_view titel = astroloog ? a.AstroloogTitel : a.BeginnerTitel;
        // An empty title means the drawing has no section at this level. If two rows share a
        // title, emplace keeps the first.
        if (!titel.empty()) uit.emplace(std::string(titel), std::string(a.Sleutel));
    }
    return uit;
}

} // namespace

std::optional<GeschiedenisAfbeelding> GeschiedenisAfbeeldingen::VoorAstroloog(int index, std::string_view taal)
{
    return Zoek(AstroloogSleutelPerIndex(), index, taal);
}

std::optional<GeschiedenisAfbeelding> GeschiedenisAfbeeldingen::VoorBeginner(int index, std::string_view taal)
{
    return Zoek(BeginnerSleutelPerIndex(), index, taal);
}

std::optional<GeschiedenisAfbeelding> GeschiedenisAfbeeldingen::Zoek(const Sleutels& sleutels, int index,
                                                                     std::string_view taal)
{
    if (index < 0 || static_cast<std::size_t>(index) >= sleutels.size()) return std::nullopt;
    const auto& sleutel = sleutels[static_cast<std::size_t>(index)];
    // A section without a drawing has an empty entry, which may not be dereferenced in the next
    // step.
    if (!sleutel) return std::nullopt;
    const naslagtabellen::Afbeelding* a = Vind(*sleutel);
    if (!a) return std::nullopt;
    return GeschiedenisAfbeelding{std::string(kMap) + std::string(a->Bestand), BijschriftVoor(*sleutel, taal)};
}

std::string GeschiedenisAfbeeldingen::BijschriftVoor(std::string_view sleutel, std::string_view taal)
{
    const naslagtabellen::Afbeelding* a = Vind(sleutel);
    if (!a) return {};
    const std::string_view tekst = a->Bijschrift[Kies(taal)];
    // A caption missing in the chosen language falls back to column 0, so an empty French one
    // shows the Dutch text.
    return std::string(tekst.empty() ? a->Bijschrift[0] : tekst);
}

GeschiedenisAfbeeldingen::Sleutels
GeschiedenisAfbeeldingen::SleutelsPerIndex(const std::map<std::string, std::string>& koppelingen,
                                           const EducatieSecties& secties)
{
    Sleutels uit;
    uit.reserve(secties.size());
    for (const EducatieSectie& s : secties) {
        const auto it = koppelingen.find(s.Titel);
        // A section without a match still gets an entry. Leaving it out would shift every later
        // drawing one section forward.
        uit.push_back(it == koppelingen.end() ? std::nullopt : std::optional<std::string>(it->second));
    }
    return uit;
}

const GeschiedenisAfbeeldingen::Sleutels& GeschiedenisAfbeeldingen::AstroloogSleutelPerIndex()
{
    // Built at the first call and then shared; C++ makes that initialisation thread-safe. The
    // titles in the table are Dutch, hence "nl" here whatever language is shown, and the index
    // fits another language only while its sections keep the Dutch order.
    static const Sleutels sleutels = SleutelsPerIndex(Koppelingen(true), GeschiedenisContent::Astroloog("nl"));
    return sleutels;
}

const GeschiedenisAfbeeldingen::Sleutels& GeschiedenisAfbeeldingen::BeginnerSleutelPerIndex()
{
    static const Sleutels sleutels = SleutelsPerIndex(Koppelingen(false), GeschiedenisContent::Beginner("nl"));
    return sleutels;
}

std::vector<std::string> GeschiedenisAfbeeldingen::SleutelsInVolgorde()
{
    std::vector<std::string> uit;
    for (const naslagtabellen::Afbeelding& a : naslagtabellen::Afbeeldingen()) uit.emplace_back(a.Sleutel);
    return uit;
}

std::string GeschiedenisAfbeeldingen::VerantwoordingTitel(std::string_view taal)
{
    return std::string(naslagtabellen::VerantwoordingTitel()[Kies(taal)]);
}

std::pair<std::string, std::string> GeschiedenisAfbeeldingen::VerantwoordingTekst(std::string_view taal)
{
    const std::size_t t = Kies(taal);
    return {std::string(naslagtabellen::VerantwoordingInleiding()[t]),
            std::string(naslagtabellen::VerantwoordingKop()[t])};
}

std::optional<std::string_view> GeschiedenisAfbeeldingen::Tekening(std::string_view pad)
{
    // A bare file name is refused: "geschiedenis/x.svg" is looked up as "x.svg", but "x.svg" alone
    // gives none. The result is a view of the drawing, not a copy.
    if (!pad.starts_with(kMap)) return std::nullopt;
    pad.remove_prefix(kMap.size());
    for (const naslagtabellen::Afbeelding& a : naslagtabellen::Afbeeldingen())
        if (a.Bestand == pad) return a.Svg;
    return std::nullopt;
}

} // namespace vdv
