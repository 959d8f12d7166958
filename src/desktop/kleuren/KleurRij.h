#pragma once

// One colour of the scheme being edited, as a row of the colour scheme editor: its name,
// the stored colour text and the text in the entry beside the swatch.
//
// What is stored is always a colour: a text the user types is written into the scheme only
// when it is "#" and six or eight hexadecimal digits (KleurTekst::Opslagvorm); anything else
// stays in the entry, marked, while the scheme keeps its last valid colour, and the entry
// shows that colour again when editing ends. A blank entry is ignored, except in a row that
// may be empty (a sign's own colour), where it removes the colour.
//
// The row reads and writes through the functions it is given, straight into the scheme the
// editor holds; nothing reaches the settings before the editor saves.

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <string>

namespace vdv {

class KleurRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rows belong to the colour scheme editor.")
    Q_PROPERTY(QString label READ label CONSTANT)
    // The stored colour ("#RRGGBB" or "#AARRGGBB"; empty for a sign without its own).
    Q_PROPERTY(QString hexWaarde READ hexWaarde WRITE setHexWaarde NOTIFY hexWaardeChanged)
    // The text in the entry: the stored colour, or what is being typed.
    Q_PROPERTY(QString invoer READ invoer WRITE setInvoer NOTIFY invoerChanged)
    // The entry's text is stored as it reads (a colour, or blank where that removes it).
    Q_PROPERTY(bool isGeldig READ isGeldig NOTIFY invoerChanged)
    // The swatch: the entry's colour, transparent while it does not read as one.
    Q_PROPERTY(QColor kleur READ kleur NOTIFY invoerChanged)

public:
    using Lees = std::function<std::string()>;
    // Given a stored form, or none to remove the colour (only where that is allowed).
    using Schrijf = std::function<void(const std::optional<std::string>&)>;

    KleurRij(QString label, Lees lees, Schrijf schrijf, bool leegWist, QObject* ouder = nullptr);

    QString label() const { return label_; }
    QString hexWaarde() const;
    // The same as typing the text whole.
    void setHexWaarde(const QString& tekst) { setInvoer(tekst); }
    QString invoer() const { return invoer_; }
    void setInvoer(const QString& tekst);
    bool isGeldig() const;
    QColor kleur() const;

    // The colour chosen in the colour chooser: stored as "#RRGGBB", the alpha dropped.
    Q_INVOKABLE void kies(const QColor& kleur);
    // Editing ended: the entry shows the stored colour again.
    Q_INVOKABLE void bevestigInvoer();
    // The stored colour changed elsewhere (the colour it falls back to): shown anew.
    void Vernieuw();

signals:
    void hexWaardeChanged();
    void invoerChanged();

private:
    QString label_;
    Lees lees_;
    Schrijf schrijf_;
    bool leegWist_;
    QString invoer_;
};

} // namespace vdv
