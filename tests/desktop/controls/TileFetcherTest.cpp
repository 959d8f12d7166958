// The tile fetcher against a small HTTP server of the test's own on the loopback address
// (never the internet): what is kept, what is refused, the two-download limit, the
// time-out and a corrupt disk file; how much of an oversized or endless answer is read, the
// time limit of a trickling one, the wait of a failed tile and its one log line, and the map
// drawn again when a wait is over (on a clock and timers of the test's own); and which tile
// server addresses are accepted, from the fetcher and from the settings.
#include "desktop/controls/wereldkaart/TileFetcher.h"

#include "rendering/wereldkaart/TegelLaag.h"
#include "rendering/wereldkaart/TegelPng.h"
#include "rendering/wereldkaart/TileCache.h"
#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace vdv {
namespace {

namespace fs = std::filesystem;

QByteArray Png()
{
    QImage beeld(256, 256, QImage::Format_RGB32);
    beeld.fill(Qt::darkGreen);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return data;
}

// How the body follows the headers.
enum class Stroom {
    Vast,      // Body, with its Content-Length
    Groot,     // Lengte bytes, announced by Content-Length
    Chunked,   // Lengte bytes in chunks of 64 KiB, without a length
    Eindeloos, // bytes until the client closes, without a length
    Druppel,   // one byte every 50 ms until the client closes, announcing 1,000,000 bytes
};

struct Antwoord {
    int Status = 200;
    QByteArray Koppen; // extra header lines, each ending in \r\n
    QByteArray Body;
    int VertragingMs = 0;
    bool NooitAntwoorden = false;
    Stroom Soort = Stroom::Vast;
    qint64 Lengte = 0;
};

// What the server saw of one connection.
struct Verbinding {
    qint64 Geschreven = 0;          // body bytes handed to the socket
    bool Klaar = false;             // the whole answer was sent
    bool DoorKlantGesloten = false; // the client closed it before that
};

// One answer per request path; every connection is closed after its answer.
class TestServer {
public:
    std::function<Antwoord(const QByteArray& pad)> Beantwoord;
    std::atomic<int> Open{0}, MaxOpen{0}, Verzoeken{0};
    QByteArray LaatsteUserAgent;
    std::map<QByteArray, std::shared_ptr<Verbinding>> Verbindingen; // by path, the last one

    TestServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    buffer->append(s->readAll());
                    const auto einde = buffer->indexOf("\r\n\r\n");
                    if (einde < 0) return;
                    const QByteArray kop = buffer->left(einde);
                    buffer->clear();
                    const QByteArray pad = kop.split(' ').value(1);
                    for (const auto& regel : kop.split('\n'))
                        if (regel.toLower().startsWith("user-agent:")) LaatsteUserAgent = regel.mid(11).trimmed();
                    ++Verzoeken;
                    const int nu = ++Open;
                    int oud = MaxOpen.load();
                    while (nu > oud && !MaxOpen.compare_exchange_weak(oud, nu)) {
                    }
                    const Antwoord a = Beantwoord(pad);
                    auto verbinding = std::make_shared<Verbinding>();
                    Verbindingen[pad] = verbinding;
                    QObject::connect(s, &QTcpSocket::disconnected, s, [this, verbinding] {
                        if (!verbinding->Klaar) {
                            verbinding->DoorKlantGesloten = true;
                            --Open;
                        }
                    });
                    if (a.NooitAntwoorden) return;
                    if (a.Soort != Stroom::Vast) {
                        Stuur(s, a, verbinding);
                        return;
                    }
                    QPointer<QTcpSocket> socket(s);
                    QTimer::singleShot(a.VertragingMs, s, [this, socket, a, verbinding] {
                        if (!socket) return;
                        --Open;
                        verbinding->Klaar = true;
                        QByteArray uit = "HTTP/1.1 " + QByteArray::number(a.Status) + " X\r\nConnection: close\r\n" +
                                         a.Koppen + "Content-Length: " + QByteArray::number(a.Body.size()) +
                                         "\r\n\r\n" + a.Body;
                        socket->write(uit);
                        socket->disconnectFromHost();
                    });
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    std::string Adres() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/tegels/"; }

private:
    // A body sent as the socket takes it, at most 256 KiB ahead of what it has passed on.
    static void Stuur(QTcpSocket* s, const Antwoord& a, const std::shared_ptr<Verbinding>& verbinding)
    {
        QByteArray kop = "HTTP/1.1 200 X\r\nConnection: close\r\n" + a.Koppen;
        if (a.Soort == Stroom::Groot) kop += "Content-Length: " + QByteArray::number(a.Lengte) + "\r\n";
        if (a.Soort == Stroom::Chunked) kop += "Transfer-Encoding: chunked\r\n";
        if (a.Soort == Stroom::Druppel) kop += "Content-Length: 1000000\r\n";
        s->write(kop + "\r\n");
        if (a.Soort == Stroom::Druppel) {
            auto* klok = new QTimer(s);
            QObject::connect(klok, &QTimer::timeout, s, [s, verbinding] {
                s->write("x");
                ++verbinding->Geschreven;
            });
            klok->start(50);
            return;
        }
        const QByteArray stuk(64 * 1024, 'x');
        const auto vul = [s, a, verbinding, stuk](qint64) {
            while (s->state() == QAbstractSocket::ConnectedState && !verbinding->Klaar &&
                   s->bytesToWrite() < 256 * 1024) {
                const bool eindig = a.Soort != Stroom::Eindeloos;
                if (eindig && verbinding->Geschreven >= a.Lengte) {
                    if (a.Soort == Stroom::Chunked) s->write("0\r\n\r\n");
                    verbinding->Klaar = true;
                    s->disconnectFromHost();
                    return;
                }
                const QByteArray deel = eindig ? stuk.left(a.Lengte - verbinding->Geschreven) : stuk;
                if (a.Soort == Stroom::Chunked)
                    s->write(QByteArray::number(deel.size(), 16) + "\r\n" + deel + "\r\n");
                else
                    s->write(deel);
                verbinding->Geschreven += deel.size();
            }
        };
        QObject::connect(s, &QTcpSocket::bytesWritten, s, vul);
        vul(0);
    }

