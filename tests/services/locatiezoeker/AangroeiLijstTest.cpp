// The growing list: its elements stay where they were made across its blocks, each is
// destroyed once with the list, and another thread reads an element it was told about.
#include "services/locatiezoeker/AangroeiLijst.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace vdv {
namespace {

struct Geteld {
    explicit Geteld(int w, int* weg) : Waarde(std::to_string(w)), Weg(weg) {}
    ~Geteld() { ++*Weg; }
    Geteld(const Geteld&) = delete;
    Geteld& operator=(const Geteld&) = delete;
    std::string Waarde;
    int* Weg;
};

TEST(AangroeiLijst, ElementenBlijvenOpHunPlaatsOverDeBlokkenHeen)
{
    constexpr int Aantal = 5000; // blocks of 64, 128, ... up to the seventh
    int weg = 0;
    {
        AangroeiLijst<Geteld> lijst;
        std::vector<const Geteld*> adressen;
        for (int i = 0; i < Aantal; ++i) adressen.push_back(&lijst.EmplaceBack(i, &weg));
        ASSERT_EQ(lijst.Grootte(), static_cast<std::size_t>(Aantal));
        for (int i = 0; i < Aantal; ++i) {
            const auto n = static_cast<std::size_t>(i);
            EXPECT_EQ(&lijst[n], adressen[n]) << i;
            EXPECT_EQ(lijst[n].Waarde, std::to_string(i)) << i;
        }
        EXPECT_EQ(weg, 0);
    }
    EXPECT_EQ(weg, Aantal);
}

TEST(AangroeiLijst, EenAndereDraadLeestWatHemIsGezegd)
{
    AangroeiLijst<std::string> lijst;
    std::atomic<std::size_t> gezegd{0};
    std::vector<std::string> gelezen;
    std::thread lezer([&] {
        for (std::size_t i = 0; i < 1000; ++i) {
            while (gezegd.load(std::memory_order_acquire) <= i) std::this_thread::yield();
            gelezen.push_back(lijst[i]);
        }
    });
    for (int i = 0; i < 1000; ++i) {
        lijst.EmplaceBack("plaats " + std::to_string(i));
        gezegd.store(lijst.Grootte(), std::memory_order_release);
    }
    lezer.join();
    ASSERT_EQ(gelezen.size(), 1000U);
    for (std::size_t i = 0; i < gelezen.size(); ++i) EXPECT_EQ(gelezen[i], "plaats " + std::to_string(i)) << i;
}

} // namespace
} // namespace vdv
