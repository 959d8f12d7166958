#pragma once

// While it lives, the process writes no regular file beyond the given size: a write past it
// fails with EFBIG (as a full disk or quota fails a write), without the signal that would
// otherwise end the process. The earlier limit and signal handling come back afterwards.

#include <csignal>
#include <sys/resource.h>

namespace vdv::test {

class BestandGrootteGrens {
public:
    explicit BestandGrootteGrens(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &oud_);
        signaal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit klein = oud_;
        klein.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &klein);
    }
    ~BestandGrootteGrens()
    {
        ::setrlimit(RLIMIT_FSIZE, &oud_);
        std::signal(SIGXFSZ, signaal_);
    }
    BestandGrootteGrens(const BestandGrootteGrens&) = delete;
    BestandGrootteGrens& operator=(const BestandGrootteGrens&) = delete;

private:
    rlimit oud_{};
    void (*signaal_)(int) = SIG_DFL;
};

} // namespace vdv::test
