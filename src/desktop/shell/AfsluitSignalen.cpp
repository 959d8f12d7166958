/*
 * Carries a signal from its handler to the event loop through a pipe, where it becomes Ontvangen
 * and a quit.
 */
#include "desktop/shell/AfsluitSignalen.h"

#include <QCoreApplication>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vdv {

namespace {

// Shared by the whole process because a signal handler has no object to reach; a later
// AfsluitSignalen uses the same pipe again.
int pijp[2] = {-1, -1};

extern "C" void BijSignaal(int signaal)
{
    const unsigned char byte = static_cast<unsigned char>(signaal);
    [[maybe_unused]] const auto n = ::write(pijp[1], &byte, 1);
}

} // namespace

AfsluitSignalen::AfsluitSignalen(QObject* ouder) : QObject(ouder)
{
    if (pijp[0] < 0 && ::pipe2(pijp, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pijp[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        // The pipe does not block, so the loop stops once it is empty.
        while (::read(pijp[0], &byte, 1) == 1) {
            emit Ontvangen(byte);
            QCoreApplication::quit();
        }
    });
    struct sigaction actie {};
    actie.sa_handler = &BijSignaal;
    sigemptyset(&actie.sa_mask);
    actie.sa_flags = SA_RESTART;
    // Installed last, when the pipe and its reader are ready.
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &actie, nullptr);
}

AfsluitSignalen::~AfsluitSignalen()
{
    struct sigaction standaard {};
    standaard.sa_handler = SIG_DFL;
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &standaard, nullptr);
}

} // namespace vdv
