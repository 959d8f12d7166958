#pragma once

// A person: one row of the table Personen. A mutable object held by std::shared_ptr
// and compared by identity. The person owns its list of charts; it is changed only
// through VoegHoroscoopToe and WisHoroscopen.

#include "core/models/entiteiten/Radix.h"
#include "core/time/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class Persoon {
public:
    int Id = 0; // 0 until stored
    std::string Voornaam;
    std::optional<std::string> Tussenvoegsels; // "van der"
    std::string Achternaam;
    std::optional<std::string> Notities;
    DateTime AangemaaktOp = DateTime::UtcNow();
    std::optional<int> MapId;    // none: top level
    bool IsTijdOnbekend = false; // the birth time is missing

    // First name, particles and last name joined by single spaces, leaving out every
    // part that is empty or only white space. The parts themselves are not trimmed.
    std::string Naam() const;
    // The particles and the last name as Naam() joins them: "de Fermat", "van Gogh".
    std::string AchternaamVoluit() const;

    // The charts in the order in which they were added.
    const std::vector<std::shared_ptr<Radix>>& Horoscopen() const noexcept { return horoscopen_; }

    // A null chart is rejected (ArgumentNullFout "radix") and the list stays as it was.
    void VoegHoroscoopToe(std::shared_ptr<Radix> radix);
    void WisHoroscopen() noexcept { horoscopen_.clear(); }

private:
    std::vector<std::shared_ptr<Radix>> horoscopen_;
};

} // namespace vdv
