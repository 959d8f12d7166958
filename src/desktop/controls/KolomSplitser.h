#pragma once

// A splitter in a column of a KolomRaster: dragging it moves the border between the
// column before it and the column after it. A pixel column gets its new width in pixels;
// a proportional column stays proportional (when both are, every proportional column of
// the grid first takes its current pixel width as its weight, so the others keep their
// size). Neither column goes below its minimum. A double-click announces itself
// (dubbelGetikt), which KolomSplitserHerstel uses to restore the two columns.

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vdv {

class KolomRaster;

class KolomSplitser : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bezig READ Bezig NOTIFY bezigGewijzigd)

public:
    explicit KolomSplitser(QQuickItem* ouder = nullptr);

    bool Bezig() const noexcept { return bezig_; }
    // The grid the splitter stands in directly, or none.
    KolomRaster* Raster() const;

    // The drag in raster pixels (the mouse handlers call these).
    bool BeginSlepen(double x);
    void Sleep(double x);
    void EindigSlepen();
    void DubbelTik() { emit dubbelGetikt(); }

signals:
    void bezigGewijzigd();
    void dubbelGetikt();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool bezig_ = false;
    double startX_ = 0;
    double startLinks_ = 0, startRechts_ = 0;
};

} // namespace vdv
