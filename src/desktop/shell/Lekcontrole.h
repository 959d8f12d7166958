#pragma once

// Under AddressSanitizer's leak check only (the debug preset): the GL driver that Mesa loads for
// a window on X11 (dri/swrast_dri.so) is unloaded as the display closes, before the check at
// exit. What the driver left unfreed is then reported from an unknown module, which no
// suppression can name. HoudStuurprogrammasGeladen keeps every such driver loaded to the end
// of the process (RTLD_NODELETE on the library already loaded), so those blocks carry its name
// and the suppressions (tests/support/lsan-qt.supp) can name it; a leak of ours keeps frames of
// ours. It is meant to run as the application object goes, while the display is still open
// (qAddPostRoutine). Without the sanitizer it is nothing.

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <string_view>
#include <vector>
#endif

namespace vdv {

inline void HoudStuurprogrammasGeladen()
{
#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
    // The names first: the loader's list is not changed while it is walked.
    std::vector<std::string> stuurprogrammas;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* lijst) {
            const std::string_view naam = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (naam.find("/dri/") != std::string_view::npos && naam.ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(lijst)->emplace_back(naam);
            return 0;
        },
        &stuurprogrammas);
    for (const std::string& naam : stuurprogrammas)
        static_cast<void>(::dlopen(naam.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE));
#endif
}

} // namespace vdv
