/*
 * Keeps five culture tables as compile-time data and serves them through one immutable object per
 * table. A lookup by name walks the list of built-in objects and hands out a pointer or reference
 * to one of them, so cultures can be compared by address. The accessors read straight from the
 * table; month and day names first pass an index helper that maps odd input to a valid slot. The
 * only state that changes is the atomic pointer to the current culture.
 */
#include "core/format/Cultuur.h"

#include "core/base/Fouten.h"

#include <atomic>

namespace vdv {

// The tables below fill this struct by position, so the field order is part of the data: a field
// added, moved or removed here has to change at the same place in each table. Two swapped text
// fields would still compile. The views own nothing; they point at string literals, which live as
// long as the program.
struct Cultuur::Gegevens {
    std::string_view naam, taal;
    std::string_view decimaal, groep;
    int groepGrootte;
    std::string_view min, plus, procent, promille, nan, plusOneindig, minOneindig;
    // The two pattern numbers are codes for the placing of the percent sign, not counts: nl-NL has
    // 1 and 1 and so writes 12% and -12%, de-DE has 0 and 0 and writes 12 % and -12 %.
    int getalDecimalen, procentDecimalen, procentPositief, procentNegatief;
    // Index 0 is January here and Sunday in the day arrays below; MaandIndex and DagIndex do the
    // translation.
    std::array<std::string_view, 12> maanden, korteMaanden, genitiefMaanden, korteGenitiefMaanden;
    std::array<std::string_view, 7> dagen, korteDagen;
    std::string_view am, pm, era, datumScheiding, tijdScheiding;
    std::string_view korteDatum, langeDatum, korteTijd, langeTijd, maandDag, jaarMaand;
};

namespace {

// Number data: ICU 72 (CLDR 42) number symbols. The default of two decimals for "N", "F"
// and "P" is the runtime's long-standing default for these cultures.
// Date data: ICU 72 patterns (short date with a four-digit year; nl-NL keeps the
// traditional "d-M-yyyy"), stand-alone month and day names, format-form month names as
// genitive names (they differ only in German abbreviations).

constexpr Cultuur::Gegevens InvariantGegevens{
    "",
    "iv",
    ".",
    ",",
    3,
    "-",
    "+",
    "%",
    "\xE2\x80\xB0",
    "NaN",
    "Infinity",
    "-Infinity",
    2,
    2,
    0,
    0,
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    "AM",
    "PM",
    "A.D.",
    "/",
    ":",
    "MM/dd/yyyy",
    "dddd, dd MMMM yyyy",
    "HH:mm",
    "HH:mm:ss",
    "MMMM dd",
    "yyyy MMMM",
};

// Decimal and group signs are swapped compared with the invariant table: 1234.5 with two decimals
// and grouping reads 1.234,50.
constexpr Cultuur::Gegevens NlGegevens{
    "nl-NL",
    "nl",
    ",",
    ".",
    3,
    "-",
    "+",
    "%",
    "\xE2\x80\xB0",
    "NaN",
    "\xE2\x88\x9E",
    "-\xE2\x88\x9E",
    2,
    2,
    1,
    1,
    {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober", "november",
     "december"},
    {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"},
    {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober", "november",
     "december"},
    {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"},
    {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"},
    {"zo", "ma", "di", "wo", "do", "vr", "za"},
    "a.m.",
    "p.m.",
    "n.Chr.",
    "-",
    ":",
    "d-M-yyyy",
    "dddd d MMMM yyyy",
    "HH:mm",
    "HH:mm:ss",
    "d MMMM",
    "MMMM yyyy",
};

// Short September has four letters here, so code must not assume that a short month name is three
// characters long.
constexpr Cultuur::Gegevens EnGbGegevens{
    "en-GB",
    "en",
    ".",
    ",",
    3,
    "-",
    "+",
    "%",
    "\xE2\x80\xB0",
    "NaN",
    "\xE2\x88\x9E",
    "-\xE2\x88\x9E",
    2,
    2,
    1,
    1,
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    "am",
    "pm",
    "AD",
    "/",
    ":",
    "dd/MM/yyyy",
    "dddd, d MMMM yyyy",
    "HH:mm",
    "HH:mm:ss",
    "d MMMM",
    "MMMM yyyy",
};

// The one table whose month lists differ between the two forms: "Jan" stands alone, "Jan." beside
// a day number. The full names are the same in both lists, so it is the short ones that make
// HeeftGenitiefMaandNamen true for German.
constexpr Cultuur::Gegevens DeGegevens{
    "de-DE",
    "de",
    ",",
    ".",
    3,
    "-",
    "+",
    "%",
    "\xE2\x80\xB0",
    "NaN",
    "\xE2\x88\x9E",
    "-\xE2\x88\x9E",
    2,
    2,
    0,
    0,
    {"Januar", "Februar", "M\xC3\xA4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
     "Dezember"},
    {"Jan", "Feb", "M\xC3\xA4r", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
    {"Januar", "Februar", "M\xC3\xA4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
     "Dezember"},
    {"Jan.", "Feb.", "M\xC3\xA4rz", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
    "AM",
    "PM",
    "n. Chr.",
    ".",
    ":",
    "dd.MM.yyyy",
    "dddd, d. MMMM yyyy",
    "HH:mm",
    "HH:mm:ss",
    "d. MMMM",
    "MMMM yyyy",
};

// The group sign takes three bytes, so it must be handled as text and never as one char. December
// is written as two adjacent literals because a hex escape takes in every hex digit that follows
// it: without the break, the c and e of "cembre" would become part of the escape.
constexpr Cultuur::Gegevens FrGegevens{
    "fr-FR",
    "fr",
    ",",
    "\xE2\x80\xAF",
    3,
    "-",
    "+",
    "%",
    "\xE2\x80\xB0",
    "NaN",
    "\xE2\x88\x9E",
    "-\xE2\x88\x9E",
    2,
    2,
    0,
    0,
    {"janvier", "f\xC3\xA9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\xC3\xBBt", "septembre", "octobre",
     "novembre",
     "d\xC3\xA9"
     "cembre"},
    {"janv.", "f\xC3\xA9vr.", "mars", "avr.", "mai", "juin", "juil.", "ao\xC3\xBBt", "sept.", "oct.", "nov.",
     "d\xC3\xA9"
     "c."},
    {"janvier", "f\xC3\xA9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\xC3\xBBt", "septembre", "octobre",
     "novembre",
     "d\xC3\xA9"
     "cembre"},
    {"janv.", "f\xC3\xA9vr.", "mars", "avr.", "mai", "juin", "juil.", "ao\xC3\xBBt", "sept.", "oct.", "nov.",
     "d\xC3\xA9"
     "c."},
    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
    "AM",
    "PM",
    "ap. J.-C.",
    "/",
    ":",
    "dd/MM/yyyy",
    "dddd d MMMM yyyy",
    "HH:mm",
    "HH:mm:ss",
    "d MMMM",
    "MMMM yyyy",
};

// constinit has the compiler build these objects, so a static initialiser elsewhere can already
// use them. Each holds a reference to its table, not a copy.
constinit const Cultuur InvariantCultuur(InvariantGegevens);
constinit const Cultuur NlCultuur(NlGegevens);
constinit const Cultuur EnGbCultuur(EnGbGegevens);
constinit const Cultuur DeCultuur(DeGegevens);
constinit const Cultuur FrCultuur(FrGegevens);

// Zoek sees only what is listed here: a new table and object cannot be found by name until they
// are added.
const Cultuur* const AlleCulturen[] = {&InvariantCultuur, &NlCultuur, &EnGbCultuur, &DeCultuur, &FrCultuur};

constinit std::atomic<const Cultuur*> HuidigeCultuur{&InvariantCultuur};

// Folds ASCII letters by hand, so the machine's locale has no influence. "NL_nl" matches "nl-NL",
// but "nl" does not, since the lengths must be equal.
bool ZelfdeNaam(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto norm = [](char c) {
            if (c == '_') return '-';
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        };
        if (norm(a[i]) != norm(b[i])) return false;
    }
    return true;
}

bool IsGelijkeReeks(const std::array<std::string_view, 12>& a, const std::array<std::string_view, 12>& b) noexcept
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// A month outside 1..12 falls back to slot 0 rather than reading past the array: 13 gives January,
// as 0 does. Nothing is reported, so a caller that wants an error has to check the month itself.
std::size_t MaandIndex(int maand) noexcept
{
    return static_cast<std::size_t>((maand < 1 || maand > 12) ? 0 : maand - 1);
}
// Wraps any number into 0..6. The second modulo is for negative input, where % keeps the sign: -1
// becomes 6, Saturday; 7 becomes 0, Sunday.
std::size_t DagIndex(int dag) noexcept
{
    return static_cast<std::size_t>(((dag % 7) + 7) % 7);
}

} // namespace

const Cultuur& Cultuur::Invariant() noexcept
{
    return InvariantCultuur;
}

// Gives null for an unknown name; an empty name finds the invariant culture, whose own name is
// empty.
const Cultuur* Cultuur::Zoek(std::string_view naam) noexcept
{
    for (const Cultuur* c : AlleCulturen)
        if (ZelfdeNaam(c->Naam(), naam)) return c;
    return nullptr;
}

const Cultuur& Cultuur::Voor(std::string_view naam)
{
    if (const Cultuur* c = Zoek(naam)) return *c;
    throw ArgumentFout("Onbekende cultuur: " + std::string(naam), "name");
}

// Take the reference once when formatting several values, so that a switch on another thread
// cannot mix two cultures in one result.
const Cultuur& Cultuur::Huidig() noexcept
{
    return *HuidigeCultuur.load(std::memory_order_acquire);
}
void Cultuur::ZetHuidig(const Cultuur& cultuur) noexcept
{
    // Stores the address, not a copy, so the culture has to outlive its use as the current one,
    // which the built-in objects do.
    HuidigeCultuur.store(&cultuur, std::memory_order_release);
}

std::string_view Cultuur::Naam() const noexcept
{
    return g_.naam;
}
std::string_view Cultuur::TaalCode() const noexcept
{
    return g_.taal;
}
std::string_view Cultuur::DecimaalTeken() const noexcept
{
    return g_.decimaal;
}
std::string_view Cultuur::GroepTeken() const noexcept
{
    return g_.groep;
}
int Cultuur::GroepGrootte() const noexcept
{
    return g_.groepGrootte;
}
std::string_view Cultuur::MinTeken() const noexcept
{
    return g_.min;
}
std::string_view Cultuur::PlusTeken() const noexcept
{
    return g_.plus;
}
std::string_view Cultuur::ProcentTeken() const noexcept
{
    return g_.procent;
}
std::string_view Cultuur::PromilleTeken() const noexcept
{
    return g_.promille;
}
std::string_view Cultuur::NaNTeken() const noexcept
{
    return g_.nan;
}
std::string_view Cultuur::PlusOneindigTeken() const noexcept
{
    return g_.plusOneindig;
}
std::string_view Cultuur::MinOneindigTeken() const noexcept
{
    return g_.minOneindig;
}
int Cultuur::GetalDecimalen() const noexcept
{
    return g_.getalDecimalen;
}
int Cultuur::ProcentDecimalen() const noexcept
{
    return g_.procentDecimalen;
}
int Cultuur::ProcentPositiefPatroon() const noexcept
{
    return g_.procentPositief;
}
int Cultuur::ProcentNegatiefPatroon() const noexcept
{
    return g_.procentNegatief;
}

std::string_view Cultuur::MaandNaam(int maand) const noexcept
{
    return g_.maanden[MaandIndex(maand)];
}
std::string_view Cultuur::KorteMaandNaam(int maand) const noexcept
{
    return g_.korteMaanden[MaandIndex(maand)];
}
std::string_view Cultuur::GenitiefMaandNaam(int maand) const noexcept
{
    return g_.genitiefMaanden[MaandIndex(maand)];
}
std::string_view Cultuur::KorteGenitiefMaandNaam(int maand) const noexcept
{
    return g_.korteGenitiefMaanden[MaandIndex(maand)];
}
// Compares the contents on each call; true as soon as either the full or the short names differ.
bool Cultuur::HeeftGenitiefMaandNamen() const noexcept
{
    return !IsGelijkeReeks(g_.maanden, g_.genitiefMaanden) || !IsGelijkeReeks(g_.korteMaanden, g_.korteGenitiefMaanden);
}
std::string_view Cultuur::DagNaam(int dag) const noexcept
{
    return g_.dagen[DagIndex(dag)];
}
std::string_view Cultuur::KorteDagNaam(int dag) const noexcept
{
    return g_.korteDagen[DagIndex(dag)];
}
std::string_view Cultuur::AmTeken() const noexcept
{
    return g_.am;
}
std::string_view Cultuur::PmTeken() const noexcept
{
    return g_.pm;
}
std::string_view Cultuur::EraNaam() const noexcept
{
    return g_.era;
}
std::string_view Cultuur::DatumScheiding() const noexcept
{
    return g_.datumScheiding;
}
std::string_view Cultuur::TijdScheiding() const noexcept
{
    return g_.tijdScheiding;
}
std::string_view Cultuur::KorteDatumPatroon() const noexcept
{
    return g_.korteDatum;
}
std::string_view Cultuur::LangeDatumPatroon() const noexcept
{
    return g_.langeDatum;
}
std::string_view Cultuur::KorteTijdPatroon() const noexcept
{
    return g_.korteTijd;
}
std::string_view Cultuur::LangeTijdPatroon() const noexcept
{
    return g_.langeTijd;
}
std::string_view Cultuur::MaandDagPatroon() const noexcept
{
    return g_.maandDag;
}
std::string_view Cultuur::JaarMaandPatroon() const noexcept
{
    return g_.jaarMaand;
}

// Returns a new string because the table stores only the two halves; for en-GB the result is
// "dddd, d MMMM yyyy HH:mm:ss".
std::string Cultuur::VolledigeDatumTijdPatroon() const
{
    std::string p(g_.langeDatum);
    p += ' ';
    p += g_.langeTijd;
    return p;
}

} // namespace vdv
