#include "desktop/kit/AchtergrondTaak.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vdv {

AchtergrondTaak::AchtergrondTaak(ITaakUitvoerder& uitvoerder)
    : uitvoerder_(uitvoerder), generatie_(std::make_shared<std::atomic<std::uint64_t>>(0))
{
}

AchtergrondTaak::~AchtergrondTaak()
{
    stop_.request_stop();
    generatie_->fetch_add(1);
}

void AchtergrondTaak::Annuleer()
{
    stop_.request_stop();
    generatie_->fetch_add(1);
    ZetBezig(false);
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
    stop_.request_stop();
    stop_ = std::stop_source();
    const std::uint64_t mijn = generatie_->fetch_add(1) + 1;
    ZetBezig(true);

    // Posted to the application object, which lives on the user-interface thread: the
    // generation is read and `this` used only there, where the destructor runs too.
    auto lever = [this, generatie = generatie_, mijn](std::function<void()> stap) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, generatie, mijn, stap = std::move(stap)] {
                if (generatie->load() != mijn) return;
                ZetBezig(false);
                if (stap) stap();
            },
            Qt::QueuedConnection);
    };
    uitvoerder_.Voer([werk = std::move(werk), token = stop_.get_token(), fout = std::move(fout), lever,
                      generatie = generatie_, mijn]() mutable {
        if (generatie->load() != mijn) return; // superseded before it began
        achtergrond::VoerUit(werk, token, std::move(fout), lever);
    });
}

} // namespace vdv
