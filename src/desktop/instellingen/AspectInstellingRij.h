#pragma once

// One row of the major or minor aspects of the aspect settings: the aspect's name and glyph,
// its angle as shown, whether it is looked for and drawn, and its orb. The row edits a copy;
// NaarInstelling gives the setting back with the angle exactly as it was stored and the
// per-planet orbs as they were unless the row's orb was changed (one orb for all ten
// planets then).

#include "core/settings/AspectInstelling.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class AspectInstellingRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row belongs to the aspect settings.")
    Q_PROPERTY(QString naam READ Naam NOTIFY tekstenChanged)
    Q_PROPERTY(QString symbool READ Symbool CONSTANT)
    // "60°"; the aspect of a seventh of the circle "51°25'43"".
    Q_PROPERTY(QString hoek READ Hoek NOTIFY tekstenChanged)
    Q_PROPERTY(bool gebruikAspect READ GebruikAspect WRITE SetGebruikAspect NOTIFY gebruikAspectChanged)
    Q_PROPERTY(bool tonenInTekening READ TonenInTekening WRITE SetTonenInTekening NOTIFY tonenInTekeningChanged)
    Q_PROPERTY(double orb READ Orb WRITE SetOrb NOTIFY orbChanged)
    // The orb field's largest value: 20 for a major aspect, 10 for a minor one.
    Q_PROPERTY(double orbTot READ OrbTot CONSTANT)

public:
    AspectInstellingRij(AspectInstelling instelling, bool mineur, QObject* ouder = nullptr);

    AspectType Type() const noexcept { return origineel_.Type; }
    QString Naam() const { return naam_; }
    QString Symbool() const { return symbool_; }
    QString Hoek() const { return hoek_; }
    bool GebruikAspect() const noexcept { return gebruik_; }
    void SetGebruikAspect(bool waarde);
    bool TonenInTekening() const noexcept { return tonen_; }
    void SetTonenInTekening(bool waarde);
    double Orb() const noexcept { return orb_; }
    void SetOrb(double waarde);
    double OrbTot() const noexcept { return orbTot_; }

    AspectInstelling NaarInstelling() const;
    // The name and the angle text in the current language.
    void VerversTeksten();

signals:
    void tekstenChanged();
    void gebruikAspectChanged();
    void tonenInTekeningChanged();
    void orbChanged();

private:
    AspectInstelling origineel_;
    QString naam_;
    QString symbool_;
    QString hoek_;
    bool gebruik_;
    bool tonen_;
    double orb_;
    double orbTot_;
};

} // namespace vdv
