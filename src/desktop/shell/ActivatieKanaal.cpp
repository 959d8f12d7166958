/*
 * Accepts local connections and compares what each one sends with the one expected message, byte
 * by byte as it arrives. Every connection has its own shared state, and one closing function
 * serves the match, the mismatch, the disconnect and the timeout.
 */
#include "desktop/shell/ActivatieKanaal.h"

#include "desktop/shell/SingleInstanceGate.h"

#include <QLocalSocket>
#include <QTimer>
#include <memory>

namespace vdv {

ActivatieKanaal::ActivatieKanaal(QObject* parent) : QObject(parent)
{
    // The access option applies when the server starts listening, so it is set before Luister can
    // run.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &ActivatieKanaal::NieuweVerbinding);
}

ActivatieKanaal::~ActivatieKanaal()
{
    Sluit();
}

bool ActivatieKanaal::Luister(const QString& pad)
{
    if (pad.isEmpty()) return false;
    QLocalServer::removeServer(pad);
    return server_.listen(pad);
}

void ActivatieKanaal::Sluit()
{
    if (server_.isListening()) server_.close();
}

void ActivatieKanaal::NieuweVerbinding()
{
    const QByteArray verwacht(SingleInstanceGate::ActivatieBericht.data(),
                              static_cast<qsizetype>(SingleInstanceGate::ActivatieBericht.size()));
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        struct Toestand {
            QByteArray Ontvangen;
            bool Klaar = false;
        };
        auto toestand = std::make_shared<Toestand>();
        auto sluit = [socket, toestand] {
            // Disconnecting can raise disconnected, which calls this function again; the flag
            // makes the second call do nothing.
            if (toestand->Klaar) return;
            toestand->Klaar = true;
            socket->disconnectFromServer();
            socket->deleteLater();
        };
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, toestand, verwacht, sluit] {
            if (toestand->Klaar) return;
            // Reads at most one byte more than the message, enough to notice a longer one. With 10
            // bytes expected and 4 received, it asks for at most 7.
            toestand->Ontvangen.append(socket->read(verwacht.size() + 1 - toestand->Ontvangen.size()));
            if (toestand->Ontvangen.size() > verwacht.size() || !verwacht.startsWith(toestand->Ontvangen)) {
                sluit();
                return;
            }
            if (toestand->Ontvangen == verwacht) {
                sluit();
                emit ActivatieGevraagd();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, sluit);
        // The socket is the timer's context, so the timer lapses when the socket is deleted.
        QTimer::singleShot(1000, socket, sluit);
    }
}

} // namespace vdv
