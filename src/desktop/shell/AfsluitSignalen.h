#pragma once

// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C in a terminal) end the program
// the way closing its window does: through the event loop, so the exit backup is made,
// the log gets its closing line and the single-instance lock is released. The handler
// only writes a byte into a pipe; the event loop reads it.

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace vdv {

class AfsluitSignalen : public QObject {
    Q_OBJECT
public:
    explicit AfsluitSignalen(QObject* ouder = nullptr);
    ~AfsluitSignalen() override;

signals:
    // A signal arrived (once per signal); the program then quits.
    void Ontvangen(int signaal);

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace vdv
