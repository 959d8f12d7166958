/*
 * Maps a chart pattern to its translated name and description through two parallel switches over
 * the same enum. Both take the texts from the caller and keep no state, so a language switch needs
 * only a new call. A new pattern needs a case in both, or it reads as undetermined in one of them.
 */
#include "desktop/weergave/JonesTypeExtensions.h"

#include "desktop/kit/QtTekst.h"

namespace vdv {

QString JonesTypeExtensions::Naam(JonesType type, const IAppStrings& t)
{
    switch (type) {
    case JonesType::Bundel:
        return QTekst(t.JonesNaamBundel());
    case JonesType::Kom:
        return QTekst(t.JonesNaamKom());
    case JonesType::Emmer:
        return QTekst(t.JonesNaamEmmer());
    case JonesType::Sling:
        return QTekst(t.JonesNaamSling());
    // From here several enumerators and text keys use different words: Komeet takes the Locomotief
    // text, Strooier Spat, Leer Wip and Fanvorm Waaier. Match them by this table, not by name.
    case JonesType::Komeet:
        return QTekst(t.JonesNaamLocomotief());
    case JonesType::Strooier:
        return QTekst(t.JonesNaamSpat());
    case JonesType::Splay:
        return QTekst(t.JonesNaamSplay());
    case JonesType::Leer:
        return QTekst(t.JonesNaamWip());
    case JonesType::Fanvorm:
        return QTekst(t.JonesNaamWaaier());
    // Leaves the switch to share the return below with values that have no case.
    case JonesType::Onbepaald:
        break;
    }
    return QTekst(t.JonesNaamOnbepaald());
}

QString JonesTypeExtensions::Omschrijving(JonesType type, const IAppStrings& t)
{
    switch (type) {
    case JonesType::Bundel:
        return QTekst(t.JonesOmschrijvingBundel());
    case JonesType::Kom:
        return QTekst(t.JonesOmschrijvingKom());
    case JonesType::Emmer:
        return QTekst(t.JonesOmschrijvingEmmer());
    case JonesType::Sling:
        return QTekst(t.JonesOmschrijvingSling());
    // The pairs are the same as in Naam; keep them equal, or a name appears beside another
    // pattern's description.
    case JonesType::Komeet:
        return QTekst(t.JonesOmschrijvingLocomotief());
    case JonesType::Strooier:
        return QTekst(t.JonesOmschrijvingSpat());
    case JonesType::Splay:
        return QTekst(t.JonesOmschrijvingSplay());
    case JonesType::Leer:
        return QTekst(t.JonesOmschrijvingWip());
    case JonesType::Fanvorm:
        return QTekst(t.JonesOmschrijvingWaaier());
    case JonesType::Onbepaald:
        break;
    }
    return QTekst(t.JonesOmschrijvingOnbepaald());
}

} // namespace vdv
