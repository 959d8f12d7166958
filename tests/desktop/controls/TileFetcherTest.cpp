// The tile fetcher against a small HTTP server of the test's own on the loopback address
// (never the internet): what is kept, what is refused, the two-download limit, the
// time-out and a corrupt disk file; and which tile server addresses are accepted.
#include "desktop/controls/wereldkaart/TileFetcher.h"

#include "rendering/wereldkaart/TileCache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>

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

struct Antwoord {
    int Status = 200;
    QByteArray Koppen; // extra header lines, each ending in \r\n
    QByteArray Body;
    int VertragingMs = 0;
    bool NooitAntwoorden = false;
};

// One answer per request path; every connection is closed after its answer.
class TestServer {
public:
    std::function<Antwoord(const QByteArray& pad)> Beantwoord;
    std::atomic<int> Open{0}, MaxOpen{0}, Verzoeken{0};
    QByteArray LaatsteUserAgent;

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
                    if (a.NooitAntwoorden) return;
                    QPointer<QTcpSocket> socket(s);
                    QTimer::singleShot(a.VertragingMs, s, [this, socket, a] {
                        if (!socket) return;
                        --Open;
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
    std::shared_ptr<TileFetcher> Fetcher(int timeoutMs = 8000)
    {
        schijf_ = std::make_shared<TileDiskCache>(map_.string());
        return TileFetcher::Maak({server_.Adres(), schijf_, timeoutMs});
    }
    fs::path Bestand(int z, int x, int y) const { return schijf_->Bestandspad(z, x, y); }

    TestServer server_;
    fs::path map_;
    std::shared_ptr<TileDiskCache> schijf_;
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
    EXPECT_EQ(fetcher->BasisAdres(), "https://tile.openstreetmap.org/");
    EXPECT_FALSE(fetcher->ZetBasisAdres("http://evil.example/"));
    EXPECT_EQ(fetcher->Adres(5, 16, 10), "https://tile.openstreetmap.org/5/16/10.png");
}

} // namespace
} // namespace vdv
