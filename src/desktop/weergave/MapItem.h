#pragma once

// One entry of a folder picker: a top folder, a subfolder, or the entry that stands for
// no folder at all (Map null), with the glyph that tells which: a lock for a folder with a
// PIN of its own, an open folder for a subfolder, a closed one for a top folder, none for
// the entry without a folder. The owner may replace the shown name. Whether the folder was
// locked (its PIN, or one above it, not entered in this run) when the list was made is kept
// with it; the list is made anew when that changes.

#include "core/models/entiteiten/PersoonMap.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vdv {

class MapItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Folder items are made by the picker that lists them.")
    Q_PROPERTY(QString weergavenaam READ weergavenaam NOTIFY weergavenaamChanged)
    Q_PROPERTY(int diepte READ diepte CONSTANT)
    Q_PROPERTY(bool isSentinel READ isSentinel CONSTANT)
    Q_PROPERTY(bool isSub READ isSub CONSTANT)
    Q_PROPERTY(bool heeftEigenPincode READ heeftEigenPincode CONSTANT)
    Q_PROPERTY(QString icoon READ icoon CONSTANT)
    Q_PROPERTY(bool isVergrendeld READ isVergrendeld CONSTANT)

public:
    MapItem(std::shared_ptr<PersoonMap> map, int diepte, QString weergavenaam, QObject* ouder = nullptr,
            bool vergrendeld = false);

    const std::shared_ptr<PersoonMap>& Map() const noexcept { return map_; }

    QString weergavenaam() const { return weergavenaam_; }
    void ZetWeergavenaam(QString naam);
    int diepte() const { return diepte_; }
    bool isSentinel() const { return !map_; }
    bool isSub() const { return diepte_ > 0; }
    bool heeftEigenPincode() const;
    QString icoon() const;
    bool isVergrendeld() const { return vergrendeld_; }

signals:
    void weergavenaamChanged();

private:
    std::shared_ptr<PersoonMap> map_;
    int diepte_;
    QString weergavenaam_;
    bool vergrendeld_;
};

} // namespace vdv