    QTcpServer server_;
};

bool WachtOp(const std::function<bool()>& klaar, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!klaar()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

class TileFetcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        map_ = fs::temp_directory_path() / ("tegelfetch-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override { fs::remove_all(map_); }
    TileFetcher::Opties Opties(int timeoutMs = 8000)
    {
        schijf_ = std::make_shared<TileDiskCache>(map_.string());
        TileFetcher::Opties o{server_.Adres(), schijf_, timeoutMs};
        o.Nu = [this] { return Nu(); };
        // The fetcher's wake-ups come when the test's clock passes them (WachtSeconden).
        o.Wek = [this](std::chrono::steady_clock::time_point tot, std::function<void()> wek) {
            std::lock_guard slot(slot_);
            wekkers_.emplace_back(tot, std::move(wek));
        };
        o.Waarschuw = [this](std::string_view bericht, std::source_location) {
            std::lock_guard slot(slot_);
            meldingen_.emplace_back(bericht);
        };
        o.NaDownload = [this](const TileFetcher::Afloop& a) {
            std::lock_guard slot(slot_);
            afloop_[{a.Z, a.X, a.Y}] = a;
        };
        return o;
    }
    std::shared_ptr<TileFetcher> Fetcher(int timeoutMs = 8000) { return TileFetcher::Maak(Opties(timeoutMs)); }
    fs::path Bestand(int z, int x, int y) const { return schijf_->Bestandspad(z, x, y); }
    std::vector<std::string> Meldingen()
    {
        std::lock_guard slot(slot_);
        return meldingen_;
    }
    std::optional<TileFetcher::Afloop> AfloopVan(int z, int x, int y)
    {
        std::lock_guard slot(slot_);
        const auto it = afloop_.find({z, x, y});
        if (it == afloop_.end()) return std::nullopt;
        return it->second;
    }
    std::chrono::steady_clock::time_point Nu() const
    {
        return std::chrono::steady_clock::time_point(std::chrono::seconds(seconden_.load()));
    }
    // The clock moves on; the wake-ups it passed go off, in their order.
    void WachtSeconden(std::int64_t s)
    {
        seconden_ += s;
        for (;;) {
            std::function<void()> wek;
            {
                std::lock_guard slot(slot_);
                const auto it = std::min_element(wekkers_.begin(), wekkers_.end(),
                                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                if (it == wekkers_.end() || it->first > Nu()) return;
                wek = std::move(it->second);
                wekkers_.erase(it);
            }
            wek();
        }
    }

    TestServer server_;
    fs::path map_;
    std::shared_ptr<TileDiskCache> schijf_;
    std::atomic<std::int64_t> seconden_{1000};
    std::mutex slot_;
    std::vector<std::string> meldingen_;
    std::map<std::tuple<int, int, int>, TileFetcher::Afloop> afloop_;
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::function<void()>>> wekkers_;
};

TEST_F(TileFetcherTest, EenPngWordtBewaardZolangDeServerToestaat)
{
    const QByteArray png = Png();
    server_.Beantwoord = [&](const QByteArray& pad) {
        if (pad == "/tegels/5/16/10.png")
            return Antwoord{200, "Content-Type: image/png\r\nCache-Control: max-age=3600\r\n", png};
        // Stale at once: shown, never kept on disk.
        return Antwoord{200, "Content-Type: image/png\r\nCache-Control: max-age=0\r\n", png};
    };
    auto fetcher = Fetcher();
    auto cache = std::make_shared<TileCache>();
    std::atomic<int> hertekend{0};
    fetcher->HaalOp(5, 16, 10, cache, [&] { ++hertekend; });
    fetcher->HaalOp(5, 16, 11, cache, [&] { ++hertekend; });
    EXPECT_TRUE(cache->IsAangevraagd(5, 16, 10));
    ASSERT_TRUE(WachtOp([&] { return hertekend == 2; }));
    EXPECT_TRUE(cache->Probeer(5, 16, 10));
    EXPECT_TRUE(cache->Probeer(5, 16, 11));
    EXPECT_EQ(server_.LaatsteUserAgent, "Sternwald/1.0");
    EXPECT_EQ(fs::file_size(Bestand(5, 16, 10)), static_cast<std::uintmax_t>(png.size()) + 8);
    EXPECT_FALSE(fs::exists(Bestand(5, 16, 11)));

    // The next map finds the first tile on disk: no new request.
    const int verzoeken = server_.Verzoeken;
    auto tweede = std::make_shared<TileCache>();
    fetcher->HaalOp(5, 16, 10, tweede, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return hertekend == 3; }));
    EXPECT_TRUE(tweede->Probeer(5, 16, 10));
    EXPECT_EQ(server_.Verzoeken, verzoeken);
}

// The network stack is made at the first tile the disk lacks: a fetcher that only serves
// tiles from disk (or none) starts no network thread.
TEST_F(TileFetcherTest, TheNetworkIsMadeAtTheFirstTileNotOnDisk)
{
    const QByteArray png = Png();
    server_.Beantwoord = [&](const QByteArray&) {
        return Antwoord{200, "Content-Type: image/png\r\nCache-Control: max-age=3600\r\n", png};
    };
    std::atomic<int> hertekend{0};
    {
        auto eerste = Fetcher();
        eerste->HaalOp(5, 16, 10, std::make_shared<TileCache>(), [&] { ++hertekend; });
        ASSERT_TRUE(WachtOp([&] { return hertekend == 1; }));
    }
    ASSERT_TRUE(fs::exists(Bestand(5, 16, 10)));
    const int verzoeken = server_.Verzoeken;

    auto fetcher = Fetcher();
    EXPECT_FALSE(fetcher->NetwerkGemaakt());
    auto cache = std::make_shared<TileCache>();
    fetcher->HaalOp(5, 16, 10, cache, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return hertekend == 2; }));
    EXPECT_TRUE(cache->Probeer(5, 16, 10));
    EXPECT_FALSE(fetcher->NetwerkGemaakt());

    fetcher->HaalOp(5, 16, 11, cache, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return hertekend == 3; }));
    EXPECT_TRUE(fetcher->NetwerkGemaakt());
    EXPECT_TRUE(cache->Probeer(5, 16, 11));
    EXPECT_EQ(server_.Verzoeken, verzoeken + 1);
}

