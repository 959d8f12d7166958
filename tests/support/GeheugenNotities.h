#pragma once

// Notes in memory for the tests: newest first as the database gives them, ids handed out in
// order, switches that make writes or reads fail, and a record of deletes and of writes that
// came with a stop already requested.

#include "core/interfaces/INotitieRepository.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv::test {

class GeheugenNotities final : public INotitieRepository {
public:
    std::vector<std::shared_ptr<Notitie>> GetByRadix(int radixId, std::stop_token = {}) override
    {
        if (leesFaal) throw std::runtime_error("notities onleesbaar");
        std::vector<std::shared_ptr<Notitie>> uit;
        for (auto it = rijen.rbegin(); it != rijen.rend(); ++it) {
            if (it->second->RadixId == radixId) uit.push_back(std::make_shared<Notitie>(*it->second));
        }
        return uit;
    }
    std::shared_ptr<Notitie> Add(std::shared_ptr<Notitie> n, std::stop_token ct = {}) override
    {
        Token(ct);
        if (faal) throw std::runtime_error("schijf vol");
        auto kopie = std::make_shared<Notitie>(*n);
        kopie->Id = volgende++;
        rijen[kopie->Id] = kopie;
        return std::make_shared<Notitie>(*kopie);
    }
    void Update(const Notitie& n, std::stop_token ct = {}) override
    {
        Token(ct);
        if (faal) throw std::runtime_error("schijf vol");
        rijen[n.Id] = std::make_shared<Notitie>(n);
    }
    void Delete(int id, std::stop_token ct = {}) override
    {
        Token(ct);
        rijen.erase(id);
        ++verwijderd;
    }

    std::shared_ptr<Notitie> Voeg(int radixId, std::string tekst, std::string titel, DateTime aangemaakt)
    {
        auto n = std::make_shared<Notitie>();
        n->RadixId = radixId;
        n->Tekst = std::move(tekst);
        n->Titel = std::move(titel);
        n->AangemaaktOp = aangemaakt;
        return Add(n);
    }

    std::map<int, std::shared_ptr<Notitie>> rijen;
    int volgende = 1;
    int verwijderd = 0;
    bool faal = false;
    bool leesFaal = false;
    bool stopGevraagd = false;

private:
    void Token(std::stop_token ct)
    {
        if (ct.stop_requested()) stopGevraagd = true;
    }
};

} // namespace vdv::test
