#pragma once

// The common base of the export screens: the zoom of the preview of the document that is
// being made. At factor 1 the preview is 700 px wide; above 1 it is zoomed (and scrolls), below
// 1 it is smaller and not zoomed. User-interface thread only.

#include "desktop/kit/LocalizedViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace vdv {

class ExportBasisViewModel : public vdv::LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An export screen is opened by the main window.")
    Q_PROPERTY(double previewZoom READ PreviewZoom WRITE SetPreviewZoom NOTIFY previewZoomChanged)
    Q_PROPERTY(bool isPreviewZoomed READ IsPreviewZoomed NOTIFY previewZoomChanged)
    // Device-independent pixels.
    Q_PROPERTY(double previewZoomBreedte READ PreviewZoomBreedte NOTIFY previewZoomChanged)

public:
    static constexpr double NormaleBreedte = 700.0;

    explicit ExportBasisViewModel(QObject* ouder = nullptr) : LocalizedViewModel(ouder) {}

    double PreviewZoom() const noexcept { return zoom_; }
    void SetPreviewZoom(double zoom)
    {
        if (zoom == zoom_) return;
        zoom_ = zoom;
        emit previewZoomChanged();
    }
    bool IsPreviewZoomed() const noexcept { return zoom_ > 1.0; }
    double PreviewZoomBreedte() const noexcept { return zoom_ * NormaleBreedte; }

signals:
    void previewZoomChanged();

private:
    double zoom_ = 1.0;
};

} // namespace vdv
