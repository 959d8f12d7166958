// A service wrapped before its first request: every request, and every service built on it,
// gets the wrapper around the one service the registration made; once the service was built,
// or for a type not registered, wrapping is refused.
#include "composition/ServiceContainer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace vdv {
namespace {

struct IBron {
    virtual ~IBron() = default;
    virtual std::string Naam() const = 0;
};

struct Echt final : IBron {
    std::string Naam() const override { return "echt"; }
};

struct Omhulsel final : IBron {
    explicit Omhulsel(std::shared_ptr<IBron> binnen) : Binnen(std::move(binnen)) {}
    std::string Naam() const override { return "om " + Binnen->Naam(); }
    std::shared_ptr<IBron> Binnen;
};

struct Gebruiker {
    std::shared_ptr<IBron> Bron;
};

TEST(ServiceContainer, AWrappedServiceIsWhatEveryRequestAndEveryLaterServiceGets)
{
    ServiceContainer c;
    int gebouwd = 0;
    c.Registreer<IBron>([&](ServiceContainer&) {
        ++gebouwd;
        return std::make_shared<Echt>();
    });
    c.Registreer<Gebruiker>(
        [](ServiceContainer& d) { return std::make_shared<Gebruiker>(Gebruiker{d.Geef<IBron>()}); });
    c.Omwikkel<IBron>([](std::shared_ptr<IBron> binnen) { return std::make_shared<Omhulsel>(std::move(binnen)); });

    EXPECT_EQ(gebouwd, 0);
    const auto bron = c.Geef<IBron>();
    EXPECT_EQ(bron->Naam(), "om echt");
    EXPECT_EQ(c.Geef<IBron>(), bron);
    EXPECT_EQ(c.Geef<Gebruiker>()->Bron, bron);
    EXPECT_EQ(gebouwd, 1);
}

TEST(ServiceContainer, WrappingIsRefusedOnceTheServiceWasBuiltOrWhenItIsNotRegistered)
{
    ServiceContainer c;
    const auto wikkel = [](std::shared_ptr<IBron> binnen) { return std::make_shared<Omhulsel>(std::move(binnen)); };
    EXPECT_THROW(c.Omwikkel<IBron>(wikkel), SleutelNietGevondenFout);
    c.RegistreerInstantie<IBron>(std::make_shared<Echt>());
    EXPECT_EQ(c.Geef<IBron>()->Naam(), "echt");
    EXPECT_THROW(c.Omwikkel<IBron>(wikkel), OngeldigeBewerkingFout);
    EXPECT_EQ(c.Geef<IBron>()->Naam(), "echt");
    // A wrapper that gives nothing fails the request, not the program.
    ServiceContainer d;
    d.RegistreerInstantie<IBron>(std::make_shared<Echt>());
    d.Omwikkel<IBron>([](std::shared_ptr<IBron>) { return std::shared_ptr<IBron>(); });
    EXPECT_THROW(d.Geef<IBron>(), OngeldigeBewerkingFout);
}

} // namespace
} // namespace vdv
