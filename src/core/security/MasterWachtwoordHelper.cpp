#include "core/security/MasterWachtwoordHelper.h"

#include <exception>

#include "core/security/Base64.h"
#include "core/security/Cryptografie.h"

namespace vdv {

MasterWachtwoordHelper::HashResultaat MasterWachtwoordHelper::Hash(std::string_view wachtwoord)
{
    const auto salt = Cryptografie::WillekeurigeBytes(SaltBytes);
    const auto sleutel = Cryptografie::Pbkdf2Sha256(wachtwoord, salt, StandaardIteraties, SleutelBytes);
    return HashResultaat{.Hash = Base64::Codeer(sleutel), .Salt = Base64::Codeer(salt), .Iteraties = StandaardIteraties};
}

bool MasterWachtwoordHelper::Verifieer(
    std::string_view wachtwoord, std::string_view hash, std::string_view salt, int iteraties)
{
    if (wachtwoord.empty() || hash.empty() || salt.empty()) return false;
    try {
        const auto verwacht = Base64::ProbeerDecodeer(hash);
        const auto saltBytes = Base64::ProbeerDecodeer(salt);
        if (!verwacht || !saltBytes) return false;
        if (verwacht->size() != SleutelBytes) return false;
        if (saltBytes->empty() || saltBytes->size() > MaximumSaltBytes) return false;
        if (iteraties < MinimumIteraties || iteraties > MaximumIteraties) return false;
        const auto sleutel = Cryptografie::Pbkdf2Sha256(wachtwoord, *saltBytes, iteraties, SleutelBytes);
        return Cryptografie::GelijkInConstanteTijd(sleutel, *verwacht);
    } catch (const std::exception&) {
        return false;
    }
}

std::future<MasterWachtwoordHelper::HashResultaat> MasterWachtwoordHelper::HashAsync(std::string wachtwoord)
{
    return std::async(std::launch::async, [w = std::move(wachtwoord)] { return Hash(w); });
}

std::future<bool> MasterWachtwoordHelper::VerifieerAsync(
    std::string wachtwoord, std::string hash, std::string salt, int iteraties)
{
    return std::async(std::launch::async, [w = std::move(wachtwoord), h = std::move(hash), s = std::move(salt), iteraties] {
        return Verifieer(w, h, s, iteraties);
    });
}

}  // namespace vdv
