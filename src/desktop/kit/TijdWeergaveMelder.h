#pragma once

// The process-wide notice that the time display setting (local time or universal time)
// has changed, so that every screen reformats its times. The main window raises it when
// the setting differs from the value it saw last; LocalizedViewModel subscribes every
// screen. Raised and received on the user-interface thread.

#include <QObject>

namespace vdv {

class TijdWeergaveMelder : public QObject {
    Q_OBJECT
public:
    static TijdWeergaveMelder& Instance();

    // Raises Gewijzigd (nothing happens without subscribers).
    static void MeldGewijzigd() { emit Instance().Gewijzigd(); }

signals:
    void Gewijzigd();

private:
    TijdWeergaveMelder() = default;
};

} // namespace vdv
