#pragma once

// A fresh folder under the system's temporary folder for one test, removed with
// everything in it when the object goes.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vdv::test {

class TijdelijkeMap {
public:
    TijdelijkeMap()
    {
        std::string sjabloon = (std::filesystem::temp_directory_path() / "vdv-test-XXXXXX").string();
        if (::mkdtemp(sjabloon.data()) == nullptr) throw std::runtime_error("mkdtemp mislukt");
        pad_ = sjabloon;
    }
    ~TijdelijkeMap()
    {
        std::error_code ec;
        std::filesystem::remove_all(pad_, ec);
    }
    TijdelijkeMap(const TijdelijkeMap&) = delete;
    TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

    const std::filesystem::path& Pad() const noexcept { return pad_; }
    std::string operator/(const std::string& deel) const { return (pad_ / deel).string(); }

private:
    std::filesystem::path pad_;
};

} // namespace vdv::test
