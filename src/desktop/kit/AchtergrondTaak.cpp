#include "desktop/kit/AchtergrondTaak.h"

#include "core/base/Fouten.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vdv {

AchtergrondTaak::AchtergrondTaak(ITaakUitvoerder& uitvoerder)
    : uitvoerder_(uitvoerder), staat_(std::make_shared<Staat>())
{
}

AchtergrondTaak::~AchtergrondTaak()
{
    stop_.request_stop();
    staat_->Generatie.fetch_add(1);
    staat_->Levend = false;
}

void AchtergrondTaak::Annuleer()
{
    stop_.request_stop();
    staat_->Generatie.fetch_add(1);
    const bool liep = bezig_;
    ZetBezig(false);
    if (liep) RustUit(std::make_exception_ptr(GeannuleerdFout()));
}

void AchtergrondTaak::NaAfloop(std::function<void(std::exception_ptr)> klaar)
{
    if (!klaar) return;
    if (!bezig_) return klaar(nullptr);
    wachters_.push_back(std::move(klaar));
}

void AchtergrondTaak::RustUit(std::exception_ptr fout)
{
    // A handler may have started the next run: then the wait goes on until that one ends.
    while (!bezig_ && !wachters_.empty()) {
        auto wachters = std::move(wachters_);
        wachters_.clear();
        for (auto& w : wachters) w(fout);
    }
}

void AchtergrondTaak::ZetBezig(bool bezig)
{
    if (bezig_ == bezig) return;
    bezig_ = bezig;
    if (bezigGewijzigd_) bezigGewijzigd_(bezig);
}

void AchtergrondTaak::Start(std::function<void(std::stop_token)> werk, std::function<void()> klaar,
                            std::function<void(std::exception_ptr)> fout)
{
    StartRuw(achtergrond::ZonderUitslag(std::move(werk), std::move(klaar)), std::move(fout));
}

void AchtergrondTaak::StartRuw(Werk werk, std::function<void(std::exception_ptr)> fout)
{
    const std::uint64_t mijn = Volgende(fout);
    Voer(mijn, std::move(werk), std::move(fout));
}

std::uint64_t AchtergrondTaak::Volgende(const std::function<void(std::exception_ptr)>& fout)
{
    if (!fout) throw ArgumentNullFout("fout");
    stop_.request_stop();
    stop_ = std::stop_source();
    const std::uint64_t mijn = staat_->Generatie.fetch_add(1) + 1;
    ZetBezig(true);
    return mijn;
}

std::function<void(std::function<void()>)> AchtergrondTaak::Bezorger(std::uint64_t mijn) const
{
    return [staat = staat_, mijn](std::function<void()> stap) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [staat, mijn, stap = std::move(stap)] {
                if (staat->Levend && staat->Generatie.load() == mijn) stap();
            },
            Qt::QueuedConnection);
    };
}

void AchtergrondTaak::Voer(std::uint64_t mijn, Werk werk, std::function<void(std::exception_ptr)> fout)
{
    // What the run threw, noted by its handler for whoever waits for the rest.
    auto gegooid = std::make_shared<std::exception_ptr>();
    auto noteer = [fout = std::move(fout), gegooid](std::exception_ptr e) {
        *gegooid = e;
        fout(e);
    };
    // Posted to the application object, which lives on the user-interface thread: the
    // generation is read and `this` used only there, where the destructor runs too.
    auto lever = [this, staat = staat_, mijn, gegooid](std::function<void()> stap) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, staat, mijn, gegooid, stap = std::move(stap)] {
                if (!staat->Levend || staat->Generatie.load() != mijn) return;
                ZetBezig(false);
                if (stap) stap();
                // The handler may have destroyed the owner, or started the next run (which
                // then ends the wait).
                if (staat->Levend) RustUit(*gegooid);
            },
            Qt::QueuedConnection);
    };
    uitvoerder_.Voer([werk = std::move(werk), bron = stop_, einde = uitvoerder_.Einde(), fout = std::move(noteer),
                      lever, staat = staat_, mijn]() mutable {
        if (staat->Generatie.load() != mijn) return; // superseded before it began
        // The run stops when it is superseded or cancelled, and when the pool winds down.
        const std::stop_callback pool(einde, [&bron] { bron.request_stop(); });
        achtergrond::VoerUit(werk, bron.get_token(), std::move(fout), lever);
    });
}

} // namespace vdv
