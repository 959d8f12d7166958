#pragma once

// Root passes by the permission bits of files and folders: a folder a test made read-only
// is still written, a file it made unreadable still read. A test of what an ordinary user
// meets gives those powers up in a child process (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and
// CAP_FOWNER), so that the bits hold for root as they hold for anyone. The user stays who
// it is: the test's folders stay its own wherever the temporary folder lies, which a switch
// to another user would not reach through a private TMPDIR. For an ordinary user it changes
// nothing.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vdv::test {

// True when the calling process holds none of the three powers afterwards.
inline bool ZonderRootRechtenOpBestanden()
{
    __user_cap_header_struct kop{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &kop, data) != 0) return false;
    for (const unsigned macht : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const unsigned bit = 1u << (macht % 32);
        data[macht / 32].effective &= ~bit;
        data[macht / 32].permitted &= ~bit;
        data[macht / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &kop, data) == 0;
}

} // namespace vdv::test
