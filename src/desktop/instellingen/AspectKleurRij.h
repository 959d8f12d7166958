#pragma once

// The colour of one aspect kind in the aspect settings: its name, the colour text as the user
// types it, and the colour it stands for. Only a text of "#" and six or eight hexadecimal
// digits counts (KleurTekst::Opslagvorm): any other text stays in the box, marked as not
// valid, while the colour and what is saved keep the last valid value. Choosing a colour
// writes "#RRGGBB" in capitals (the alpha is not offered by the chooser).

#include "core/enums/AspectType.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <string>

namespace vdv {

class AspectKleurRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row belongs to the aspect settings.")
    Q_PROPERTY(QString naam READ Naam NOTIFY naamChanged)
    Q_PROPERTY(QString kleurHex READ KleurHex WRITE SetKleurHex NOTIFY kleurHexChanged)
    Q_PROPERTY(QColor kleur READ Kleur WRITE SetKleur NOTIFY kleurChanged)
    // The text is a colour that is saved; false while it is not (the box shows it).
    Q_PROPERTY(bool isGeldig READ IsGeldig NOTIFY kleurHexChanged)

public:
    // `tekst`: the colour the settings hold for the kind (any text; one that does not read
    // shows grey and is not saved unless the user gives a valid one).
    AspectKleurRij(AspectType type, const std::string& tekst, QObject* ouder = nullptr);

    AspectType Type() const noexcept { return type_; }
    // "Trigon": the key of the colour table.
    std::string Sleutel() const;
    QString Naam() const { return naam_; }
    QString KleurHex() const { return hex_; }
    void SetKleurHex(const QString& tekst);
    QColor Kleur() const { return kleur_; }
    void SetKleur(const QColor& kleur);
    bool IsGeldig() const noexcept { return geldig_; }

    // The colour to save: the last valid text; none while no valid text was ever given.
    const std::optional<std::string>& OpslagKleur() const noexcept { return laatsteGeldig_; }
    // A valid colour other than the one the row was made with.
    bool IsGewijzigd() const { return laatsteGeldig_ && *laatsteGeldig_ != begin_; }
    void VerversNaam();

signals:
    void naamChanged();
    void kleurHexChanged();
    void kleurChanged();

private:
    AspectType type_;
    std::string begin_;
    QString naam_;
    QString hex_;
    QColor kleur_;
    bool geldig_ = false;
    std::optional<std::string> laatsteGeldig_;
};

} // namespace vdv
