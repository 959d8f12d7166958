#pragma once

// What the tests of the PIN and master-password flows share: a real user database in a
// temporary folder with its repositories, a fixed clock, the scripted dialog host with a
// script per dialog, and a way to run a flow that waits for dialogs (on a thread of its
// own, while the test's thread serves the dialogs as the user-interface thread does).

#include "core/security/Base64.h"
#include "core/security/Cryptografie.h"
#include "core/security/PincodeHelper.h"
#include "desktop/beveiliging/PincodeInstellenDialogViewModel.h"
#include "desktop/beveiliging/PincodeInvoerDialogViewModel.h"
#include "desktop/beveiliging/PogingDialogViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/support/GescripteDialogHost.h"
#include "infrastructure/hulp/TestDatabase.h"
#include "infrastructure/repositories/BeveiligingRepository.h"
#include "infrastructure/repositories/MapRepository.h"
#include "infrastructure/repositories/PersonRepository.h"
#include "infrastructure/repositories/RadixRepository.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "support/VastleggendeLogger.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QVariant>
#include <atomic>
#include <cstdio>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vdv::testhulp {

// Runs `werk` (a call that waits for dialogs) on a thread of its own while this thread
// serves the events that show and answer the dialogs, until it is done.
template <class F> auto OpWerkdraad(F werk) -> decltype(werk())
{
    using R = decltype(werk());
    std::atomic<bool> klaar{false};
    std::packaged_task<R()> taak([&]() -> R {
        struct Wek {
            std::atomic<bool>& klaar;
            ~Wek()
            {
                klaar = true;
                // Wakes the waiting event loop below.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
            }
        } wek{klaar};
        return werk();
    });
    auto uitkomst = taak.get_future();
    std::thread draad(std::move(taak));
    while (!klaar) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    draad.join();
    QCoreApplication::processEvents();
    return uitkomst.get();
}

// The answers to the dialogs a flow shows: per dialog, in the order they are shown, a list
// of steps. A step runs when the dialog is idle (no check running): at once when it is
// shown, and again each time a check has finished. A dialog without a script is closed
// without an answer and noted in Onverwacht.
class Draaiboek {
public:
    using Stap = std::function<void(DialoogViewModel&)>;

    explicit Draaiboek(GescripteDialogHost& host)
    {
        host.Antwoord = [this](DialoogViewModel& d) { Begin(d); };
    }

    void Voeg(std::vector<Stap> stappen) { scripts_.push_back(std::move(stappen)); }
    std::vector<std::string> Onverwacht;

private:
    struct Loop {
        DialoogViewModel* dialoog;
        std::vector<Stap> stappen;
        std::size_t volgende = 0;
    };

    static bool IsBezig(DialoogViewModel& d) { return d.property("isBezig").toBool(); }

    void Begin(DialoogViewModel& d)
    {
        if (scripts_.empty()) {
            Onverwacht.push_back(d.Layout().toStdString());
            d.sluit();
            return;
        }
        auto loop = std::make_shared<Loop>(Loop{&d, std::move(scripts_.front())});
        scripts_.pop_front();
        auto verder = [this, loop] { Verder(*loop); };
        if (auto* p = dynamic_cast<PogingDialogViewModel*>(&d))
            QObject::connect(p, &PogingDialogViewModel::isBezigChanged, p, verder);
        else if (auto* i = dynamic_cast<PincodeInstellenDialogViewModel*>(&d))
            QObject::connect(i, &PincodeInstellenDialogViewModel::isBezigChanged, i, verder);
        Verder(*loop);
    }

    void Verder(Loop& loop)
    {
        while (loop.dialoog && !loop.dialoog->IsGesloten() && !IsBezig(*loop.dialoog) &&
               loop.volgende < loop.stappen.size()) {
            loop.stappen[loop.volgende++](*loop.dialoog);
        }
    }

