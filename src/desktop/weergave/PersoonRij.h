#pragma once

// One person in a list of the side bar (a folder group or the search results): the person,
// the folder path shown under the name in the search results, whether it is the selected
// person, and whether it sits in a subfolder group (which draws it a size smaller).

#include "core/models/entiteiten/Persoon.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vdv {

class PersoonRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Person rows are made by the list that shows them.")
    Q_PROPERTY(int persoonId READ persoonId CONSTANT)
    Q_PROPERTY(QString naam READ naam CONSTANT)
    // The name in two parts, for a card that sets them on two lines: the first names, and
    // the particles with the last name ("de Fermat").
    Q_PROPERTY(QString voornaam READ voornaam CONSTANT)
    Q_PROPERTY(QString achternaamVoluit READ achternaamVoluit CONSTANT)
    Q_PROPERTY(QString mapLabel READ mapLabel NOTIFY mapLabelChanged)
    Q_PROPERTY(bool isGeselecteerd READ isGeselecteerd NOTIFY isGeselecteerdChanged)
    Q_PROPERTY(bool inSubgroep READ inSubgroep NOTIFY inSubgroepChanged)
    Q_PROPERTY(bool isPersoon READ isPersoon CONSTANT)

public:
    explicit PersoonRij(std::shared_ptr<vdv::Persoon> persoon, QString mapLabel = {}, QObject* ouder = nullptr);

    const std::shared_ptr<vdv::Persoon>& Persoon() const noexcept { return persoon_; }

    int persoonId() const { return persoon_->Id; }
    QString naam() const { return naam_; }
    QString voornaam() const;
    QString achternaamVoluit() const;
    QString mapLabel() const { return mapLabel_; }
    void ZetMapLabel(QString label);
    bool isGeselecteerd() const { return isGeselecteerd_; }
    void ZetGeselecteerd(bool geselecteerd);
    bool inSubgroep() const { return inSubgroep_; }
    void ZetInSubgroep(bool sub);
    // Tells a delegate of a mixed list of groups and persons which one it draws.
    bool isPersoon() const { return true; }

signals:
    void mapLabelChanged();
    void isGeselecteerdChanged();
    void inSubgroepChanged();

private:
    std::shared_ptr<vdv::Persoon> persoon_;
    QString naam_;
    QString mapLabel_;
    bool isGeselecteerd_ = false;
    bool inSubgroep_ = false;
};

} // namespace vdv
