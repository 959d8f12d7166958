/*
 * Turns a caught failure into a message that is written only when asked for. SoortTekst rethrows
 * the exception to find its type and packs the matching text, with the values it needs, into a
 * FoutTekst; Van falls back on another text when the type is not listed. A FoutTekst holds a
 * function rather than a string: In calls it with a set of strings, and Tekst does so with those
 * of the LocalizationService. The same object can therefore be shown again after the language has
 * changed.
 */
#include "desktop/kit/FoutTekst.h"

#include "core/base/BestandOpslaanFout.h"
#include "core/calculation/EfemerideBereikFout.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/OpslaanFoutTekst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/SchermFout.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/backup/BackupService.h"
#include "services/backup/HerstelWeigering.h"
#include "services/settings/InstellingenOpslaanFout.h"
#include "services/settings/InstellingenTeGrootFout.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace vdv {

namespace {

// `patroon` points to a member of IAppStrings, so the pattern is looked up in whichever `t` is
// passed. The culture is read from Cultuur::Huidig() at that same moment, not when the failure was
// caught.
std::string Vul(const IAppStrings& t, FoutTekst::Lid patroon, const std::vector<std::string>& waarden)
{
    std::vector<FormaatArgument> argumenten(waarden.begin(), waarden.end());
    return FormatteerTekstLijst(Cultuur::Huidig(), (t.*patroon)(), argumenten);
}

// Serves both HerstelGeweigerdFout and HerstelIoFout. The switch has no default, so a compiler
// that checks enum switches can point out a new kind that was not added; a value that matches no
// case gets the general restore message after the switch.
FoutTekst::Lid HerstelLid(HerstelWeigering soort)
{
    switch (soort) {
    case HerstelWeigering::TeKlein:
        return &IAppStrings::HerstelWeigeringTeKlein;
    case HerstelWeigering::Onleesbaar:
        return &IAppStrings::HerstelWeigeringOnleesbaar;
    case HerstelWeigering::BackupVergrendeld:
        return &IAppStrings::HerstelWeigeringBackupVergrendeld;
    case HerstelWeigering::Beschadigd:
        return &IAppStrings::HerstelWeigeringBeschadigd;
    case HerstelWeigering::VreemdeDatabase:
        return &IAppStrings::HerstelWeigeringVreemdeDatabase;
    case HerstelWeigering::BackupNietGevonden:
        return &IAppStrings::HerstelWeigeringBackupNietGevonden;
    case HerstelWeigering::DatabaseVergrendeld:
        return &IAppStrings::HerstelWeigeringDatabaseVergrendeld;
    case HerstelWeigering::TerugzettenMislukt:
        return &IAppStrings::HerstelWeigeringTerugzettenMislukt;
    case HerstelWeigering::TellerBuitenBereik:
        return &IAppStrings::HerstelWeigeringTellerBuitenBereik;
    case HerstelWeigering::LosseVerwijzing:
        return &IAppStrings::HerstelWeigeringLosseVerwijzing;
    }
    return &IAppStrings::BackupMeldingHerstelMislukt;
}

// The pattern chosen here is filled with the exception's Waarden(), so the two must agree on the
// number and order of the values.
FoutTekst::Lid InstellingenLid(InstellingenOpslaanStap stap)
{
    switch (stap) {
    case InstellingenOpslaanStap::NietAangemaakt:
        return &IAppStrings::InstellingenFoutNietAangemaakt;
    case InstellingenOpslaanStap::NietGeschreven:
        return &IAppStrings::InstellingenFoutNietGeschreven;
    case InstellingenOpslaanStap::WijktAf:
        return &IAppStrings::InstellingenFoutWijktAf;
    }
    return &IAppStrings::FoutZieLogboek;
}

FoutTekst::Lid SchermLid(SchermFoutSoort soort)
{
    switch (soort) {
    case SchermFoutSoort::ActieveKaartGewijzigd:
        return &IAppStrings::FoutActieveKaartGewijzigd;
    case SchermFoutSoort::GeenActieveKaart:
        return &IAppStrings::FoutGeenActieveKaart;
    case SchermFoutSoort::TijdzoneOnbekend:
        return &IAppStrings::FoutTijdzoneOnbekend;
    }
    return &IAppStrings::FoutZieLogboek;
}

// A year in astronomical numbering as the language writes it: 5399, or 5401 BC for -5400.
std::string Jaartal(const IAppStrings& t, int jaar)
{
    // Astronomical numbering has a year 0, which is 1 BC, hence 1 - jaar: 0 gives 1 and -1 gives
    // 2.
    if (jaar > 0) return std::to_string(jaar);
    return FormatteerTekst(Cultuur::Huidig(), t.JaarVoorChristus(), std::to_string(1 - jaar));
}

// A moment "5399-12-31 13:33" (astronomical year) as the language writes a date and a time:
// 31-12-5399 13:33, or 30-12-5402 v.Chr. 05:23 for -5401; a text of another form as it is.
std::string MomentTekst(const IAppStrings& t, const std::string& moment)
{
    int jaar = 0, maand = 0, dag = 0, uur = 0, minuut = 0;
    char rest = 0;
    // The extra %c catches anything behind the minutes: a clean match gives 5, a text with seconds
    // gives 6 and is returned unchanged. A leading minus is read as part of the year.
    if (std::sscanf(moment.c_str(), "%d-%d-%d %d:%d%c", &jaar, &maand, &dag, &uur, &minuut, &rest) != 5) return moment;
    const auto tweeCijfers = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    std::string datum = DatumOpmaak::DatumPatroon(Cultuur::Huidig());
    std::erase(datum, '\''); // the quotes around the separators
    // Replaces the first occurrence only, and leaves the pattern alone when `wat` is not in it.
    const auto vervang = [&datum](std::string_view wat, const std::string& door) {
        if (const auto p = datum.find(wat); p != std::string::npos) datum.replace(p, wat.size(), door);
    };
    // Years 1 to 999 are padded to four digits, so 87 becomes "0087". The year goes in first,
    // which means the searches for "MM" and "dd" below also run over its text, era included.
    vervang("yyyy", jaar > 0 && jaar < 1000 ? std::string(4 - std::to_string(jaar).size(), '0') + std::to_string(jaar)
                                            : Jaartal(t, jaar));
    vervang("MM", tweeCijfers(maand));
    vervang("dd", tweeCijfers(dag));
    return datum + " " + tweeCijfers(uur) + ":" + tweeCijfers(minuut);
}

// The kind's text of a failure, or nothing for a failure without a kind.
std::optional<FoutTekst> SoortTekst(const std::exception_ptr& fout)
{
    // std::rethrow_exception must not be given a null pointer.
    if (!fout) return std::nullopt;
    try {
        // Rethrowing is how the type behind an exception_ptr is found. Handlers are tried from top
        // to bottom, so a class derived from another one listed here has to stand before its base.
        std::rethrow_exception(fout);
    } catch (const OntbrekendePuntenFout& e) {
        // The points are captured by value, as the closure is called long after `e` is out of
        // reach; the other handlers likewise take what they need out of the exception.
        const Lijst<AstroPoint> punten = e.Punten();
        return FoutTekst([punten](const IAppStrings& t) {
            std::string namen;
            for (AstroPoint p : punten) namen += (namen.empty() ? "" : ", ") + AstroTeksten::PuntNaam(p, t);
            return FormatteerTekst(Cultuur::Huidig(), t.TijdAnimatiePuntenOntbreken(), namen);
        });
    } catch (const EfemerideBereikFout& e) {
        const std::vector<std::string> momenten = e.Waarden();
        return FoutTekst([momenten](const IAppStrings& t) {
            std::vector<std::string> teksten;
            for (const auto& moment : momenten) teksten.push_back(MomentTekst(t, moment));
            return Vul(t, &IAppStrings::FoutBuitenEfemerideBereik, teksten);
        });
    } catch (const HerstelGeweigerdFout& e) {
        return FoutTekst(HerstelLid(e.GeefSoort()), e.Waarden());
    } catch (const HerstelIoFout& e) {
        return FoutTekst(HerstelLid(e.GeefSoort()), e.Waarden());
    } catch (const VeiligheidsBackupMisluktFout&) {
        return FoutTekst(&IAppStrings::BackupMeldingVeiligheidsBackupMislukt);
    } catch (const InstellingenOpslaanFout& e) {
        return FoutTekst(InstellingenLid(e.GeefSoort()), e.Waarden());
    } catch (const InstellingenTeGrootFout&) {
        return FoutTekst(&IAppStrings::InstellingenFoutTeGroot);
    } catch (const SchermFout& e) {
        return FoutTekst(SchermLid(e.GeefSoort()), e.Waarden());
    } catch (const BestandOpslaanFout& e) {
        // The message names the file without its folder.
        const std::string naam = std::filesystem::path(e.Pad()).filename().string();
        const int code = e.SysteemCode();
        return FoutTekst([naam, code](const IAppStrings& t) {
            return FormatteerTekst(Cultuur::Huidig(), t.PdfOpslaanMislukt(), naam, OpslaanFoutTekst::Reden(code, t));
        });
    } catch (...) {
    }
    // Reached for a type without a handler of its own: the catch-all swallows it, and the caller
    // chooses the text.
    return std::nullopt;
}

} // namespace