    std::deque<std::vector<Stap>> scripts_;
};

// The steps most scripts are made of: a PIN typed and Enter, and Escape.
inline Draaiboek::Stap Typ(const char* pin)
{
    return [pin](DialoogViewModel& d) {
        auto& p = dynamic_cast<PincodeInvoerDialogViewModel&>(d);
        p.setPincode(QString::fromUtf8(pin));
        p.bevestig();
    };
}
inline Draaiboek::Stap Escape()
{
    return [](DialoogViewModel& d) { dynamic_cast<PogingDialogViewModel&>(d).annuleer(); };
}

// A PIN hash in the current form with few iterations, so that tests check quickly; the
// dialogs verify it as they verify every stored hash.
inline std::string SnelleHash(int mapId, std::string_view pin)
{
    const auto salt = Cryptografie::WillekeurigeBytes(16);
    const auto sleutel = Cryptografie::Pbkdf2Sha256(PincodeHelper::GehashteTekst(mapId, pin), salt, 1000, 32);
    return "pbkdf2$1000$" + Base64::Codeer(salt) + "$" + Base64::Codeer(sleutel);
}

// The older unsalted form: 64 hexadecimal digits of SHA-256 over the same text.
inline std::string OudeHash(int mapId, std::string_view pin)
{
    std::string hex;
    char buf[3];
    for (auto b : Cryptografie::Sha256(PincodeHelper::GehashteTekst(mapId, pin))) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        hex += buf;
    }
    return hex;
}

// The user database with its repositories, the session, the log and a clock the test sets.
struct BeveiligingsOmgeving {
    TestDatabase db;
    std::shared_ptr<MapRepository> mappen = std::make_shared<MapRepository>(db.factory, db.logger, db.tracker);
    std::shared_ptr<PersonRepository> personen = std::make_shared<PersonRepository>(db.factory, db.tracker);
    std::shared_ptr<RadixRepository> radices = std::make_shared<RadixRepository>(db.factory, db.tracker);
    std::shared_ptr<BeveiligingRepository> beveiliging =
        std::make_shared<BeveiligingRepository>(db.factory, db.tracker);
    std::shared_ptr<test::VastleggendeLogger> logger = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<BeveiligingSessie> sessie = std::make_shared<BeveiligingSessie>(logger);
    GescripteDialogHost host;
    Draaiboek draaiboek{host};
    std::shared_ptr<std::atomic<std::int64_t>> tijd =
        std::make_shared<std::atomic<std::int64_t>>(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc).Ticks());
    PogingDialogViewModel::Klok klok = [t = tijd] { return DateTime::FromTicks(t->load(), DateTimeKind::Utc); };

    DateTime Nu() const { return klok(); }

    std::shared_ptr<PersoonMap> Map(const std::string& naam, std::optional<int> ouder = std::nullopt,
                                    std::optional<std::string> pin = std::nullopt)
    {
        auto m = std::make_shared<PersoonMap>();
        m->Naam = naam;
        m->ParentMapId = ouder;
        m = mappen->Add(m);
        if (pin) {
            m->PincodeHash = SnelleHash(m->Id, *pin);
            mappen->Update(*m);
        }
        return m;
    }
    // A master password stored with few iterations.
    void ZetMaster(std::string_view wachtwoord, int mislukt = 0, std::optional<DateTime> tot = std::nullopt)
    {
        const auto salt = Cryptografie::WillekeurigeBytes(16);
        BeveiligingInstellingen b;
        b.MasterWachtwoordSalt = Base64::Codeer(salt);
        b.MasterWachtwoordHash = Base64::Codeer(Cryptografie::Pbkdf2Sha256(wachtwoord, salt, 1000, 32));
        b.Iteraties = 1000;
        b.MasterMislukt = mislukt;
        b.MasterVergrendeldTot = tot;
        beveiliging->Upsert(b);
    }
};

} // namespace vdv::testhulp
