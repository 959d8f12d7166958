#pragma once

// A button of a reference screen's bar that brings a part of the list into view (a letter of
// the glossary, an era of the history): its text, and whether that part is shown now.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class SprongKnop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The buttons belong to their screen.")
    Q_PROPERTY(QString tekst READ tekst CONSTANT)
    Q_PROPERTY(bool beschikbaar READ beschikbaar NOTIFY beschikbaarChanged)

public:
    explicit SprongKnop(QString tekst, QObject* ouder = nullptr) : QObject(ouder), tekst_(std::move(tekst)) {}
    QString tekst() const { return tekst_; }
    bool beschikbaar() const { return beschikbaar_; }
    void ZetBeschikbaar(bool ja)
    {
        if (ja == beschikbaar_) return;
        beschikbaar_ = ja;
        emit beschikbaarChanged();
    }

signals:
    void beschikbaarChanged();

private:
    QString tekst_;
    bool beschikbaar_ = false;
};

} // namespace vdv
