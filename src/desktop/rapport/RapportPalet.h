#pragma once

// The fixed colours of the reports' statistics (the chart report's pies, the dashboard's
// bars): the four elements, the three modalities and the two polarities.

#include "desktop/rapport/PdfKleur.h"

namespace vdv {

inline const PdfKleur KleurVuur = PdfKleur::UitHex("#D93C3C");
inline const PdfKleur KleurAarde = PdfKleur::UitHex("#6B9E52");
inline const PdfKleur KleurLucht = PdfKleur::UitHex("#D4C43C");
inline const PdfKleur KleurWater = PdfKleur::UitHex("#3C7ED9");
inline const PdfKleur KleurHoofd = PdfKleur::UitHex("#E74C3C");
inline const PdfKleur KleurVast = PdfKleur::UitHex("#9B59B6");
inline const PdfKleur KleurBeweeglijk = PdfKleur::UitHex("#27AE60");
inline const PdfKleur KleurPositief = PdfKleur::UitHex("#F39C12");
inline const PdfKleur KleurNegatief = PdfKleur::UitHex("#2980B9");

} // namespace vdv
