#pragma once

// The main window as the screens it opens see it: the ways a screen may go from where it is.
// A screen's factory hands these on to its screen as the screen's callbacks; the screen
// itself never reaches the main window. Every call is made on the user-interface thread and
// returns at once; what it starts ends later.

#include "core/models/entiteiten/Radix.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/diensten/PrintExportGegevens.h"
#include "desktop/kit/Scherm.h"
#include "desktop/rapport/TransitsExportVerzoek.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vdv {

class IHoofdvenster {
public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;
    using Afgerond = std::function<void(std::exception_ptr fout)>;

    virtual ~IHoofdvenster() = default;

    // Computes and shows that chart, after the PINs of its folders.
    virtual void ToonKaart(std::shared_ptr<Radix> kaart) = 0;
    // Back to the chart screen of the active chart; nothing without one.
    virtual void ToonActieveKaart() = 0;
    // The live chart of the current moment (nothing while it cannot be shown).
    virtual void ToonHuidigeMoment() = 0;
    // The side bar shown and read anew, then the active chart (as the Persons command).
    virtual void ToonPersonenLijst() = 0;
    virtual void HerlaadZijbalk(Afgerond klaar) = 0;
    // The screen of the register that this command opens (a command of the command table
    // without a deed), for that chart, with its way back: how one screen opens another
    // without knowing it. Its failure shows and is logged as that of the command.
    virtual void Open(std::string_view commando, Bewijs kaart, std::function<void()> terug) = 0;
    // A screen its opener built later (after a picker), shown with that title.
    virtual void ToonScherm(Scherm scherm, QString titel) = 0;
    // The screen shown now, with the chart it was shown for, becomes the way back (GaTerug
    // returns to it). The way back stays while `volgend`, the screen about to take its
    // place, and the screens HoudTerugweg names after it are shown; those go back with
    // their own buttons, so the window shows no back button of its own beside them.
    // Ordinary navigation forgets it. Nothing without a screen shown.
    virtual void OnthouTerugweg(const Scherm& volgend) = 0;
    // A further screen of that way (the screen a picker leads to).
    virtual void HoudTerugweg(const Scherm& volgend) = 0;
    // Back to the screen remembered for the way back; false when none is remembered.
    virtual bool GaTerug() = 0;
    // A chart opened from the screen `van` (a composite's source chart): computed and shown,
    // after the PINs of its folders, with `van` and the chart it was shown for as the way
    // back once it shows.
    virtual void ToonKaartMetTerugweg(Scherm van, std::shared_ptr<Radix> kaart) = 0;
    // The active chart shown again with that chart drawn around it as the outer ring, which
    // the chart screen can then store as a synastry; nothing without an active chart.
    virtual void ToonMetBuitenRing(Bewijs buiten, std::string naam) = 0;
    // The window's status line.
    virtual void ZetStatusTekst(QString tekst) = 0;
    // The access proof of a chart by id, after its PINs; null after a refusal.
    virtual void VraagKaartToegangOpId(int radixId, std::function<void(Bewijs)> klaar) = 0;
    // Folders or their PINs changed: the active chart goes when it is no longer open.
    virtual void WisActieveKaartAlsNietMeerToegankelijk() = 0;
    // The wheel display of the current settings, as the chart screen draws it.
    virtual ChartDisplaySettings WielWeergave() const = 0;
    // The base record of print and export of the active chart.
    virtual PrintExportGegevens BasisGegevens() const = 0;
    // The transits export of the transits screen's chart, bodies and house system, with the
    // side bar hidden until the way back (which returns to that screen).
    virtual void OpenTransitsExport(TransitsExportVerzoek verzoek) = 0;
    // A restore replaced the database: the session locked, the side bar and the live chart
    // read anew (the status line says so).
    virtual void NaHerstel() = 0;
    // A restore begins: the status line no longer says that an earlier one worked.
    virtual void VoorHerstel() = 0;
    // Computes every section screen of the active chart for its report (half sums, aspect
    // patterns, progressions, transits), each kept in its cache slot in place of the one held
    // there, and hands over the base record with them and the chart's statistics; `fout`
    // with the first failure ("Geen actieve horoscoop." without an active chart), the screens
    // kept up to then staying in their slots.
    virtual void BerekenAlleSecties(std::function<void(PrintExportGegevens)> klaar, Afgerond fout) = 0;
};

} // namespace vdv
