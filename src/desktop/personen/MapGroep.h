#pragma once

// One folder group of the side bar: a folder (or, without one, the persons outside every
// folder) with its person rows and, for a top folder, its subfolder groups. A folder with a
// PIN the session has not unlocked is locked; the side bar keeps it closed until the PIN is
// entered. The name of the group without folder follows the interface language through
// VerversTaal, which the side bar calls after a switch.
//
// The person rows are made when they are first asked for (personen()) after the side bar gave
// the group its persons (ZetPersonen): a closed group of a large database makes none.

#include "core/models/entiteiten/PersoonMap.h"
#include "desktop/kit/ObjectLijst.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class MapGroep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Folder groups are made by the side bar.")
    Q_PROPERTY(QString naam READ naam NOTIFY naamChanged)
    Q_PROPERTY(bool hasPincode READ hasPincode CONSTANT)
    Q_PROPERTY(bool isVergrendeld READ isVergrendeld NOTIFY isOntgrendeldChanged)
    Q_PROPERTY(bool isOntgrendeld READ isOntgrendeld NOTIFY isOntgrendeldChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool isSub READ isSub CONSTANT)
    Q_PROPERTY(bool isPersoon READ isPersoon CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* personen READ personen CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* subgroepen READ subgroepen CONSTANT)

public:
    MapGroep(std::shared_ptr<PersoonMap> map, bool isSub, QObject* ouder = nullptr);

    // Null for the group of persons without folder.
    const std::shared_ptr<PersoonMap>& Map() const noexcept { return map_; }
    std::optional<int> MapId() const;

    QString naam() const;
    bool hasPincode() const;
    bool isVergrendeld() const { return hasPincode() && !isOntgrendeld_; }
    bool isOntgrendeld() const { return isOntgrendeld_; }
    void ZetOntgrendeld(bool ontgrendeld);
    bool isOpen() const { return isOpen_; }
    void ZetOpen(bool open);
    bool isSub() const { return isSub_; }
    bool isPersoon() const { return false; }
    // The rows, made now when they were not made since the last ZetPersonen.
    ObjectLijst* personen();
    // The persons of the group from now on, as the function makes their rows when they are
    // asked for; the rows shown so far are taken away until then.
    void ZetPersonen(std::function<std::vector<QObject*>()> maakRijen);
    ObjectLijst* subgroepen() { return &subgroepen_; }

    void VerversTaal() { emit naamChanged(); }

signals:
    void naamChanged();
    void isOntgrendeldChanged();
    void isOpenChanged();

private:
    std::shared_ptr<PersoonMap> map_;
    bool isSub_;
    bool isOntgrendeld_ = false;
    bool isOpen_ = false;
    ObjectLijst personen_;
    std::function<std::vector<QObject*>()> maakRijen_; // set while the rows are still to be made
    ObjectLijst subgroepen_;
};

} // namespace vdv