TEST_F(TileFetcherTest, GeweigerdeEnMislukteTegelsVerliezenHunMarkering)
{
    const QByteArray png = Png();
    server_.Beantwoord = [&](const QByteArray& pad) {
        if (pad.contains("/1/0/0")) return Antwoord{200, "Content-Type: text/html\r\n", "<html>log in</html>"};
        if (pad.contains("/1/0/1")) return Antwoord{200, "", "<html>log in</html>"};
        if (pad.contains("/1/1/0")) return Antwoord{404, "Content-Type: text/plain\r\n", "no"};
        return Antwoord{200, "Content-Type: IMAGE/PNG\r\n", png};
    };
    auto fetcher = Fetcher();
    auto cache = std::make_shared<TileCache>();
    std::atomic<int> hertekend{0};
    for (const auto& [x, y] : {std::pair{0, 0}, {0, 1}, {1, 0}}) fetcher->HaalOp(1, x, y, cache, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] {
        return !cache->IsAangevraagd(1, 0, 0) && !cache->IsAangevraagd(1, 0, 1) && !cache->IsAangevraagd(1, 1, 0);
    }));
    EXPECT_EQ(hertekend, 0);
    EXPECT_TRUE(fs::is_empty(map_));
    fetcher->HaalOp(1, 1, 1, cache, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return hertekend == 1; }));
    EXPECT_TRUE(cache->Probeer(1, 1, 1));
}

TEST_F(TileFetcherTest, HoogstensTweeDownloadsTegelijk)
{
    const QByteArray png = Png();
    server_.Beantwoord = [&](const QByteArray&) { return Antwoord{200, "Content-Type: image/png\r\n", png, 120}; };
    auto fetcher = Fetcher();
    auto cache = std::make_shared<TileCache>();
    std::atomic<int> hertekend{0};
    for (int x = 0; x < 10; ++x) fetcher->HaalOp(4, x, 3, cache, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return hertekend == 10; }, 10000));
    EXPECT_EQ(server_.Verzoeken, 10);
    EXPECT_LE(server_.MaxOpen, 2);
    EXPECT_EQ(server_.MaxOpen, 2);
}

TEST_F(TileFetcherTest, TijdslimietEnBedorvenSchijfbestand)
{
    const QByteArray png = Png();
    bool stil = true;
    server_.Beantwoord = [&](const QByteArray&) {
        Antwoord a{200, "Content-Type: image/png\r\n", png};
        a.NooitAntwoorden = stil;
        return a;
    };
    auto fetcher = Fetcher(300);
    auto cache = std::make_shared<TileCache>();
    fetcher->HaalOp(2, 1, 1, cache, {});
    ASSERT_TRUE(WachtOp([&] { return !cache->IsAangevraagd(2, 1, 1); }));

    // A file on disk that is not a PNG, with an expiry far ahead: deleted after the
    // failed decode; the next request downloads the tile.
    stil = false;
    std::vector<char> rommel(40, 'x');
    for (int i = 0; i < 8; ++i) rommel.push_back(i == 7 ? 0x7F : 0);
    std::ofstream(Bestand(2, 2, 2), std::ios::binary).write(rommel.data(), static_cast<std::streamsize>(rommel.size()));
    fetcher->HaalOp(2, 2, 2, cache, {});
    ASSERT_TRUE(WachtOp([&] { return !cache->IsAangevraagd(2, 2, 2); }));
    EXPECT_FALSE(fs::exists(Bestand(2, 2, 2)));
    std::atomic<int> hertekend{0};
    fetcher->HaalOp(2, 2, 2, cache, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return hertekend == 1; }));
    EXPECT_TRUE(cache->Probeer(2, 2, 2));
}

