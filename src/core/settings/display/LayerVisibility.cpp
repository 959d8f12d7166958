/*
 * Copies the flags and keeps the listener list, which is replaced as a whole and never edited in
 * place. A notification walks the list it loaded, so a listener may subscribe or unsubscribe
 * during the call; the running pass still uses the old list.
 */
#include "core/settings/display/LayerVisibility.h"

#include <algorithm>

namespace vdv {

namespace {
// Shared by all objects, because a copy carries its source's tokens and a new one must not collide
// with them.
std::atomic<std::uint64_t> volgendeToken{1};
}

LayerVisibility::LayerVisibility(const LayerVisibility& bron)
#define VDV_LAAG_KOPIE(Naam, standaard) Naam##_(bron.Naam##_),
    : VDV_LAGEN(VDV_LAAG_KOPIE) luisteraars_(bron.luisteraars_.load())
#undef VDV_LAAG_KOPIE
{
}

std::uint64_t LayerVisibility::Abonneer(Luisteraar luisteraar)
{
    const std::uint64_t token = volgendeToken.fetch_add(1);
    auto oud = luisteraars_.load();
    while (true) {
        auto nieuw = std::make_shared<Abonnementen>(oud ? *oud : Abonnementen{});
        // Copied, not moved: after a failed swap oud holds the newer list and this step runs
        // again.
        nieuw->push_back({token, luisteraar});
        if (luisteraars_.compare_exchange_weak(oud, std::shared_ptr<const Abonnementen>(std::move(nieuw)))) break;
    }
    return token;
}

void LayerVisibility::Opzeggen(std::uint64_t token)
{
    auto oud = luisteraars_.load();
    while (oud) {
        auto nieuw = std::make_shared<Abonnementen>(*oud);
        std::erase_if(*nieuw, [&](const Abonnement& a) { return a.Token == token; });
        if (luisteraars_.compare_exchange_weak(oud, std::shared_ptr<const Abonnementen>(std::move(nieuw)))) break;
    }
}

void LayerVisibility::Meld(std::string_view naam) const
{
    const auto lijst = luisteraars_.load();
    if (!lijst) return;
    for (const auto& a : *lijst) a.Functie(*this, naam);
}

} // namespace vdv
