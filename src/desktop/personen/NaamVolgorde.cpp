/*
 * Orders names by the collation rules of a culture, by direct comparison or through sort keys that
 * are computed once and compared often.
 */
#include "desktop/personen/NaamVolgorde.h"

#include "core/format/Cultuur.h"

#include <QLocale>

namespace vdv {

namespace {

QLocale LocaleVoor(std::string_view cultuur)
{
    // The invariant culture compares as the root of the collation tables, which English
    // follows without tailoring.
    if (cultuur.empty()) return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(QString::fromUtf8(cultuur.data(), static_cast<qsizetype>(cultuur.size())));
}

QString Tekst(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

NaamVolgorde::NaamVolgorde() : NaamVolgorde(Cultuur::Huidig().Naam()) {}

NaamVolgorde::NaamVolgorde(std::string_view cultuur) : collator_(LocaleVoor(cultuur))
{
    // Names that differ in case alone are not equal, punctuation counts, and digits sort as
    // characters: "10" comes before "2".
    collator_.setCaseSensitivity(Qt::CaseSensitive);
    collator_.setNumericMode(false);
    collator_.setIgnorePunctuation(false);
}

int NaamVolgorde::Vergelijk(std::string_view a, std::string_view b) const
{
    return collator_.compare(Tekst(a), Tekst(b));
}

QCollatorSortKey NaamVolgorde::Sleutel(std::string_view naam) const
{
    // Comparable only with keys from this same collator.
    return collator_.sortKey(Tekst(naam));
}

} // namespace vdv
