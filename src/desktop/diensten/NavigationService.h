#pragma once

// What the main window shows: the current screen, the window title and one remembered
// place to go back to (a snapshot, not a stack). A screen that leaves the content area is
// disposed, unless the chart state cache or the snapshot still holds it or the caller
// asked to keep the outgoing screen once; a screen kept that way is told it is off show
// (LocalizedViewModel::IsGetoond) and, back in the content area, on show again. A snapshot
// let go disposes only what nothing else holds: the screen shown, the cache, a newer
// snapshot. The screens of one flow that began at the snapshot (a picker and the screen it
// leads to) are named with VoegVervolgToe: showing them keeps the snapshot. Beside the
// snapshot one screen may be held as the way back of the screens opened from it (the live
// chart, which they return to as it was left): it stays, off show, until another takes its
// place or it is let go.
// User-interface thread only.

#include "desktop/diensten/ChartStateCache.h"
#include "desktop/diensten/TerugkeerSnapshot.h"
#include "desktop/kit/VensterTitel.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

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
    // A screen that continues the way from the snapshot: while it is shown the snapshot stays.
    void VoegVervolgToe(const Scherm& view);
    bool HoortBijTerugkeer(const QObject* view) const;
    // Hands the snapshot over without disposing anything.
    std::optional<TerugkeerSnapshot> PopTerugkeer();
    // Disposes the snapshot's screen and chart screen and forgets it.
    void VerwerpTerugkeer();
    // The screen held as the way back; the one held before is disposed unless something
    // else holds it. `LaatTerugSchermGaan` lets go of it the same way.
    void HoudTerugScherm(Scherm view);
    void LaatTerugSchermGaan();
    const Scherm& TerugScherm() const noexcept { return terugScherm_; }
    void BehoudUitgaandeEenmalig(bool behoud) noexcept { behoudUitgaand_ = behoud; }
    bool BehoudtUitgaandeEenmalig() const noexcept { return behoudUitgaand_; }
    bool WordtVastgehouden(const QObject* view) const;

signals:
    void currentViewChanged();
    void titleChanged();
    void heeftTerugkeerChanged();

private:
    void ZetHeeftTerugkeer(bool w);
    // Disposes the screen and the chart screen of a snapshot that nothing else holds.
    void LaatGaan(TerugkeerSnapshot& weg);
    bool HoudtVast(const QObject* o) const;

    ChartStateCache& cache_;
    Scherm huidig_;
    QString titel_ = VensterTitel();
    std::optional<TerugkeerSnapshot> snapshot_;
    std::vector<std::weak_ptr<QObject>> vervolg_;
    Scherm terugScherm_;
    bool heeftTerugkeer_ = false;
    bool behoudUitgaand_ = false;
};

} // namespace vdv
