#pragma once

// What the report tests share: the surroundings a report is drawn in (the texts of a language,
// a logger that keeps what it is told, the zone database, the test wheel's fonts) and the
// readers of a written report (its page count from pdfinfo, one page's text from pdftotext
// -layout, how often a piece of text stands in it).

#include "desktop/rapport/ParvekPdfExportService.h"
#include "localization/LocalizationService.h"
#include "pdf/PdfTestSupport.h"
#include "rendering/EchteKaarten.h"
#include "rendering/WielContext.h"
#include "services/timezone/TimezoneService.h"
#include "support/VastleggendeLogger.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

namespace vdv::test {

inline const IAppStrings& Engels()
{
    return LocalizationService::StringsFor("en");
}

// One time-zone service for every report of the test run: reading the zone file is slow.
inline std::shared_ptr<ITimezoneService> RapportTijdzones()
{
    static const auto tijdzones = std::make_shared<TimezoneService>();
    return tijdzones;
}

// A report in the language of `teksten` (English by default), with a logger of its own.
inline RapportOmgeving Omgeving(const IAppStrings& teksten = Engels())
{
    RapportOmgeving o;
    o.Teksten = &teksten;
    o.Logger = std::make_shared<VastleggendeLogger>();
    o.Tijdzones = RapportTijdzones();
    static const auto wiel = std::make_shared<const WielContext>(TestContext());
    o.Wiel = wiel;
    return o;
}

// The page count pdfinfo reads, -1 when it reads none.
inline int AantalPaginas(const std::filesystem::path& bestand)
{
    const std::string info = pdf::test::Run("pdfinfo " + pdf::test::Quoted(bestand)).Output;
    std::smatch m;
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// The text of page `n` (from 1) as pdftotext lays it out.
inline std::string Pagina(const std::filesystem::path& bestand, int n)
{
    return pdf::test::PdfToText(bestand, "-layout -f " + std::to_string(n) + " -l " + std::to_string(n));
}

// How often `stuk` stands in `tekst`, the occurrences not overlapping.
inline std::size_t Tel(const std::string& tekst, const std::string& stuk)
{
    std::size_t n = 0;
    for (auto i = tekst.find(stuk); i != std::string::npos; i = tekst.find(stuk, i + stuk.size())) ++n;
    return n;
}

} // namespace vdv::test
