#pragma once

// The suggestions under a place field: the places the last search found, for a list view.
// Each row offers the result's display text in the interface language (`tekst`), its name,
// country code, time zone and coordinates. Owned by the screen that shows the field;
// changed on the user-interface thread only.

#include "core/models/entiteiten/GeoResultaat.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vdv {

class PlaatsSuggesties : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("De suggesties horen bij het scherm van het plaatsveld.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Rol { TekstRol = Qt::UserRole + 1, NaamRol, LandRol, TijdzoneRol, LatitudeRol, LongitudeRol };

    explicit PlaatsSuggesties(QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rijen_.size()); }
    const std::vector<GeoResultaat>& Rijen() const noexcept { return rijen_; }
    const GeoResultaat* Op(int index) const;

    void Vervang(std::vector<GeoResultaat> rijen);
    void Wis() { Vervang({}); }

signals:
    void countChanged();

private:
    std::vector<GeoResultaat> rijen_;
};

} // namespace vdv
