#include "desktop/kit/AchtergrondTaak.h"

#include "platform/log/SternwaldLog.h"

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
    StartRuw(
        [werk = std::move(werk), klaar = std::move(klaar)](std::stop_token ct) -> std::function<void()> {
            werk(ct);
            return klaar;
        },
        std::move(fout));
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
        try {
            lever(werk(token));
        } catch (...) {
            lever([fout = std::move(fout), e = std::current_exception()] {
                // An error nobody handles is still written down.
                if (fout)
                    fout(e);
                else
                    SternwaldLog::Error("UnobservedTaskException", e);
            });
        }
    });
}

} // namespace vdv
