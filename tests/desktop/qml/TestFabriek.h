#pragma once

// What every layout test shares, as `TestFabriek` in QML: the worker pool of the screens
// under test, whose work waits until the test runs it (voerWerkUit), the interface language
// and the system's light or dark palette. The view models come from one factory per area
// (NotitiesFabriek, PersonenFabriek, ...), each in the area's folder, registering itself:
//
//   class NotitiesFabriek : public QObject { Q_OBJECT ... };
//   const TestFabriekRegistratie<NotitiesFabriek> registratie("NotitiesFabriek");
//
// The test main hands every registered factory to the engine under its name. A factory
// gets the shared pool from TestFabriek; what it makes is QML's unless it says otherwise.

#include "desktop/kit/ITaakUitvoerder.h"

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

// The worker pool of the layouts under test: work waits until the test runs it.
class WachtendeUitvoerder final : public ITaakUitvoerder {
public:
    void Voer(std::function<void()> werk) override { wachtrij.push_back(std::move(werk)); }
    std::deque<std::function<void()>> wachtrij;
};

class TestFabriek : public QObject {
    Q_OBJECT
public:
    explicit TestFabriek(QObject* ouder) : QObject(ouder) {}

    // Runs the waiting work on threads of its own and delivers the results.
    Q_INVOKABLE void voerWerkUit();
    Q_INVOKABLE int wachtend() const { return static_cast<int>(uitvoerder_.wachtrij.size()); }
    // The interface language ("nl", "en", "de", "fr"), as the language menu switches it.
    Q_INVOKABLE void zetTaal(const QString& code);
    // The system switching between light and dark.
    Q_INVOKABLE void zetDonker(bool donker);

    ITaakUitvoerder& Uitvoerder() { return uitvoerder_; }
    // A folder PIN's hash as the program stores it, made with few rounds so tests stay quick.
    static std::string SnelleHash(int mapId, std::string_view pin);

private:
    WachtendeUitvoerder uitvoerder_;
};

// The registered factories, in the order their files registered them.
struct TestFabriekSoort {
    const char* Naam;
    std::function<QObject*(TestFabriek& gedeeld, QObject* ouder)> Maak;
};
std::vector<TestFabriekSoort>& TestFabrieken();

template <class F> struct TestFabriekRegistratie {
    explicit TestFabriekRegistratie(const char* naam)
    {
        TestFabrieken().push_back(
            {naam, [](TestFabriek& gedeeld, QObject* ouder) -> QObject* { return new F(gedeeld, ouder); }});
    }
};

} // namespace vdv
