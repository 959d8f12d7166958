#include "desktop/weergave/NaamVolgorde.h"

#include "core/format/Cultuur.h"
#include "desktop/kit/QtTekst.h"

#include <QLocale>

namespace vdv {

namespace {

QLocale LocaleVoor(std::string_view cultuur)
{
    // The invariant culture compares as the root of the collation tables, which English
    // follows without tailoring.
    if (cultuur.empty()) return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(QTekst(cultuur));
}

} // namespace

NaamVolgorde::NaamVolgorde() : NaamVolgorde(Cultuur::Huidig().Naam()) {}

NaamVolgorde::NaamVolgorde(std::string_view cultuur) : collator_(LocaleVoor(cultuur))
{
    collator_.setCaseSensitivity(Qt::CaseSensitive);
    collator_.setNumericMode(false);
    collator_.setIgnorePunctuation(false);
}

int NaamVolgorde::Vergelijk(std::string_view a, std::string_view b) const
{
    return collator_.compare(QTekst(a), QTekst(b));
}

QCollatorSortKey NaamVolgorde::Sleutel(std::string_view naam) const
{
    return collator_.sortKey(QTekst(naam));
}

} // namespace vdv
