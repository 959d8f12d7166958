/*
 * Registrations hold a type-erased factory until the first request stores its result, and from
 * then on that type can be neither replaced nor wrapped. One recursive lock covers registering,
 * wrapping, building and listing, so other threads wait while a factory runs.
 */
#include "composition/ServiceContainer.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

namespace vdv {

void ServiceContainer::Voeg(std::type_index type, std::function<std::shared_ptr<void>(ServiceContainer&)> bouw)
{
    std::lock_guard slot(slot_);
    auto& r = registraties_[type];
    if (r.Instantie) throw OngeldigeBewerkingFout(std::string("Dienst al in gebruik: ") + type.name());
    r.Bouw = std::move(bouw);
    // A type registered again keeps its first place: A, B, A lists as A, B.
    if (std::find(volgorde_.begin(), volgorde_.end(), type) == volgorde_.end()) volgorde_.push_back(type);
}

void ServiceContainer::Wikkel(std::type_index type, std::function<std::shared_ptr<void>(std::shared_ptr<void>)> wikkel)
{
    std::lock_guard slot(slot_);
    auto it = registraties_.find(type);
    if (it == registraties_.end())
        throw SleutelNietGevondenFout(std::string("Geen dienst geregistreerd voor ") + type.name());
    if (it->second.Instantie) throw OngeldigeBewerkingFout(std::string("Dienst al in gebruik: ") + type.name());
    // The old factory moves into the new one, so wrappers nest: the one added last is outermost.
    it->second.Bouw = [bouw = std::move(it->second.Bouw), wikkel = std::move(wikkel)](ServiceContainer& c) {
        return wikkel(bouw(c));
    };
}

std::shared_ptr<void> ServiceContainer::GeefRuw(std::type_index type) const
{
    std::lock_guard slot(slot_);
    auto it = registraties_.find(type);
    if (it == registraties_.end()) {
        throw SleutelNietGevondenFout(std::string("Geen dienst geregistreerd voor ") + type.name());
    }
    // A factory that throws leaves this empty, so the next request builds again.
    if (!it->second.Instantie) {
        // The factory may ask for other services; the lock is recursive, and the map's
        // elements stay where they are while others are added.
        auto instantie = it->second.Bouw(const_cast<ServiceContainer&>(*this));
        // Services registered by the factory may rehash the map, which invalidates iterators,
        // hence the second lookup.
        it = registraties_.find(type);
        it->second.Instantie = std::move(instantie);
    }
    return it->second.Instantie;
}

std::vector<std::string> ServiceContainer::Registraties() const
{
    std::lock_guard slot(slot_);
    std::vector<std::string> uit;
    for (const auto& t : volgorde_) {
        int status = 0;
        char* naam = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
        uit.emplace_back(status == 0 && naam ? naam : t.name());
        // The demangled name is allocated with malloc and was copied above; free accepts the null
        // of a failed call.
        std::free(naam);
    }
    return uit;
}

} // namespace vdv
