#pragma once

// The machine's time zone for one test: DateTime's local time follows TZ (when it names a
// zone), so a test sets it for itself and puts the old value back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace vdv::test {

class MetTijdzone {
public:
    explicit MetTijdzone(const char* zone)
    {
        if (const char* oud = std::getenv("TZ")) oud_ = oud;
        ::setenv("TZ", zone, 1);
    }
    ~MetTijdzone()
    {
        if (oud_) {
            ::setenv("TZ", oud_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
    }
    MetTijdzone(const MetTijdzone&) = delete;
    MetTijdzone& operator=(const MetTijdzone&) = delete;

private:
    std::optional<std::string> oud_;
};

} // namespace vdv::test