bool Bevat(const std::vector<std::string>& regels, const std::string& deel)
{
    return std::any_of(regels.begin(), regels.end(),
                       [&](const std::string& r) { return r.find(deel) != std::string::npos; });
}

TEST_F(TileFetcherTest, AnOversizedOrEndlessAnswerIsGivenUpAtTheLimit)
{
    const QByteArray png = Png();
    const qint64 grens = static_cast<qint64>(TegelPng::MaxBytes);
    struct Geval {
        const char* Naam;
        int X;
        Stroom Soort;
        qint64 Lengte;
        bool BijDeKoppen; // refused before any body byte is read
    };
    const std::vector<Geval> gevallen{
        {"Content-Length of 200 MB", 0, Stroom::Groot, 200LL * 1024 * 1024, true},
        {"chunked body of 64 MiB", 1, Stroom::Chunked, 64LL * 1024 * 1024, false},
        {"endless body", 2, Stroom::Eindeloos, 0, false},
    };
    server_.Beantwoord = [&](const QByteArray& pad) {
        for (const auto& g : gevallen)
            if (pad == "/tegels/6/" + QByteArray::number(g.X) + "/0.png")
                return Antwoord{200, "Content-Type: image/png\r\n", {}, 0, false, g.Soort, g.Lengte};
        return Antwoord{200, "Content-Type: image/png\r\n", png};
    };
    auto fetcher = Fetcher();
    auto cache = std::make_shared<TileCache>();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        fetcher->HaalOp(6, g.X, 0, cache, {});
        ASSERT_TRUE(WachtOp([&] { return AfloopVan(6, g.X, 0).has_value() && !cache->IsAangevraagd(6, g.X, 0); }));
        const auto afloop = *AfloopVan(6, g.X, 0);
        EXPECT_TRUE(afloop.Afgebroken);
        EXPECT_FALSE(cache->Probeer(6, g.X, 0));
        // What the program held of the body: at most the limit and one byte more, in a reply
        // that buffers little of its own.
        EXPECT_LE(afloop.BytesGelezen, grens + 1);
        EXPECT_GT(afloop.Leesbuffer, 0);
        EXPECT_LE(afloop.Leesbuffer, 64 * 1024);
        if (g.BijDeKoppen) {
            EXPECT_EQ(afloop.BytesGelezen, 0);
        } else {
            EXPECT_EQ(afloop.BytesGelezen, grens + 1);
        }
        // The client, not the end of the body, closed the connection.
        const QByteArray pad = "/tegels/6/" + QByteArray::number(g.X) + "/0.png";
        ASSERT_TRUE(WachtOp([&] {
            const auto v = server_.Verbindingen[pad];
            return v && v->DoorKlantGesloten;
        }));
    }
    const auto meldingen = Meldingen();
    EXPECT_TRUE(Bevat(meldingen, "[TileFetcher] Tegel op zoomniveau 6 mislukt: het antwoord is groter dan 1048576 "
                                 "bytes (Content-Length: 209715200)"));
    EXPECT_TRUE(fs::is_empty(map_));
    // Both download slots are free again.
    std::atomic<int> hertekend{0};
    fetcher->HaalOp(6, 9, 0, cache, [&] { ++hertekend; });
    fetcher->HaalOp(6, 9, 1, cache, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return hertekend == 2; }));
}

