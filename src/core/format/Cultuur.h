#pragma once

// The number and date conventions of one culture: separators, signs, month and day names,
// AM/PM designators and the standard date and time patterns. The engine knows exactly
// five cultures, built into the program so that no result depends on the locales a
// machine happens to have installed: the invariant culture and nl-NL, en-GB, de-DE and
// fr-FR, the cultures of the four interface languages. Their data follows the platform's
// ICU/CLDR data as the managed runtime exposes it (patterns with four-digit years, month
// names of the stand-alone form with the format form as "genitive" names).
//
// Cultures are immutable singletons: take them by reference. Huidig() is the process-wide
// current culture (the invariant culture until the language switch sets another); reading
// and setting it is safe from any thread.

#include <array>
#include <string>
#include <string_view>

namespace vdv {

class Cultuur {
public:
    struct Gegevens;

    Cultuur(const Cultuur&) = delete;
    Cultuur& operator=(const Cultuur&) = delete;

    static const Cultuur& Invariant() noexcept;
    // "nl-NL", "en-GB", "de-DE", "fr-FR" (case-insensitive, "_" accepted for "-"), and ""
    // for the invariant culture. Any other name throws ArgumentFout.
    static const Cultuur& Voor(std::string_view naam);
    static const Cultuur* Zoek(std::string_view naam) noexcept;

    static const Cultuur& Huidig() noexcept;
    static void ZetHuidig(const Cultuur& cultuur) noexcept;
    static void ZetHuidig(std::string_view naam) { ZetHuidig(Voor(naam)); }

    // "" for the invariant culture, else "nl-NL" and so on.
    std::string_view Naam() const noexcept;
    // "nl", "en", "de", "fr"; "iv" for the invariant culture.
    std::string_view TaalCode() const noexcept;
    bool IsInvariant() const noexcept { return Naam().empty(); }

    // Numbers.
    std::string_view DecimaalTeken() const noexcept;
    std::string_view GroepTeken() const noexcept;
    int GroepGrootte() const noexcept;
    std::string_view MinTeken() const noexcept;
    std::string_view PlusTeken() const noexcept;
    std::string_view ProcentTeken() const noexcept;
    std::string_view PromilleTeken() const noexcept;
    std::string_view NaNTeken() const noexcept;
    std::string_view PlusOneindigTeken() const noexcept;
    std::string_view MinOneindigTeken() const noexcept;
    // Default decimals of "N", "F" and "P" without a precision.
    int GetalDecimalen() const noexcept;
    int ProcentDecimalen() const noexcept;
    // 0 = "n %", 1 = "n%", 2 = "%n", 3 = "% n"; negative 0 = "-n %", 1 = "-n%", 2 = "-%n".
    int ProcentPositiefPatroon() const noexcept;
    int ProcentNegatiefPatroon() const noexcept;

    // Dates: month 1..12, day of week 0 = Sunday.
    std::string_view MaandNaam(int maand) const noexcept;
    std::string_view KorteMaandNaam(int maand) const noexcept;
    // The month name as it stands beside a day number ("d MMMM"); equal to MaandNaam
    // where the culture makes no difference.
    std::string_view GenitiefMaandNaam(int maand) const noexcept;
    std::string_view KorteGenitiefMaandNaam(int maand) const noexcept;
    bool HeeftGenitiefMaandNamen() const noexcept;
    std::string_view DagNaam(int dagVanWeek) const noexcept;
    std::string_view KorteDagNaam(int dagVanWeek) const noexcept;
    std::string_view AmTeken() const noexcept;
    std::string_view PmTeken() const noexcept;
    std::string_view EraNaam() const noexcept;
    std::string_view DatumScheiding() const noexcept;
    std::string_view TijdScheiding() const noexcept;

    // Standard patterns: "d", "D", "t", "T", "M", "Y"; "F" is lange datum + " " + lange tijd.
    std::string_view KorteDatumPatroon() const noexcept;
    std::string_view LangeDatumPatroon() const noexcept;
    std::string_view KorteTijdPatroon() const noexcept;
    std::string_view LangeTijdPatroon() const noexcept;
    std::string_view MaandDagPatroon() const noexcept;
    std::string_view JaarMaandPatroon() const noexcept;
    std::string VolledigeDatumTijdPatroon() const;

    friend bool operator==(const Cultuur& a, const Cultuur& b) noexcept { return &a == &b; }

    // Only the built-in tables make cultures; constexpr so they exist before any static initialiser runs.
    explicit constexpr Cultuur(const Gegevens& gegevens) noexcept : g_(gegevens) {}

private:
    const Gegevens& g_;
};

} // namespace vdv
