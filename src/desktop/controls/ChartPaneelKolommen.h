#pragma once

// Keeps the side-panel columns of the chart screen in step with its view model: while the
// panel is shown the splitter column is 4 px and the panel column gets the remembered width
// (at least 200 px, minimum 200); while it is hidden both are 0 px and a pixel width of at
// least 200 that the panel had is remembered for the next show. The wheel column keeps its
// share. A new view model is followed at once, the old one no longer:
//
//   ChartPaneelKolommen { raster: chartLayout; viewModel: scherm.vm }
//
// The panel first gets `beginBreedte` (280 unless the layout says otherwise); once a width
// was remembered on hiding, that one.
//
// `viewModel` is any object with a `paneelZichtbaar` property and its change signal; none,
// or an object without one, counts as a hidden panel. User-interface thread only.

#include "desktop/controls/KolomRaster.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class ChartPaneelKolommen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::KolomRaster* raster READ Raster WRITE SetRaster NOTIFY rasterGewijzigd)
    Q_PROPERTY(QObject* viewModel READ ViewModel WRITE SetViewModel NOTIFY viewModelGewijzigd)
    // The width the panel gets when it is shown next (pixels).
    Q_PROPERTY(double onthoudenBreedte READ OnthoudenBreedte NOTIFY onthoudenBreedteGewijzigd)
    // The panel's width before any was remembered (pixels).
    Q_PROPERTY(double beginBreedte READ BeginBreedte WRITE SetBeginBreedte NOTIFY beginBreedteGewijzigd)

public:
    static constexpr double StandaardBreedte = 280.0;
    static constexpr double MinimaleBreedte = 200.0;
    static constexpr double SplitterBreedte = 4.0;

    explicit ChartPaneelKolommen(QObject* ouder = nullptr) : QObject(ouder) {}

    KolomRaster* Raster() const { return raster_; }
    void SetRaster(KolomRaster* raster);
    QObject* ViewModel() const { return viewModel_; }
    void SetViewModel(QObject* viewModel);
    double OnthoudenBreedte() const noexcept { return onthouden_; }
    double BeginBreedte() const noexcept { return begin_; }
    void SetBeginBreedte(double breedte);

    // Sets the columns from whether the panel is shown now.
    Q_INVOKABLE void werkBij();

signals:
    void rasterGewijzigd();
    void viewModelGewijzigd();
    void onthoudenBreedteGewijzigd();
    void beginBreedteGewijzigd();

private:
    bool PaneelZichtbaar() const;

    QPointer<KolomRaster> raster_;
    QPointer<QObject> viewModel_;
    QMetaObject::Connection abonnement_;
    double onthouden_ = StandaardBreedte;
    double begin_ = StandaardBreedte;
    // A width was remembered on hiding: the begin width no longer counts.
    bool onthoudenUitPaneel_ = false;
};

} // namespace vdv