TEST_F(TileFetcherTest, ATricklingAnswerIsGivenUpAtTheRequestsTimeLimitAndFreesItsSlot)
{
    const QByteArray png = Png();
    server_.Beantwoord = [&](const QByteArray& pad) {
        if (pad.endsWith("/0.png")) return Antwoord{200, "Content-Type: image/png\r\n", {}, 0, false, Stroom::Druppel};
        return Antwoord{200, "Content-Type: image/png\r\n", png};
    };
    // A byte every 50 ms never leaves the connection silent for 400 ms.
    auto fetcher = Fetcher(400);
    auto cache = std::make_shared<TileCache>();
    std::atomic<int> hertekend{0};
    fetcher->HaalOp(3, 0, 0, cache, [&] { ++hertekend; });
    fetcher->HaalOp(3, 1, 0, cache, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return server_.Verzoeken == 2; }));
    // The third tile waits for a slot; it comes once the trickling ones are given up.
    fetcher->HaalOp(3, 2, 1, cache, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return hertekend == 1; }));
    EXPECT_TRUE(cache->Probeer(3, 2, 1));
    // The first slot freed lets the third tile through; the second trickling answer, asked a
    // moment later, reaches its own limit a moment later.
    ASSERT_TRUE(WachtOp([&] {
        for (int x : {0, 1})
            if (!AfloopVan(3, x, 0).has_value() || cache->IsAangevraagd(3, x, 0)) return false;
        return true;
    }));
    for (int x : {0, 1}) {
        EXPECT_FALSE(cache->IsAangevraagd(3, x, 0)) << x;
        ASSERT_TRUE(AfloopVan(3, x, 0).has_value()) << x;
        EXPECT_TRUE(AfloopVan(3, x, 0)->Afgebroken) << x;
        const auto verbinding = server_.Verbindingen["/tegels/3/" + QByteArray::number(x) + "/0.png"];
        ASSERT_TRUE(verbinding) << x;
        EXPECT_GT(verbinding->Geschreven, 0) << x;
    }
    EXPECT_EQ(hertekend, 1);
    EXPECT_TRUE(
        Bevat(Meldingen(), "[TileFetcher] Tegel op zoomniveau 3 mislukt: geen volledig antwoord binnen 400 ms"));
    EXPECT_FALSE(fs::exists(Bestand(3, 0, 0)));
}

TEST_F(TileFetcherTest, AFailedTileWaitsBeforeItIsAskedAgainAndIsLoggedOnce)
{
    const QByteArray png = Png();
    bool herstel = false;
    server_.Beantwoord = [&](const QByteArray& pad) {
        if (pad.contains("/7/1/1") && herstel) return Antwoord{200, "Content-Type: image/png\r\n", png};
        if (pad.contains("/7/1/")) return Antwoord{404, "Content-Type: text/plain\r\n", "no"};
        if (pad.contains("/7/2/")) return Antwoord{503, "Retry-After: 600\r\n", "busy"};
        return Antwoord{200, "Content-Type: image/png\r\n", png};
    };
    auto fetcher = Fetcher();
    auto cache = std::make_shared<TileCache>();
    const auto vraag = [&](int x, int y) {
        fetcher->HaalOp(7, x, y, cache, {});
        return WachtOp([&] { return !cache->IsAangevraagd(7, x, y); });
    };
    const auto verzoekenNa = [&](int x, int y) {
        const int voor = server_.Verzoeken;
        EXPECT_TRUE(vraag(x, y));
        return server_.Verzoeken - voor;
    };
    EXPECT_EQ(verzoekenNa(1, 1), 1);
    // Every frame of the next seconds asks again: no download, no marker, nothing logged.
    for (int frame = 0; frame < 30; ++frame) {
        fetcher->HaalOp(7, 1, 1, cache, {});
        EXPECT_FALSE(cache->IsAangevraagd(7, 1, 1));
    }
    // Another tile with the same failure is fetched, but not logged again.
    EXPECT_EQ(verzoekenNa(1, 2), 1);
    EXPECT_EQ(server_.Verzoeken, 2);
    EXPECT_EQ(Meldingen(), std::vector<std::string>{"[TileFetcher] Tegel op zoomniveau 7 mislukt: HTTP-status 404 X"});

    // The wait doubles with every failure: 30 s, then 60 s.
    WachtSeconden(29);
    EXPECT_EQ(verzoekenNa(1, 1), 0);
    WachtSeconden(1);
    EXPECT_EQ(verzoekenNa(1, 1), 1);
    WachtSeconden(59);
    EXPECT_EQ(verzoekenNa(1, 1), 0);
    WachtSeconden(1);
    herstel = true;
    std::atomic<int> hertekend{0};
    fetcher->HaalOp(7, 1, 1, cache, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return hertekend == 1; }));

    // After a tile came, a failure is logged again; a server's Retry-After is kept.
    // (The whole server waits with it, and says so once.)
    EXPECT_EQ(verzoekenNa(2, 0), 1);
    EXPECT_EQ(Meldingen().size(), 3U);
    EXPECT_TRUE(Bevat(Meldingen(), "[TileFetcher] Tegel op zoomniveau 7 mislukt: HTTP-status 503"));
    WachtSeconden(599);
    EXPECT_EQ(verzoekenNa(2, 0), 0);
    WachtSeconden(1);
    EXPECT_EQ(verzoekenNa(2, 0), 1);
    EXPECT_EQ(Meldingen().size(), 3U);
}

