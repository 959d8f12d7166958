#pragma once

// Brings map tiles into a map's memory cache: from the disk cache when a fresh copy is
// there, else from the tile server, with at most two downloads at a time per fetcher (the
// program has one). Only a PNG answer within the size limits (TegelPng) is kept; the disk
// keeps it as long as the server's headers allow. Every request carries the User-Agent
// "Sternwald/1.0" and gives up after 8 seconds. A failed or refused tile only loses its
// request marker, so a later frame asks again; the land outline stays visible meanwhile.
// The base address must be https; plain http is accepted for a loopback host only (tests).

#include "infrastructure/tegels/TileDiskCache.h"
#include "rendering/wereldkaart/ITegelBron.h"

#include <QObject>
#include <QThread>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class QNetworkAccessManager;
class QNetworkReply;

namespace vdv {

class TileFetcher final : public ITegelBron, public std::enable_shared_from_this<TileFetcher> {
public:
    static constexpr const char* StandaardAdres = "https://tile.openstreetmap.org/";
    static constexpr const char* UserAgent = "Sternwald/1.0";
    static constexpr int MaxGelijktijdig = 2;

    struct Opties {
        std::string BasisAdres = StandaardAdres;
        std::shared_ptr<TileDiskCache> Schijf;
        int TimeoutMs = 8000;
    };

    // Use Maak: the jobs hold the fetcher weakly.
    static std::shared_ptr<TileFetcher> Maak(Opties opties);
    // The program's fetcher, made on first use with the default disk folder.
    static std::shared_ptr<TileFetcher> Gedeeld();
    ~TileFetcher() override;

    // The address with a closing "/", or nothing when it is not https (http only to a
    // loopback host), has no host, or carries credentials, a query or a fragment.
    static std::optional<std::string> ControleerBasisAdres(std::string_view adres);
    // False (and the address unchanged) for an address ControleerBasisAdres refuses.
    bool ZetBasisAdres(std::string_view adres);
    std::string BasisAdres() const;
    std::string Adres(int z, int x, int y) const;

    void HaalOp(int z, int x, int y, const std::shared_ptr<TileCache>& cache, std::function<void()> herteken) override;

private:
    struct Verzoek {
        int Z, X, Y;
        std::shared_ptr<TileCache> Cache;
        std::function<void()> Herteken;
    };

    explicit TileFetcher(Opties opties);
    void VanSchijf(Verzoek verzoek);
    // On the network thread.
    void InWachtrij(Verzoek verzoek);
    void StartVolgende();
    void Klaar(QNetworkReply* antwoord, const Verzoek& verzoek);

    Opties opties_;
    mutable std::mutex adresSlot_;
    std::string basisAdres_;
    QThread thread_;
    QObject* context_ = nullptr;               // lives on thread_
    QNetworkAccessManager* netwerk_ = nullptr; // made and used on thread_
    std::deque<Verzoek> wachtrij_;             // network thread only
    int actief_ = 0;                           // network thread only
};

} // namespace vdv