// The text is taken as it stands, without passing through the formatter that Vul uses.
FoutTekst::FoutTekst(Lid lid) : maker_([lid](const IAppStrings& t) { return std::string((t.*lid)()); }) {}

FoutTekst::FoutTekst(Lid patroon, std::vector<std::string> waarden)
    : maker_([patroon, waarden = std::move(waarden)](const IAppStrings& t) { return Vul(t, patroon, waarden); })
{
}

FoutTekst::FoutTekst(Maker maker) : maker_(std::move(maker)) {}

// A null `fout` also gives `anders`.
FoutTekst FoutTekst::Van(const std::exception_ptr& fout, FoutTekst anders)
{
    if (auto soort = SoortTekst(fout)) return *std::move(soort);
    return anders;
}

FoutTekst FoutTekst::Algemeen()
{
    return FoutTekst(&IAppStrings::FoutZieLogboek);
}

bool FoutTekst::HeeftSoort(const std::exception_ptr& fout)
{
    // Asks the same function as Van, so the two cannot disagree about which failures have a text
    // of their own; the text is not written out for this.
    return SoortTekst(fout).has_value();
}

std::string FoutTekst::In(const IAppStrings& teksten) const
{
    // An empty Maker is accepted by the constructor and gives an empty text here, where calling it
    // would throw std::bad_function_call.
    return maker_ ? maker_(teksten) : std::string();
}

QString FoutTekst::Tekst() const
{
    // Nothing is cached: each call fetches the strings anew, so a screen has to ask again after a
    // change of language.
    return QTekst(In(LocalizationService::Instance().Strings()));
}

} // namespace vdv