// A server that asks to wait is asked nothing, for any tile, until its time has passed (the
// tile usage policy of the public server: a 429 means every request of the client, not the one
// tile). Before, only the tile that got the answer waited and the next 49 tiles of the same
// frames were 49 more requests. The tiles on disk still come meanwhile.
TEST_F(TileFetcherTest, AServerThatAsksToWaitIsAskedNothingForAnyTileUntilItsTimeHasPassed)
{
    const QByteArray png = Png();
    const struct {
        const char* naam;
        QByteArray antwoord; // status line's code and its headers
        int status;
        int seconden; // the wait: its Retry-After, 30 s for a 429 without one
    } gevallen[] = {
        {"429 with Retry-After", "Retry-After: 120\r\n", 429, 120},
        {"503 with Retry-After", "Retry-After: 120\r\n", 503, 120},
        {"429 without Retry-After", "", 429, 30},
    };
    int z = 8;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ++z; // a zoom level of its own: nothing of an earlier case on disk
        TestServer server;
        bool eerste = true;
        server.Beantwoord = [&](const QByteArray&) {
            if (std::exchange(eerste, false)) return Antwoord{g.status, g.antwoord, "wait"};
            return Antwoord{200, "Content-Type: image/png\r\nCache-Control: max-age=3600\r\n", png};
        };
        auto opties = Opties();
        opties.BasisAdres = server.Adres();
        // One tile on disk beforehand.
        schijf_->Schrijf(z, 5, 5, std::vector<std::uint8_t>(png.begin(), png.end()),
                         TegelCacheHeaders::UitKoppen("max-age=3600", std::nullopt));
        auto fetcher = TileFetcher::Maak(std::move(opties));
        auto cache = std::make_shared<TileCache>();
        const auto vraag = [&](int x, int y) {
            fetcher->HaalOp(z, x, y, cache, {});
            return WachtOp([&] { return !cache->IsAangevraagd(z, x, y); });
        };
        ASSERT_TRUE(vraag(0, 0));
        ASSERT_EQ(server.Verzoeken, 1);
        // The frames of the next 15 seconds ask for 49 other tiles.
        for (int i = 1; i < 50; ++i) {
            if (i % 4 == 0) WachtSeconden(1);
            ASSERT_TRUE(vraag(i, 1));
        }
        EXPECT_EQ(server.Verzoeken, 1);
        std::atomic<int> vanSchijf{0};
        fetcher->HaalOp(z, 5, 5, cache, [&] { ++vanSchijf; });
        ASSERT_TRUE(WachtOp([&] { return vanSchijf == 1; }));
        EXPECT_TRUE(cache->Probeer(z, 5, 5));
        // Up to the last second of the wait nothing goes out, then the tiles come.
        WachtSeconden(g.seconden - 12 - 1);
        ASSERT_TRUE(vraag(60, 1));
        EXPECT_EQ(server.Verzoeken, 1);
        WachtSeconden(1);
        std::atomic<int> gekomen{0};
        fetcher->HaalOp(z, 61, 1, cache, [&] { ++gekomen; });
        ASSERT_TRUE(WachtOp([&] { return gekomen == 1; }));
        EXPECT_EQ(server.Verzoeken, 2);
        EXPECT_TRUE(cache->Probeer(z, 61, 1));
        EXPECT_TRUE(Bevat(Meldingen(), "[TileFetcher] De tegelserver vraagt te wachten (HTTP-status " +
                                           std::to_string(g.status) + "): geen verzoeken aan de server gedurende " +
                                           std::to_string(g.seconden) + " s."));
        std::lock_guard slot(slot_);
        meldingen_.clear();
    }
}

// A map at zoom 1 as the program draws it (TegelLaag, the tiles its view shows): a frame only
// when the fetcher asks for one, never a pan.
struct Kaart {
    std::shared_ptr<TileCache> Cache = std::make_shared<TileCache>();
    std::atomic<int> Gevraagd{0}; // redraws the fetcher asked for
    int Getekend = 0;             // frames drawn for them

    void Teken(TileFetcher& bron)
    {
        QImage beeld(512, 512, QImage::Format_RGB32);
        QPainter p(&beeld);
        TegelLaag::Teken(p, 1, 0, 0, 512, 512, Cache, &bron, [this] { ++Gevraagd; });
    }
    // The frames the fetcher asked for so far (the control's update()).
    void TekenGevraagd(TileFetcher& bron)
    {
        while (Getekend < Gevraagd) {
            ++Getekend;
            Teken(bron);
        }
    }
    int Tegels() const
    {
        int n = 0;
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y) n += Cache->Probeer(1, x, y) ? 1 : 0;
        return n;
    }
};

