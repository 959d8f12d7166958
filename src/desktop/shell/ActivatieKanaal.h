#pragma once

// The running instance's end of the single-instance channel: a local socket that only
// this user can reach. A connection that sends exactly SingleInstanceGate::ActivatieBericht
// raises ActivatieGevraagd; anything else (another text, more bytes, nothing within a
// second) is dropped without effect.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace vdv {

class ActivatieKanaal : public QObject {
    Q_OBJECT
public:
    explicit ActivatieKanaal(QObject* parent = nullptr);
    ~ActivatieKanaal() override;

    // Listens at the path (a stale socket of an ended instance is removed first; the caller
    // holds the instance lock, so no live one can be there). False when it cannot.
    bool Luister(const QString& pad);
    void Sluit();

signals:
    void ActivatieGevraagd();

private:
    void NieuweVerbinding();

    QLocalServer server_;
};

} // namespace vdv
