#pragma once

// The master password that protects the whole user database. Only a salted PBKDF2 key of
// it is stored (hash, salt and iteration count in BeveiligingInstellingen); this class
// derives that key, checks a typed password against it and rates a new password.

#include "core/base/Record.h"

#include <future>
#include <string>
#include <string_view>

namespace vdv {

class MasterWachtwoordHelper {
public:
    // The three values stored one to one in BeveiligingInstellingen.
    struct HashResultaat {
        std::string Hash;  // standard Base64 of the 32-byte key (44 characters)
        std::string Salt;  // standard Base64 of the 16 salt bytes (24 characters)
        int Iteraties = 0; // the PBKDF2 iteration count used
        VDV_RECORD(HashResultaat, Hash, Salt, Iteraties)
    };

    // A new salt for every call, so two hashes of one password differ. Costs 600000 HMAC
    // rounds: screens call HashAsync.
    static HashResultaat Hash(std::string_view wachtwoord);

    // Checks with the stored iteration count (not the current default), so hashes made with
    // other counts still verify (Pbkdf2Sleutel has the bounds). Never throws: every
    // malformed stored value gives false.
    static bool Verifieer(std::string_view wachtwoord, std::string_view hash, std::string_view salt, int iteraties);

    // Hash and Verifieer on a worker thread.
    static std::future<HashResultaat> HashAsync(std::string wachtwoord);
    static std::future<bool> VerifieerAsync(std::string wachtwoord, std::string hash, std::string salt, int iteraties);

    // Whether a new password may be set: at least 12 characters, or 10 or 11 characters with
    // an uppercase letter, a lowercase letter and a character that is not a letter. Lengths
    // count UTF-16 code units, as the dialogs' text fields do.
    static bool BepaalSterkte(std::string_view wachtwoord);

    // The 0..4 score of the strength bar: length above 7, length above 11, both cases, a
    // character that is not a letter.
    static int TelTekenklassen(std::string_view wachtwoord);
};

} // namespace vdv