// When a wait is over the map is drawn again and asks for its tiles, without the user moving
// it: after a server's wait (its Retry-After in seconds or as an HTTP date, for 429 and 503;
// 30 s for a 429 without one) and after a tile's own back-off. Before, the tiles stayed away
// until the map was panned or zoomed, and a Retry-After date counted as none.
TEST_F(TileFetcherTest, WhenTheWaitIsOverTheMapAsksForItsTilesAgainWithoutBeingMoved)
{
    const QByteArray png = Png();
    // Sun, 06 Nov 1994 08:49:37 GMT, and 90 s and 60 s after it (date -u -d @784111867).
    const QByteArray datum = "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n";
    const struct {
        const char* naam;
        int status;
        QByteArray koppen;
        int seconden;  // until the tiles are asked for again
        int verzoeken; // asked before that: the two downloads at once, or every tile
    } gevallen[] = {
        {"429 with Retry-After in seconds", 429, "Retry-After: 120\r\n", 120, 2},
        {"503 with Retry-After in seconds", 503, "Retry-After: 120\r\n", 120, 2},
        {"429 without Retry-After", 429, "", 30, 2},
        {"429 with a Retry-After date", 429, datum + "Retry-After: Sun, 06 Nov 1994 08:51:07 GMT\r\n", 90, 2},
        {"503 with a Retry-After date", 503, datum + "Retry-After: Sun, 06 Nov 1994 08:51:07 GMT\r\n", 90, 2},
        // Against the wall clock (08:49:37) where the server sends no Date.
        {"429 with a Retry-After date and no Date", 429, "Retry-After: Sun, 06 Nov 1994 08:50:37 GMT\r\n", 60, 2},
        // A date already past is no wait of the server's; the tiles wait their own 30 s.
        {"503 with a Retry-After date already past", 503, datum + "Retry-After: Sun, 06 Nov 1994 08:00:00 GMT\r\n", 30,
         4},
        {"a tile that is not there (404)", 404, "", 30, 4},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TestServer server;
        std::atomic<bool> wacht{true};
        server.Beantwoord = [&](const QByteArray&) {
            if (wacht) return Antwoord{g.status, g.koppen, "wait"};
            return Antwoord{200, "Content-Type: image/png\r\n", png};
        };
        auto opties = Opties();
        opties.BasisAdres = server.Adres();
        opties.Schijf = nullptr;
        opties.WandNu = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(784111777)); };
        auto fetcher = TileFetcher::Maak(std::move(opties));
        Kaart kaart;
        kaart.Teken(*fetcher);
        const auto tegelsWachten = [&] {
            for (int x = 0; x < 2; ++x)
                for (int y = 0; y < 2; ++y)
                    if (kaart.Cache->IsAangevraagd(1, x, y)) return false;
            return true;
        };
        ASSERT_TRUE(WachtOp(tegelsWachten));
        EXPECT_EQ(server.Verzoeken, g.verzoeken);
        EXPECT_EQ(kaart.Tegels(), 0);
        wacht = false;

        // Up to the last second of the wait nothing is asked; a frame drawn meanwhile (the
        // window resized) asks nothing either.
        WachtSeconden(g.seconden - 1);
        kaart.TekenGevraagd(*fetcher);
        kaart.Teken(*fetcher);
        EXPECT_EQ(kaart.Gevraagd, 0);
        EXPECT_EQ(server.Verzoeken, g.verzoeken);

        WachtSeconden(1);
        ASSERT_TRUE(WachtOp([&] {
            kaart.TekenGevraagd(*fetcher);
            return kaart.Tegels() == 4;
        }));
        EXPECT_EQ(server.Verzoeken, g.verzoeken + 4);
        std::lock_guard slot(slot_);
        meldingen_.clear();
    }
}

// The program's own timer (no clock given): a second's Retry-After on the real clock. The two
// tiles that got the 429 wait 30 s of their own; the other two, which waited for the server
// only, come once the map was drawn again.
TEST_F(TileFetcherTest, TheFetchersOwnTimerWakesTheMapWhenTheServersWaitIsOver)
{
    const QByteArray png = Png();
    server_.Beantwoord = [&](const QByteArray&) {
        if (server_.Verzoeken <= 2) return Antwoord{429, "Retry-After: 1\r\n", "wait"};
        return Antwoord{200, "Content-Type: image/png\r\n", png};
    };
    auto opties = Opties();
    opties.Nu = {};
    opties.Wek = {};
    opties.Schijf = nullptr;
    auto fetcher = TileFetcher::Maak(std::move(opties));
    Kaart kaart;
    kaart.Teken(*fetcher);
    ASSERT_TRUE(WachtOp(
        [&] {
            kaart.TekenGevraagd(*fetcher);
            return kaart.Tegels() == 2;
        },
        30000));
    EXPECT_GE(kaart.Getekend, 1);
    EXPECT_EQ(server_.Verzoeken, 4);
}

// A PNG from the network that does not decode was never on disk: it is not kept, and the log
// says so without claiming a disk file was removed.
TEST_F(TileFetcherTest, ATileFromTheNetworkThatDoesNotDecodeIsNotKeptAndNotSaidToBeRemovedFromDisk)
{
    QByteArray kapot = Png().left(40);
    kapot.append(QByteArray(60, 'x'));
    server_.Beantwoord = [&](const QByteArray&) {
        return Antwoord{200, "Content-Type: image/png\r\nCache-Control: max-age=3600\r\n", kapot};
    };
    auto fetcher = Fetcher();
    auto cache = std::make_shared<TileCache>();
    fetcher->HaalOp(6, 3, 3, cache, {});
    ASSERT_TRUE(WachtOp([&] { return !cache->IsAangevraagd(6, 3, 3); }));
    EXPECT_FALSE(cache->Probeer(6, 3, 3));
    EXPECT_FALSE(fs::exists(Bestand(6, 3, 3)));
    EXPECT_EQ(Meldingen(),
              std::vector<std::string>{
                  "[TileFetcher] Tegel op zoomniveau 6 kon niet als afbeelding worden gedecodeerd (bron: netwerk). "
                  "Niet gecachet."});
}

