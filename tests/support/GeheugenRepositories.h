#pragma once

// Persons, charts and folders held in memory, for tests of code that reads them through
// the repository contracts. Each counts its reads (Lezingen) so a test can see what a
// cache saved, and can be told to fail (Faal) to show what a read error does. Rows are
// handed out as the stored objects themselves, as the database repositories hand out
// fresh ones: tests that change a row write it back with Update.

#include "core/base/Fouten.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace vdv::test {

template <class T> class GeheugenTabel {
public:
    std::shared_ptr<T> Zoek(int id)
    {
        std::lock_guard slot(slot_);
        ++Lezingen;
        if (Faal) throw IoFout("database niet leesbaar");
        const auto r = rijen_.find(id);
        return r != rijen_.end() ? r->second : nullptr;
    }
    std::vector<std::shared_ptr<T>> Alle()
    {
        std::lock_guard slot(slot_);
        ++Lezingen;
        if (Faal) throw IoFout("database niet leesbaar");
        std::vector<std::shared_ptr<T>> uit;
        for (auto& [id, r] : rijen_) uit.push_back(r);
        return uit;
    }
    std::shared_ptr<T> Voeg(std::shared_ptr<T> rij)
    {
        std::lock_guard slot(slot_);
        if (rij->Id <= 0) rij->Id = volgende_;
        volgende_ = std::max(volgende_, rij->Id + 1);
        rijen_[rij->Id] = rij;
        return rij;
    }
    void Schrijf(const T& rij)
    {
        std::lock_guard slot(slot_);
        if (Faal) throw IoFout("database niet schrijfbaar");
        if (const auto r = rijen_.find(rij.Id); r != rijen_.end() && r->second.get() != &rij) *r->second = rij;
    }
    // Reads, changes and writes a row under one hold of the table, as a transaction would;
    // a copy of the row as written, null for no row.
    template <class F> std::shared_ptr<T> WerkBij(int id, F&& wijzig)
    {
        std::lock_guard slot(slot_);
        if (Faal) throw IoFout("database niet schrijfbaar");
        const auto r = rijen_.find(id);
        if (r == rijen_.end()) return nullptr;
        wijzig(*r->second);
        return std::make_shared<T>(*r->second);
    }
    void Wis(int id)
    {
        std::lock_guard slot(slot_);
        rijen_.erase(id);
    }

    std::atomic<int> Lezingen{0};
    std::atomic<bool> Faal{false};

private:
    std::mutex slot_;
    std::map<int, std::shared_ptr<T>> rijen_;
    int volgende_ = 1;
};

class GeheugenKaarten;

class GeheugenPersonen final : public IPersonRepository {
public:
    std::vector<std::shared_ptr<Persoon>> GetAll(std::stop_token = {}) override { return Tabel.Alle(); }
    std::shared_ptr<Persoon> GetById(int id, std::stop_token = {}) override { return Tabel.Zoek(id); }
    std::shared_ptr<Persoon> Add(std::shared_ptr<Persoon> p, std::stop_token = {}) override { return Tabel.Voeg(p); }
    // Stores the chart in `Kaarten` when that is set (the two tables of one database);
    // fails as a whole, storing nothing, while either table is told to fail.
    std::shared_ptr<Persoon> AddMetKaart(std::shared_ptr<Persoon> p, std::shared_ptr<Radix> r,
                                         std::stop_token = {}) override;
    void Update(const Persoon& p, std::stop_token = {}) override { Tabel.Schrijf(p); }
    void Delete(int id, std::stop_token = {}) override { Tabel.Wis(id); }

    std::shared_ptr<Persoon> Maak(const std::string& voornaam, std::optional<int> mapId = std::nullopt)
    {
        auto p = std::make_shared<Persoon>();
        p->Voornaam = voornaam;
        p->MapId = mapId;
        return Tabel.Voeg(p);
    }

    GeheugenTabel<Persoon> Tabel;
    GeheugenKaarten* Kaarten = nullptr;
};

class GeheugenKaarten final : public IRadixRepository {
public:
    std::vector<std::shared_ptr<Radix>> GetByPerson(int personId, std::stop_token = {}) override
    {
        auto alle = Tabel.Alle();
        std::erase_if(alle, [&](const auto& r) { return r->PersoonId != personId; });
        return alle;
    }
    std::vector<std::shared_ptr<Radix>> GetByType(ChartType type, std::stop_token = {}) override
    {
        auto alle = Tabel.Alle();
        std::erase_if(alle, [&](const auto& r) { return r->Type != type; });
        return alle;
    }
    std::shared_ptr<Radix> GetById(int id, std::stop_token = {}) override { return Tabel.Zoek(id); }
    std::shared_ptr<Radix> Add(std::shared_ptr<Radix> r, std::stop_token = {}) override { return Tabel.Voeg(r); }
    void Update(const Radix& r, std::stop_token = {}) override { Tabel.Schrijf(r); }
    void Delete(int id, std::stop_token = {}) override { Tabel.Wis(id); }

    std::shared_ptr<Radix> Maak(int persoonId, std::optional<int> ouder1 = std::nullopt,
                                std::optional<int> ouder2 = std::nullopt)
    {
        auto r = std::make_shared<Radix>();
        r->PersoonId = persoonId;
        r->Label = "Kaart van " + std::to_string(persoonId);
        r->OuderRadix1Id = ouder1;
        r->OuderRadix2Id = ouder2;
        if (ouder1 || ouder2) r->Type = ChartType::Composiet;
        return Tabel.Voeg(r);
    }

    GeheugenTabel<Radix> Tabel;
};

inline std::shared_ptr<Persoon> GeheugenPersonen::AddMetKaart(std::shared_ptr<Persoon> p, std::shared_ptr<Radix> r,
                                                              std::stop_token)
{
    if (Tabel.Faal || (Kaarten != nullptr && Kaarten->Tabel.Faal)) throw IoFout("database niet schrijfbaar");
    Tabel.Voeg(p);
    r->PersoonId = p->Id;
    if (Kaarten != nullptr) Kaarten->Tabel.Voeg(r);
    p->VoegHoroscoopToe(r);
    return p;
}

class GeheugenMappen final : public IMapRepository {
public:
    std::vector<std::shared_ptr<PersoonMap>> GetAll(std::stop_token = {}) override { return Tabel.Alle(); }
    std::shared_ptr<PersoonMap> GetById(int id, std::stop_token = {}) override { return Tabel.Zoek(id); }
    std::shared_ptr<PersoonMap> Add(std::shared_ptr<PersoonMap> m, std::stop_token = {}) override
    {
        return Tabel.Voeg(m);
    }
    void Update(const PersoonMap& m, std::stop_token = {}) override { Tabel.Schrijf(m); }
    std::shared_ptr<PersoonMap> WerkPincodeStandBij(int id, const std::function<void(PersoonMap&)>& wijzig,
                                                    std::stop_token = {}) override
    {
        return Tabel.WerkBij(id, wijzig);
    }
    void Delete(int id, std::stop_token = {}) override { Tabel.Wis(id); }

    // A folder; `pincodeHash` is stored as it is (tests of who is asked need no real hash).
    std::shared_ptr<PersoonMap> Maak(const std::string& naam, std::optional<int> ouder = std::nullopt,
                                     std::optional<std::string> pincodeHash = std::nullopt)
    {
        auto m = std::make_shared<PersoonMap>();
        m->Naam = naam;
        m->ParentMapId = ouder;
        m->PincodeHash = std::move(pincodeHash);
        return Tabel.Voeg(m);
    }

    GeheugenTabel<PersoonMap> Tabel;
};

} // namespace vdv::test
