#pragma once

// What the main window shows: the current screen, the window title and one remembered
// place to go back to (a snapshot, not a stack). A screen that leaves the content area is
// disposed, unless the chart state cache or the snapshot still holds it or the caller
// asked to keep the outgoing screen once; a screen kept that way is told it is off show
// (LocalizedViewModel::IsGetoond) and, back in the content area, on show again.
// User-interface thread only.

#include "desktop/diensten/ChartStateCache.h"
#include "desktop/diensten/TerugkeerSnapshot.h"
#include "desktop/kit/VensterTitel.h"

#include <QObject>
#include <QString>
#include <optional>

namespace vdv {

class NavigationService : public QObject {
    Q_OBJECT
public:
    explicit NavigationService(ChartStateCache& cache, QObject* ouder = nullptr);
    ~NavigationService() override;

    const Scherm& CurrentView() const noexcept { return huidig_; }
    void ZetCurrentView(Scherm view);
    const QString& Title() const noexcept { return titel_; }
    void ZetTitel(QString titel);
    bool HeeftTerugkeer() const noexcept { return heeftTerugkeer_; }

    // The screen first, then its title.
    void Toon(Scherm view, QString titel);
    // Replaces (and disposes) a snapshot held before.
    void OnthouTerugkeer(Scherm view, QString titel, std::shared_ptr<const VrijgegevenKaart> kaart,
                         std::optional<std::string> persoonNaam, bool harmonischeComposiet, TerugkeerKaartStaat staat);
    // Hands the snapshot over without disposing anything.
    std::optional<TerugkeerSnapshot> PopTerugkeer();
    // Disposes the snapshot's screen and chart screen and forgets it.
    void VerwerpTerugkeer();
    void BehoudUitgaandeEenmalig(bool behoud) noexcept { behoudUitgaand_ = behoud; }
    bool BehoudtUitgaandeEenmalig() const noexcept { return behoudUitgaand_; }
    bool WordtVastgehouden(const QObject* view) const;

signals:
    void currentViewChanged();
    void titleChanged();
    void heeftTerugkeerChanged();

private:
    void ZetHeeftTerugkeer(bool w);

    ChartStateCache& cache_;
    Scherm huidig_;
    QString titel_ = VensterTitel();
    std::optional<TerugkeerSnapshot> snapshot_;
    bool heeftTerugkeer_ = false;
    bool behoudUitgaand_ = false;
};

} // namespace vdv
