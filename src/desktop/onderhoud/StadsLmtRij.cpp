/*
 * Composes the two display lines of one chart when the row is made: a heading of name, label and
 * place, and a line comparing the stored moment with the new one. The texts are finished strings,
 * so a later language change does not reach them.
 */
#include "desktop/onderhoud/StadsLmtRij.h"

#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/QtTekst.h"
#include "localization/IAppStrings.h"
#include "localization/astro/GraadOpmaak.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"

namespace vdv {

namespace {

// Keeps the digits of the UTC time but drops its kind, so it is handled as a plain date and time
// like the typed clock time.
DateTime Klok(const DateTimeOffset& moment)
{
    return moment.UtcDateTime().SpecifyKind(DateTimeKind::Unspecified);
}

// A universal time on the date the clock time was typed shows its time of day alone.
std::string UtTekst(const DateTime& ut, const DateTime& wandklok, const Cultuur& cultuur)
{
    // Near midnight the dates can differ: 00:10 typed on the 14th with an offset of +0:40 is 23:30
    // on the 13th, and the time alone would mislead.
    if (ut.Date() != wandklok.Date()) return DatumOpmaak::DatumTijd(ut, true, cultuur);
    return FormatteerDatum(ut, "HH:mm:ss", cultuur);
}

} // namespace

StadsLmtRij::StadsLmtRij(const StadsLmtKaart& kaart, double oudAsc, double nieuwAsc, const IAppStrings& teksten)
{
    const Cultuur& cultuur = Cultuur::Huidig();
    std::string kop = kaart.PersoonNaam;
    for (const std::string& deel :
         {kaart.Label, PlaatsLabelLokalisatie::Vertaal(kaart.Plaatsnaam, kaart.Latitude, kaart.Longitude)}) {
        // Skipping empty parts avoids a doubled or leading separator: without a label the heading
        // is "Albert Einstein · Ulm, Duitsland".
        if (deel.empty()) continue;
        if (!kop.empty()) kop += " \u00b7 ";
        kop += deel;
    }
    Kop = QTekst(kop);
    const DateTime& klok = kaart.Wandklok;
    // Seconds of the typed time appear when they are not zero: 11:30:00 shows as 11:30.
    Regel = QTekst(
        FormatteerTekst(teksten.StadsLmtRegel(), DatumOpmaak::DatumTijd(klok, klok.Second() != 0, cultuur),
                        UtTekst(Klok(kaart.OudMoment), klok, cultuur), UtTekst(Klok(kaart.NieuwMoment), klok, cultuur),
                        GraadOpmaak::LengteInTeken(oudAsc, teksten), GraadOpmaak::LengteInTeken(nieuwAsc, teksten)));
}

} // namespace vdv
