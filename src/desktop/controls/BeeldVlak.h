#pragma once

// A picture drawn into the item with its proportions kept, from the top left. The picture is
// rendered at `schaal` pixels per point (sharp on high-density screens), so its natural size
// in the layout, `natuurlijkeBreedte` by `natuurlijkeHoogte`, is its pixel size divided by
// that. A layout that must never enlarge it sizes the item at most to that. A null image
// draws nothing and has no natural size.

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class BeeldVlak : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage beeld READ Beeld WRITE SetBeeld NOTIFY beeldGewijzigd)
    Q_PROPERTY(double schaal READ Schaal WRITE SetSchaal NOTIFY beeldGewijzigd)
    Q_PROPERTY(double natuurlijkeBreedte READ NatuurlijkeBreedte NOTIFY beeldGewijzigd)
    Q_PROPERTY(double natuurlijkeHoogte READ NatuurlijkeHoogte NOTIFY beeldGewijzigd)

public:
    explicit BeeldVlak(QQuickItem* ouder = nullptr);

    void paint(QPainter* painter) override;

    const QImage& Beeld() const noexcept { return beeld_; }
    void SetBeeld(const QImage& beeld);
    double Schaal() const noexcept { return schaal_; }
    void SetSchaal(double schaal);
    double NatuurlijkeBreedte() const;
    double NatuurlijkeHoogte() const;

signals:
    void beeldGewijzigd();

private:
    QImage beeld_;
    double schaal_ = 1;
};

} // namespace vdv