TEST_F(TileFetcherTest, TheTileServerFollowsItsSettingWithoutARestart)
{
    const QByteArray png = Png();
    server_.Beantwoord = [&](const QByteArray&) { return Antwoord{200, "Content-Type: image/png\r\n", png}; };
    TestServer ander;
    ander.Beantwoord = server_.Beantwoord;
    test::TijdelijkeMap thuis;
    auto instellingen = std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(thuis.Pad()));
    const auto zet = [&](std::optional<std::string> adres) {
        instellingen->WerkBij([adres](AppSettings& s) { s.TegelServerAdres = adres; });
    };
    zet(ander.Adres());
    auto opties = Opties();
    opties.BasisAdres = "http://127.0.0.1:9/";
    auto fetcher = TileFetcher::Maak(std::move(opties));
    fetcher->VolgInstellingen(instellingen);
    EXPECT_EQ(fetcher->BasisAdres(), ander.Adres());

    auto cache = std::make_shared<TileCache>();
    std::atomic<int> hertekend{0};
    const auto haal = [&](int x) {
        const int voor = hertekend;
        fetcher->HaalOp(8, x, 0, cache, [&] { ++hertekend; });
        return WachtOp([&] { return hertekend == voor + 1; });
    };
    ASSERT_TRUE(haal(0));
    EXPECT_EQ(ander.Verzoeken, 1);
    EXPECT_EQ(server_.Verzoeken, 0);
    zet(server_.Adres());
    ASSERT_TRUE(haal(1));
    EXPECT_EQ(ander.Verzoeken, 1);
    EXPECT_EQ(server_.Verzoeken, 1);

    // Unset or blank: the public server.
    for (const auto& leeg : {std::optional<std::string>{}, std::optional<std::string>("  ")}) {
        zet(leeg);
        EXPECT_EQ(fetcher->BasisAdres(), std::optional<std::string>(TileFetcher::StandaardAdres));
    }

    // A refused address: logged once, without the address (it may hold a password); nothing
    // is downloaded, but the tiles on disk still show.
    zet("https://gebruiker:geheim@tiles.example.org/");
    EXPECT_EQ(fetcher->BasisAdres(), std::nullopt);
    instellingen->WerkBij([](AppSettings& s) { s.ToonUtcTijd = !s.ToonUtcTijd; });
    zet("http://192.0.2.1/");
    EXPECT_EQ(fetcher->BasisAdres(), std::nullopt);
    const auto meldingen = Meldingen();
    ASSERT_EQ(meldingen.size(), 2U);
    for (const auto& m : meldingen) {
        EXPECT_TRUE(m.starts_with("[TileFetcher] Het tegelserveradres uit de instellingen is geweigerd")) << m;
        EXPECT_EQ(m.find("geheim"), std::string::npos) << m;
    }
    fetcher->HaalOp(8, 2, 0, cache, {});
    ASSERT_TRUE(WachtOp([&] { return !cache->IsAangevraagd(8, 2, 0); }));
    EXPECT_FALSE(cache->Probeer(8, 2, 0));
    EXPECT_EQ(ander.Verzoeken + server_.Verzoeken, 2);
    EXPECT_EQ(Meldingen().size(), 2U);
    ASSERT_TRUE(fs::exists(Bestand(8, 0, 0)));
    auto tweede = std::make_shared<TileCache>();
    fetcher->HaalOp(8, 0, 0, tweede, [&] { ++hertekend; });
    ASSERT_TRUE(WachtOp([&] { return tweede->Probeer(8, 0, 0) != nullptr; }));

    // A valid address again: the refused tile is asked for at once.
    zet(server_.Adres());
    ASSERT_TRUE(haal(2));
    EXPECT_EQ(server_.Verzoeken, 2);

    // A fetcher that is gone no longer follows.
    fetcher.reset();
    zet(ander.Adres());
}

TEST(TileFetcherAdresTest, AlleenHttpsOfLoopback)
{
    struct Geval {
        const char* Adres;
        std::optional<std::string> Uit;
    };
    const std::vector<Geval> gevallen{
        {"https://tile.openstreetmap.org/", "https://tile.openstreetmap.org/"},
        {"https://tiles.example.org/osm", "https://tiles.example.org/osm/"},
        {"http://127.0.0.1:8080/t/", "http://127.0.0.1:8080/t/"},
        {"http://localhost/", "http://localhost/"},
        {"http://[::1]:9000/", "http://[::1]:9000/"},
        {"http://tile.openstreetmap.org/", std::nullopt},
        {"http://10.0.0.1/", std::nullopt},
        {"ftp://tile.openstreetmap.org/", std::nullopt},
        {"file:///etc/", std::nullopt},
        {"https://user:geheim@tiles.example.org/", std::nullopt},
        {"https://tiles.example.org/?key=1", std::nullopt},
        {"https://tiles.example.org/#x", std::nullopt},
        {"tile.openstreetmap.org", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& g : gevallen) EXPECT_EQ(TileFetcher::ControleerBasisAdres(g.Adres), g.Uit) << g.Adres;
    auto fetcher = TileFetcher::Maak({});
    EXPECT_EQ(fetcher->BasisAdres(), std::optional<std::string>("https://tile.openstreetmap.org/"));
    EXPECT_FALSE(fetcher->ZetBasisAdres("http://evil.example/"));
    EXPECT_EQ(fetcher->Adres(5, 16, 10), std::optional<std::string>("https://tile.openstreetmap.org/5/16/10.png"));
}

} // namespace
} // namespace vdv
