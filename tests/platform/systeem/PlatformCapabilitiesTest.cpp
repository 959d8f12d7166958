// The sandbox rule and the free-space questions, checked against df(1) on this machine.
#include "platform/systeem/PlatformCapabilities.h"

#include "platform/systeem/SchijfRuimteHelper.h"
#include "support/TijdelijkeMap.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace vdv {
namespace {

PlatformCapabilities::LeesOmgeving Omgeving(std::map<std::string, std::string> waarden)
{
    return [waarden = std::move(waarden)](std::string_view naam) -> std::optional<std::string> {
        auto it = waarden.find(std::string(naam));
        if (it == waarden.end()) return std::nullopt;
        return it->second;
    };
}

TEST(PlatformCapabilitiesTest, SandboxOnlyOnMacOSWithANonEmptyContainerId)
{
    struct Geval {
        std::map<std::string, std::string> omgeving;
        bool macOS, geforceerd, verwacht;
    };
    const Geval gevallen[] = {
        {{}, true, false, false},
        {{{"APP_SANDBOX_CONTAINER_ID", ""}}, true, false, false},
        {{{"APP_SANDBOX_CONTAINER_ID", "nl.example.app"}}, true, false, true},
        {{}, true, true, true},
        {{{"APP_SANDBOX_CONTAINER_ID", "nl.example.app"}}, false, false, false},
        {{}, false, true, false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(PlatformCapabilities::BepaalGesandboxt(Omgeving(g.omgeving), g.macOS, g.geforceerd), g.verwacht)
            << g.macOS << g.geforceerd << g.omgeving.size();
    }
    // This build runs on Linux: never sandboxed, whatever the environment says later.
    ::setenv("APP_SANDBOX_CONTAINER_ID", "x", 1);
    EXPECT_FALSE(PlatformCapabilities::IsGesandboxt());
    EXPECT_TRUE(PlatformCapabilities::KanZelfHerstarten());
    EXPECT_TRUE(PlatformCapabilities::KanExterneProcessenStarten());
    ::unsetenv("APP_SANDBOX_CONTAINER_ID");
}

// One column of df(1) for a path: "avail" in bytes, or "target", the mount point.
std::string Df(const std::string& kolom, const std::string& pad)
{
    const std::string opdracht = "df -B1 --output=" + kolom + " '" + pad + "' 2>/dev/null | tail -n 1";
    std::FILE* p = ::popen(opdracht.c_str(), "r");
    if (p == nullptr) return {};
    char buf[512] = {};
    std::string uit;
    while (std::fgets(buf, sizeof buf, p) != nullptr) uit += buf;
    ::pclose(p);
    while (!uit.empty() && (uit.back() == '\n' || uit.back() == ' ')) uit.pop_back();
    while (!uit.empty() && uit.front() == ' ') uit.erase(uit.begin());
    return uit;
}

TEST(SchijfRuimteHelperTest, RootIsTheMountPointAndSpaceThatOfItsFileSystem)
{
    test::TijdelijkeMap map;
    const std::string nogNiet = (map.Pad() / "nog" / "niet" / "er.db").string();
    std::vector<std::string> paden = {"/", map.Pad().string(), nogNiet};
    // A file system mounted below "/" (a separate /home or data disk has the same shape).
    if (std::filesystem::is_directory("/dev/shm")) paden.push_back("/dev/shm/vdv-bestaat-niet/debug.log");
    for (const std::string& pad : paden) {
        std::filesystem::path bestaand = pad;
        while (!std::filesystem::exists(bestaand)) bestaand = bestaand.parent_path();
        EXPECT_EQ(SchijfRuimteHelper::GetSchijfRoot(pad), Df("target", bestaand.string())) << pad;
        const auto vrij = SchijfRuimteHelper::GetVrijeRuimte(pad);
        ASSERT_TRUE(vrij.has_value()) << pad;
        // Other processes write meanwhile; a wrong unit or file system is off by far more.
        const long long df = std::stoll(Df("avail", bestaand.string()));
        EXPECT_NEAR(static_cast<double>(*vrij), static_cast<double>(df), 1024.0 * 1024 * 1024) << pad;
    }
    for (const char* zonderRoot : {"", "relatief/pad.db", "debug.log"}) {
        EXPECT_EQ(SchijfRuimteHelper::GetSchijfRoot(zonderRoot), "") << zonderRoot;
        EXPECT_FALSE(SchijfRuimteHelper::GetVrijeRuimte(zonderRoot).has_value()) << zonderRoot;
    }
}

} // namespace
} // namespace vdv
