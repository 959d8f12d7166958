/*
 * Prepares the texts of the about window and opens it in two steps: a worker reads the credit of
 * the places database, then a continuation composes the sources text and hands a new view model to
 * the dialog host. Without a platform service the read is skipped and the window opens at once,
 * with an empty credit. The texts that depend on the language are fixed in the constructor.
 */
#include "desktop/naslag/AboutWindowViewModel.h"

#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "infrastructure/places/GeoServiceRegistratie.h"
#include "infrastructure/places/PlacesAttributieLezer.h"
#include "localization/plaatsen/OverVensterTeksten.h"

#include <filesystem>

// The build gives this file the project's version.
#ifndef VDV_PROGRAMMA_VERSIE
#define VDV_PROGRAMMA_VERSIE ""
#endif

namespace vdv {

AboutWindowViewModel::AboutWindowViewModel(QString bronnen, QObject* ouder)
    : DialoogViewModel(Titel(QTekst(LocalizedViewModel::Teksten().MenuOver())), ouder),
      versie_(VersieTekst(VDV_PROGRAMMA_VERSIE)),
      bronnenKop_(QTekst(LocalizedViewModel::Teksten().BronvermeldingKop())), bronnen_(std::move(bronnen)),
      licentiesKop_(QTekst(LocalizedViewModel::Teksten().LicentiesKop())),
      licenties_(QTekst(LocalizedViewModel::Teksten().LicentiesTekst()))
{
}

QString AboutWindowViewModel::Titel(const QString& menuTekst)
{
    // Three separate dots and the single ellipsis character both disappear, so "Over..." gives
    // "Over"; a dot inside the text stays.
    QString titel = menuTekst;
    while (titel.endsWith(QLatin1Char('.')) || titel.endsWith(QChar(0x2026))) titel.chop(1);
    return titel.trimmed();
}

QString AboutWindowViewModel::VersieTekst(const std::string& versie)
{
    return versie.empty() ? QString() : QStringLiteral("v") + QTekst(versie);
}

QString AboutWindowViewModel::copyrightTekst() const
{
    return QStringLiteral("\u00A9 2026 Sternwald");
}

void AboutWindowViewModel::Toon(std::shared_ptr<IPlatformService> platform, std::shared_ptr<ISternwaldLogger> logger,
                                AchtergrondStappen& stappen, IDialogHost& host,
                                std::function<void(std::exception_ptr)> klaar)
{
    // Holds the host by reference, so the host has to outlive the read. `klaar` is copied, because
    // the error path below needs it too.
    const auto toon = [&host, klaar](const std::optional<std::string>& attributie) {
        // The texts are those of the moment the window opens.
        const std::string bronnen =
            OverVensterTeksten::Bronvermelding(&LocalizedViewModel::Teksten(), attributie.value_or(std::string()));
        host.Toon(std::make_shared<AboutWindowViewModel>(QTekst(bronnen)), {});
        if (klaar) klaar(nullptr);
    };
    if (!platform) {
        toon(std::nullopt);
        return;
    }
    // The worker shares ownership of the platform, which keeps it alive during the read. When the
    // read fails no window opens: `klaar` only receives the error.
    stappen.Voer<std::optional<std::string>>(
        [platform, logger = NullSternwaldLogger::OfNull(std::move(logger))](std::stop_token) {
            const auto pad = std::filesystem::path(platform->GetResourcesPath()) / GeoServiceRegistratie::BestandsNaam;
            return PlacesAttributieLezer::Lees(pad.string(), logger);
        },
        toon,
        [klaar](std::exception_ptr fout) {
            if (klaar) klaar(fout);
        });
}

} // namespace vdv
