#pragma once

// The process's service container: lazy singletons by type. Each registration is either
// an instance or a factory that receives the container, asks it for what it needs and
// builds the service at its first request; every later request gets that one instance.
// Registrations keep their order (Registraties), and a type can be registered again
// before it is first requested (the last registration counts). Requests may come from
// any thread; a service is built once, on the thread that first asks for it.

#include "core/base/Fouten.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace vdv {

class ServiceContainer {
public:
    template <class T> using Fabriek = std::function<std::shared_ptr<T>(ServiceContainer&)>;

    template <class T> void RegistreerInstantie(std::shared_ptr<T> instantie)
    {
        if (!instantie) throw ArgumentNullFout("instantie");
        Voeg(typeid(T), [instantie](ServiceContainer&) { return std::shared_ptr<void>(instantie); });
    }

    template <class T> void Registreer(Fabriek<T> fabriek)
    {
        if (!fabriek) throw ArgumentNullFout("fabriek");
        Voeg(typeid(T), [fabriek = std::move(fabriek)](ServiceContainer& c) {
            auto dienst = fabriek(c);
            if (!dienst) throw OngeldigeBewerkingFout(std::string("Fabriek gaf geen dienst: ") + typeid(T).name());
            return std::shared_ptr<void>(std::move(dienst));
        });
    }

    // Puts `wikkel`'s service around the one the registration of T gives, for every request
    // from now on (a test's driver holds or watches a service the program uses). Before the
    // first request only: OngeldigeBewerkingFout once T was built, SleutelNietGevondenFout when
    // it is not registered.
    template <class T> void Omwikkel(std::function<std::shared_ptr<T>(std::shared_ptr<T>)> wikkel)
    {
        if (!wikkel) throw ArgumentNullFout("wikkel");
        Wikkel(typeid(T), [wikkel = std::move(wikkel)](std::shared_ptr<void> binnen) -> std::shared_ptr<void> {
            auto dienst = wikkel(std::static_pointer_cast<T>(std::move(binnen)));
            if (!dienst) throw OngeldigeBewerkingFout(std::string("Wikkel gaf geen dienst: ") + typeid(T).name());
            return dienst;
        });
    }

    // The one instance; SleutelNietGevondenFout when the type is not registered. A
    // factory that fails makes this request fail with the same error (a later request
    // tries again). Asking changes nothing one can see: a service built at its first
    // request is the one every request gets, so a const container gives it too.
    template <class T> std::shared_ptr<T> Geef() const { return std::static_pointer_cast<T>(GeefRuw(typeid(T))); }
    // The same, or null for a type that is not registered (an optional service).
    template <class T> std::shared_ptr<T> GeefAlsEr() const { return IsGeregistreerd<T>() ? Geef<T>() : nullptr; }

    template <class T> bool IsGeregistreerd() const
    {
        std::lock_guard slot(slot_);
        return registraties_.contains(typeid(T));
    }

    // The registered types in registration order (as the compiler names them).
    std::vector<std::string> Registraties() const;

private:
    struct Registratie {
        std::function<std::shared_ptr<void>(ServiceContainer&)> Bouw;
        std::shared_ptr<void> Instantie;
    };

    void Voeg(std::type_index type, std::function<std::shared_ptr<void>(ServiceContainer&)> bouw);
    void Wikkel(std::type_index type, std::function<std::shared_ptr<void>(std::shared_ptr<void>)> wikkel);
    std::shared_ptr<void> GeefRuw(std::type_index type) const;

    mutable std::recursive_mutex slot_;
    mutable std::unordered_map<std::type_index, Registratie> registraties_;
    std::vector<std::type_index> volgorde_;
};

} // namespace vdv
