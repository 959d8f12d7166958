#pragma once

// A PIN dialog service that answers as the test says (a right PIN by default) and, like
// the real one, unlocks the folder in the session on a right PIN. It records every folder
// it was asked for, in order.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IPincodeDialogService.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace vdv::test {

class GescriptePincodes final : public IPincodeDialogService {
public:
    explicit GescriptePincodes(std::shared_ptr<IBeveiligingSessie> sessie) : sessie_(std::move(sessie)) {}

    std::optional<std::string> VraagNieuwePincode(int, std::stop_token) override { return std::nullopt; }
    bool VerifieerPincode(PersoonMap& map, std::stop_token) override
    {
        bool juist = true;
        {
            std::lock_guard slot(slot_);
            Gevraagd.push_back(map.Id);
            if (const auto a = Antwoord.find(map.Id); a != Antwoord.end()) juist = a->second;
        }
        if (juist) sessie_->Ontgrendel(map.Id);
        return juist;
    }
    bool BevestigMetPincode(PersoonMap& map, std::stop_token ct) override { return VerifieerPincode(map, ct); }
    bool StelPincodeIn(int, std::stop_token) override { return false; }

    std::map<int, bool> Antwoord;
    std::vector<int> Gevraagd;

private:
    std::mutex slot_;
    std::shared_ptr<IBeveiligingSessie> sessie_;
};

} // namespace vdv::test
