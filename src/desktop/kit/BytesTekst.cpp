/*
 * Joins the grouped number and the unit with a space; only the unit comes from `teksten`, the
 * number follows the current culture.
 */
#include "desktop/kit/BytesTekst.h"

#include "core/format/Formatteer.h"
#include "desktop/kit/QtTekst.h"
#include "localization/IAppStrings.h"

namespace vdv {

QString BytesTekst(std::int64_t bytes, const IAppStrings& teksten)
{
    return QTekst(FormatteerGetal(bytes, "N0")) + QLatin1Char(' ') + QTekst(teksten.EenheidBytes());
}

} // namespace vdv
