/*
 * Starts each step with a stop token and the number of the current era, and queues its outcome to
 * the user-interface thread. There the outcome is dropped if the owner has gone or the era has
 * passed.
 */
#include "desktop/kit/AchtergrondStappen.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vdv {

AchtergrondStappen::AchtergrondStappen(ITaakUitvoerder& uitvoerder)
    : uitvoerder_(uitvoerder), toestand_(std::make_shared<Toestand>())
{
}

AchtergrondStappen::~AchtergrondStappen()
{
    // The steps share toestand_, so a late delivery can still read this flag after the owner is
    // destroyed.
    toestand_->Levend = false;
    stop_.request_stop();
}

void AchtergrondStappen::AnnuleerAlles()
{
    stop_.request_stop();
    // A stop request cannot be withdrawn; without a new source every later step would start
    // already stopped.
    stop_ = std::stop_source();
    toestand_->Tijdperk.fetch_add(1);
}

void AchtergrondStappen::Voer(std::function<void(std::stop_token)> werk, std::function<void()> klaar,
                              std::function<void(std::exception_ptr)> fout)
{
    VoerRuw(achtergrond::ZonderUitslag(std::move(werk), std::move(klaar)), std::move(fout));
}

void AchtergrondStappen::VoerRuw(Werk werk, std::function<void(std::exception_ptr)> fout)
{
    toestand_->Lopend.fetch_add(1);
    const std::uint64_t tijdperk = toestand_->Tijdperk.load();
    // Posted to the application object, which lives on the user-interface thread: the
    // state is read there, where the owner's destructor runs too.
    auto lever = [toestand = toestand_, tijdperk](std::function<void()> stap) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [toestand, tijdperk, stap = std::move(stap)] {
                // Counted down before the check, so that dropped steps leave the count too.
                toestand->Lopend.fetch_sub(1);
                if (!toestand->Levend || toestand->Tijdperk.load() != tijdperk) return;
                if (stap) stap();
            },
            Qt::QueuedConnection);
    };
    uitvoerder_.Voer([werk = std::move(werk), token = stop_.get_token(), fout = std::move(fout), lever]() mutable {
        achtergrond::VoerUit(werk, token, std::move(fout), lever);
    });
}

} // namespace vdv
