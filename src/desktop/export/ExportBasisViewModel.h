#pragma once

// The common base of the export screens: the zoom of the preview of the document that is
// being made. At factor 1 the preview is 700 px wide; above 1 it is zoomed (and scrolls), below
// 1 it is smaller and not zoomed. The zoom buttons step it by a quarter (to two decimals) up
// to 4, down to 1, or back to 1. User-interface thread only.

#include "desktop/kit/Command.h"
#include "desktop/kit/LocalizedViewModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <cmath>

namespace vdv {

class ExportBasisViewModel : public vdv::LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An export screen is opened by the main window.")
    Q_PROPERTY(double previewZoom READ PreviewZoom WRITE SetPreviewZoom NOTIFY previewZoomChanged)
    Q_PROPERTY(bool isPreviewZoomed READ IsPreviewZoomed NOTIFY previewZoomChanged)
    // Device-independent pixels.
    Q_PROPERTY(double previewZoomBreedte READ PreviewZoomBreedte NOTIFY previewZoomChanged)
    // "125%": the factor in percent, the fraction dropped.
    Q_PROPERTY(QString previewZoomLabel READ PreviewZoomLabel NOTIFY previewZoomChanged)
    Q_PROPERTY(vdv::Command* previewZoomInCommand READ previewZoomInCommand CONSTANT)
    Q_PROPERTY(vdv::Command* previewZoomUitCommand READ previewZoomUitCommand CONSTANT)
    Q_PROPERTY(vdv::Command* previewZoomResetCommand READ previewZoomResetCommand CONSTANT)

public:
    static constexpr double NormaleBreedte = 700.0;
    static constexpr double ZoomStap = 0.25;
    static constexpr double MaximaleZoom = 4.0;

    explicit ExportBasisViewModel(QObject* ouder = nullptr) : LocalizedViewModel(ouder)
    {
        zoomIn_ = new Command(
            [this](const QVariant&) { SetPreviewZoom(std::min(MaximaleZoom, Afgerond(zoom_ + ZoomStap))); }, this);
        zoomUit_ = new Command(
            [this](const QVariant&) { SetPreviewZoom(zoom_ > 1.0 + ZoomStap ? Afgerond(zoom_ - ZoomStap) : 1.0); },
            this);
        zoomReset_ = new Command([this](const QVariant&) { SetPreviewZoom(1.0); }, this);
    }

    double PreviewZoom() const noexcept { return zoom_; }
    void SetPreviewZoom(double zoom)
    {
        if (zoom == zoom_) return;
        zoom_ = zoom;
        emit previewZoomChanged();
    }
    bool IsPreviewZoomed() const noexcept { return zoom_ > 1.0; }
    double PreviewZoomBreedte() const noexcept { return zoom_ * NormaleBreedte; }
    QString PreviewZoomLabel() const
    {
        // A hair above, so that a factor such as 1.1 (110.00000000000001) keeps its percent.
        return QString::number(static_cast<long long>(std::floor(zoom_ * 100.0 + 1e-9))) + QStringLiteral("%");
    }
    Command* previewZoomInCommand() const { return zoomIn_; }
    Command* previewZoomUitCommand() const { return zoomUit_; }
    Command* previewZoomResetCommand() const { return zoomReset_; }

signals:
    void previewZoomChanged();

private:
    static double Afgerond(double zoom) { return std::round(zoom * 100.0) / 100.0; }

    double zoom_ = 1.0;
    Command* zoomIn_ = nullptr;
    Command* zoomUit_ = nullptr;
    Command* zoomReset_ = nullptr;
};

} // namespace vdv
