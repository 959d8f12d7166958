/*
 * Moves the splitter and panel columns between their shown and hidden widths. A change of grid, of
 * view model or of the view model's visibility signal ends in werkBij, which reads the visibility
 * afresh and sets both columns. The remembered width carries the panel's size from one hide to the
 * next show.
 */
#include "desktop/controls/ChartPaneelKolommen.h"

#include <QMetaProperty>

namespace vdv {

void ChartPaneelKolommen::SetRaster(KolomRaster* raster)
{
    if (raster == raster_) return;
    raster_ = raster;
    emit rasterGewijzigd();
    werkBij();
}

void ChartPaneelKolommen::SetViewModel(QObject* viewModel)
{
    if (viewModel == viewModel_) return;
    // Ends the old view model's connection first, or its signal would keep moving the columns.
    QObject::disconnect(abonnement_);
    viewModel_ = viewModel;
    if (viewModel != nullptr) {
        // The view model's class is unknown here, so property and signal are found by name at run
        // time. A property without a change signal is still read, but only when something else
        // calls werkBij.
        const QMetaObject* meta = viewModel->metaObject();
        const int index = meta->indexOfProperty("paneelZichtbaar");
        if (index >= 0 && meta->property(index).hasNotifySignal()) {
            const QMetaMethod signaal = meta->property(index).notifySignal();
            const int slot = metaObject()->indexOfMethod("werkBij()");
            abonnement_ = QObject::connect(viewModel, signaal, this, metaObject()->method(slot));
        }
    }
    emit viewModelGewijzigd();
    werkBij();
}

void ChartPaneelKolommen::SetBeginBreedte(double breedte)
{
    if (breedte == begin_) return;
    begin_ = breedte;
    emit beginBreedteGewijzigd();
    // Once hiding has recorded a width, a new begin width is stored and signalled but leaves the
    // panel alone.
    if (onthoudenUitPaneel_ || onthouden_ == breedte) return;
    onthouden_ = breedte;
    emit onthoudenBreedteGewijzigd();
    werkBij();
}

bool ChartPaneelKolommen::PaneelZichtbaar() const
{
    if (viewModel_ == nullptr) return false;
    const QVariant waarde = viewModel_->property("paneelZichtbaar");
    return waarde.isValid() && waarde.toBool();
}

void ChartPaneelKolommen::werkBij()
{
    if (raster_ == nullptr) return;
    const auto& kolommen = raster_->Definities();
    // Column 1 is the splitter and column 2 the panel; a grid with fewer than three columns is
    // left untouched.
    if (kolommen.size() < 3) return;
    KolomDefinitie* splitter = kolommen[1];
    KolomDefinitie* paneel = kolommen[2];
    if (PaneelZichtbaar()) {
        const double breedte = onthouden_ >= MinimaleBreedte ? onthouden_ : MinimaleBreedte;
        paneel->SetMinimum(MinimaleBreedte);
        splitter->Zet(SplitterBreedte, KolomDefinitie::Eenheid::Pixels);
        paneel->Zet(breedte, KolomDefinitie::Eenheid::Pixels);
    } else {
        // Must run before the column is set to 0. A panel dragged to 350 is remembered as 350; a
        // second call while hidden finds 0, below the minimum, and keeps the 350.
        if (!paneel->IsSter() && paneel->Breedte() >= MinimaleBreedte && paneel->Breedte() != onthouden_) {
            onthouden_ = paneel->Breedte();
            onthoudenUitPaneel_ = true;
            emit onthoudenBreedteGewijzigd();
        }
        // The minimum of 200 is lifted before the width goes to 0, as the two contradict each
        // other.
        paneel->SetMinimum(0.0);
        splitter->Zet(0.0, KolomDefinitie::Eenheid::Pixels);
        paneel->Zet(0.0, KolomDefinitie::Eenheid::Pixels);
    }
}

} // namespace vdv
