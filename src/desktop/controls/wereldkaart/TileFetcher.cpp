#include "desktop/controls/wereldkaart/TileFetcher.h"

#include "platform/log/SternwaldLog.h"
#include "rendering/wereldkaart/TegelPng.h"
#include "rendering/wereldkaart/TileCache.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadPool>
#include <QUrl>
#include <span>

namespace vdv {

namespace {

std::string Zoom(int z)
{
    return "[TileFetcher] Tegel op zoomniveau " + std::to_string(z);
}

std::span<const std::uint8_t> Bytes(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

std::optional<std::string_view> Kop(const QByteArray& waarde, bool aanwezig)
{
    if (!aanwezig) return std::nullopt;
    return std::string_view(waarde.constData(), static_cast<std::size_t>(waarde.size()));
}

} // namespace

std::shared_ptr<TileFetcher> TileFetcher::Maak(Opties opties)
{
    return std::shared_ptr<TileFetcher>(new TileFetcher(std::move(opties)));
}

std::shared_ptr<TileFetcher> TileFetcher::Gedeeld()
{
    static const std::shared_ptr<TileFetcher> gedeeld = [] {
        Opties o;
        o.Schijf = std::make_shared<TileDiskCache>(TileDiskCache::BepaalStandaardMap(nullptr));
        return Maak(std::move(o));
    }();
    return gedeeld;
}

TileFetcher::TileFetcher(Opties opties) : opties_(std::move(opties))
{
    basisAdres_ = ControleerBasisAdres(opties_.BasisAdres).value_or(StandaardAdres);
    thread_.setObjectName("TileFetcher");
    context_ = new QObject;
    context_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
    thread_.start();
    QMetaObject::invokeMethod(context_, [this] {
        netwerk_ = new QNetworkAccessManager(context_);
        netwerk_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    });
}

TileFetcher::~TileFetcher()
{
    thread_.quit();
    thread_.wait();
}

std::optional<std::string> TileFetcher::ControleerBasisAdres(std::string_view adres)
{
    const QUrl url(QString::fromUtf8(adres.data(), static_cast<qsizetype>(adres.size())), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const QString schema = url.scheme();
    if (schema != QLatin1String("https")) {
        const QString host = url.host();
        const bool loopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
        if (schema != QLatin1String("http") || !loopback) return std::nullopt;
    }
    std::string uit = url.toString(QUrl::FullyEncoded).toStdString();
    if (uit.empty() || uit.back() != '/') uit.push_back('/');
    return uit;
}

bool TileFetcher::ZetBasisAdres(std::string_view adres)
{
    auto geldig = ControleerBasisAdres(adres);
    if (!geldig) return false;
    std::lock_guard slot(adresSlot_);
    basisAdres_ = std::move(*geldig);
    return true;
}

std::string TileFetcher::BasisAdres() const
{
    std::lock_guard slot(adresSlot_);
    return basisAdres_;
}

std::string TileFetcher::Adres(int z, int x, int y) const
{
    return BasisAdres() + std::to_string(z) + "/" + std::to_string(x) + "/" + std::to_string(y) + ".png";
}

void TileFetcher::HaalOp(int z, int x, int y, const std::shared_ptr<TileCache>& cache, std::function<void()> herteken)
{
    if (!cache) return;
    cache->Markeer(z, x, y);
    Verzoek verzoek{z, x, y, cache, std::move(herteken)};
    std::weak_ptr<TileFetcher> zwak = weak_from_this();
    QThreadPool::globalInstance()->start([zwak, verzoek = std::move(verzoek)]() mutable {
        if (const auto ik = zwak.lock())
            ik->VanSchijf(std::move(verzoek));
        else
            verzoek.Cache->VerwijderMarkering(verzoek.Z, verzoek.X, verzoek.Y);
    });
}

void TileFetcher::VanSchijf(Verzoek verzoek)
{
    try {
        if (opties_.Schijf) {
            if (const auto bytes = opties_.Schijf->ProbeerLezen(verzoek.Z, verzoek.X, verzoek.Y)) {
                if (auto beeld = TegelPng::Decodeer(*bytes)) {
                    verzoek.Cache->Sla(verzoek.Z, verzoek.X, verzoek.Y, std::move(*beeld));
                    if (verzoek.Herteken) verzoek.Herteken();
                } else {
                    opties_.Schijf->Verwijder(verzoek.Z, verzoek.X, verzoek.Y);
                    verzoek.Cache->VerwijderMarkering(verzoek.Z, verzoek.X, verzoek.Y);
                    SternwaldLog::Warn(Zoom(verzoek.Z) + " kon niet als afbeelding worden gedecodeerd (bron: "
                                                         "schijfcache) en is uit de schijfcache verwijderd. Niet "
                                                         "gecachet.");
                }
                return;
            }
        }
    } catch (const std::exception& e) {
        verzoek.Cache->VerwijderMarkering(verzoek.Z, verzoek.X, verzoek.Y);
        SternwaldLog::Warn(Zoom(verzoek.Z) + " mislukt: " + e.what());
        return;
    }
    // The network thread stops before the fetcher goes, so what it runs may use it.
    QMetaObject::invokeMethod(context_,
                              [this, verzoek = std::move(verzoek)]() mutable { InWachtrij(std::move(verzoek)); });
}

void TileFetcher::InWachtrij(Verzoek verzoek)
{
    wachtrij_.push_back(std::move(verzoek));
    StartVolgende();
}

void TileFetcher::StartVolgende()
{
    while (actief_ < MaxGelijktijdig && !wachtrij_.empty()) {
        Verzoek verzoek = std::move(wachtrij_.front());
        wachtrij_.pop_front();
        if (verzoek.Cache->IsDisposed()) continue;
        QNetworkRequest vraag(QUrl(QString::fromStdString(Adres(verzoek.Z, verzoek.X, verzoek.Y))));
        vraag.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(UserAgent));
        vraag.setTransferTimeout(opties_.TimeoutMs);
        QNetworkReply* antwoord = netwerk_->get(vraag);
        ++actief_;
        // A body beyond the limit is no tile: stop reading it.
        QObject::connect(antwoord, &QNetworkReply::downloadProgress, antwoord, [antwoord](qint64 ontvangen, qint64) {
            if (ontvangen > static_cast<qint64>(TegelPng::MaxBytes)) antwoord->abort();
        });
        QObject::connect(antwoord, &QNetworkReply::finished, context_, [this, antwoord, verzoek] {
            --actief_;
            Klaar(antwoord, verzoek);
            antwoord->deleteLater();
            StartVolgende();
        });
    }
}

void TileFetcher::Klaar(QNetworkReply* antwoord, const Verzoek& verzoek)
{
    const auto [z, x, y] = std::tuple{verzoek.Z, verzoek.X, verzoek.Y};
    try {
        if (antwoord->error() != QNetworkReply::NoError) {
            throw std::runtime_error(antwoord->errorString().toStdString());
        }
        const QByteArray data = antwoord->readAll();
        std::optional<std::string> soort;
        const QString kop = antwoord->header(QNetworkRequest::ContentTypeHeader).toString();
        if (!kop.isEmpty()) soort = kop.section(QLatin1Char(';'), 0, 0).trimmed().toStdString();
        if (TegelPng::MoetTegelAfkeuren(soort, Bytes(data))) {
            verzoek.Cache->VerwijderMarkering(z, x, y);
            SternwaldLog::Warn(Zoom(z) + " was geen geldige PNG (Content-Type: " + soort.value_or("onbekend") +
                               ") — waarschijnlijk een captive portal of proxy-foutpagina. Niet gecachet.");
            return;
        }
        auto beeld = TegelPng::Decodeer(Bytes(data));
        if (!beeld) {
            verzoek.Cache->VerwijderMarkering(z, x, y);
            SternwaldLog::Warn(Zoom(z) + " kon niet als afbeelding worden gedecodeerd (bron: netwerk) en is uit de "
                                         "schijfcache verwijderd. Niet gecachet.");
            return;
        }
        if (opties_.Schijf) {
            const QByteArray cc = antwoord->rawHeader("Cache-Control"), exp = antwoord->rawHeader("Expires");
            const auto headers = TegelCacheHeaders::UitKoppen(Kop(cc, antwoord->hasRawHeader("Cache-Control")),
                                                              Kop(exp, antwoord->hasRawHeader("Expires")));
            const auto bytes = Bytes(data);
            opties_.Schijf->Schrijf(z, x, y, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), headers);
        }
        verzoek.Cache->Sla(z, x, y, std::move(*beeld));
        if (verzoek.Herteken) verzoek.Herteken();
    } catch (const std::exception& e) {
        verzoek.Cache->VerwijderMarkering(z, x, y);
        SternwaldLog::Warn(Zoom(z) + " mislukt: " + e.what());
    }
}

} // namespace vdv
