#include "core/serialization/InstellingenBestand.h"

#include "core/base/Fouten.h"
#include "core/serialization/VededuveziJsonContext.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace vdv {

namespace fs = std::filesystem;

AppSettings InstellingenBestand::LeesEnRepareer(std::istream& invoer)
{
    std::optional<AppSettings> gelezen = VededuveziJsonContext::AppSettings().Lees(invoer);
    AppSettings instellingen = gelezen ? std::move(*gelezen) : AppSettings::Standaard();
    instellingen.VoerReparatiesUit();
    auto& weergave = instellingen.WielWeergave;
    if (!weergave) throw OngeldigeBewerkingFout("Instellingen: WielWeergave ontbreekt");
    weergave->Colors = std::make_shared<ColorScheme>(instellingen.HuidigSchema()->Clone());
    return instellingen;
}

std::string InstellingenBestand::OnleesbaarNaam(const std::string& bestandsnaam, DateTime tijdstip)
{
    char stempel[32];
    int jaar = 0, maand = 0, dag = 0;
    tijdstip.DatumDelen(jaar, maand, dag);
    std::snprintf(stempel, sizeof stempel, "%04d%02d%02d-%02d%02d%02d", jaar, maand, dag, tijdstip.Hour(),
                  tijdstip.Minute(), tijdstip.Second());
    return bestandsnaam + ".onleesbaar-" + stempel;
}

fs::path InstellingenBestand::ZetOnleesbaarOpzij(const fs::path& bestand, DateTime tijdstip)
{
    const std::string basis = OnleesbaarNaam(bestand.filename().string(), tijdstip);
    fs::path doel = bestand.parent_path() / basis;
    std::error_code fout;
    for (int volgnummer = 2; fs::exists(doel, fout); ++volgnummer)
        doel = bestand.parent_path() / (basis + "-" + std::to_string(volgnummer));

    fs::rename(bestand, doel, fout);
    if (!fout) return doel;
    // A file that cannot be moved (another process holds it) can often still be copied.
    std::error_code kopieFout;
    if (fs::copy_file(bestand, doel, fs::copy_options::none, kopieFout)) return doel;
    throw IoFout("Onleesbaar instellingenbestand kon niet worden bewaard als " + doel.string() + ": " + fout.message());
}

InstellingenLaadResultaat InstellingenBestand::Laad(const fs::path& bestand)
{
    return Laad(bestand, DateTime::Now());
}

InstellingenLaadResultaat InstellingenBestand::Laad(const fs::path& bestand, DateTime tijdstip)
{
    InstellingenLaadResultaat resultaat{AppSettings::Standaard(), std::nullopt, std::nullopt};
    std::error_code bestaatFout;
    if (!fs::exists(bestand, bestaatFout)) return resultaat;
    try {
        std::ifstream invoer(bestand, std::ios::binary);
        if (!invoer) throw IoFout("Instellingenbestand kon niet worden geopend: " + bestand.string());
        resultaat.Instellingen = LeesEnRepareer(invoer);
        return resultaat;
    } catch (const std::exception& e) {
        resultaat.Instellingen = AppSettings::Standaard();
        resultaat.Fout = e.what();
    }
    try {
        resultaat.OpzijGezet = ZetOnleesbaarOpzij(bestand, tijdstip);
    } catch (const std::exception& e) {
        *resultaat.Fout += std::string(" (") + e.what() + ")";
    }
    return resultaat;
}

} // namespace vdv
