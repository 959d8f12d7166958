#pragma once

// The practitioner's own name, company, address and contact details for the printed
// block of the reports, with one print flag per group, two address notations and the
// block's font size (clamped to 6..20 points).
//
// The texts may be unset after reading a file that holds null; every use cleans them
// first (TekstOpmaak::SchoonRegel, at most 200 UTF-16 code units), and an unset text
// counts as empty. An unset text is left out when written.

#include "core/serialization/JsonVelden.h"
#include "core/settings/Begrensd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class BedrijfsgegevensInstellingen {
public:
    static constexpr std::size_t MaxVeldLengte = 200;

    std::optional<std::string> Voornaam = std::string();
    std::optional<std::string> Tussenvoegsel = std::string();
    std::optional<std::string> Achternaam = std::string();
    std::optional<std::string> Bedrijfsnaam = std::string();
    std::optional<std::string> StraatHuisnummer = std::string();
    std::optional<std::string> Postcode = std::string();
    std::optional<std::string> Vestigingsplaats = std::string();
    std::optional<std::string> Staat = std::string();
    std::optional<std::string> Land = std::string();
    std::optional<std::string> Website = std::string();
    std::optional<std::string> Email = std::string();
    std::optional<std::string> TelefoonnummerLandcode = std::string();
    std::optional<std::string> TelefoonnummerNummer = std::string();
    bool ToonNaam = true;
    bool ToonBedrijfsnaam = true;
    bool ToonAdres = true;
    bool ToonPlaats = true;
    bool ToonLand = true;
    bool ToonWebsite = true;
    bool ToonEmail = true;
    bool ToonTelefoonnummer = true;
    bool VsAdresnotatie = false; // place line as "town, state postcode" instead of "postcode town, state"
    Begrensd<std::int32_t, 6, 20> PuntGrootte = 10;

    // The lines of the printed block in print order; a line only when its cleaned text
    // is not empty. Never changes the record.
    std::vector<std::string> FormatteerRegels() const;
    bool HeeftGegevens() const { return !FormatteerRegels().empty(); }
    bool IsLeeg() const { return FormatteerRegels().empty(); }

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Voornaam);
        VDV_JSON_VELD(Tussenvoegsel);
        VDV_JSON_VELD(Achternaam);
        VDV_JSON_VELD(Bedrijfsnaam);
        VDV_JSON_VELD(StraatHuisnummer);
        VDV_JSON_VELD(Postcode);
        VDV_JSON_VELD(Vestigingsplaats);
        VDV_JSON_VELD(Staat);
        VDV_JSON_VELD(Land);
        VDV_JSON_VELD(Website);
        VDV_JSON_VELD(Email);
        VDV_JSON_VELD(TelefoonnummerLandcode);
        VDV_JSON_VELD(TelefoonnummerNummer);
        VDV_JSON_VELD(ToonNaam);
        VDV_JSON_VELD(ToonBedrijfsnaam);
        VDV_JSON_VELD(ToonAdres);
        VDV_JSON_VELD(ToonPlaats);
        VDV_JSON_VELD(ToonLand);
        VDV_JSON_VELD(ToonWebsite);
        VDV_JSON_VELD(ToonEmail);
        VDV_JSON_VELD(ToonTelefoonnummer);
        VDV_JSON_VELD(VsAdresnotatie);
        VDV_JSON_VELD(PuntGrootte);
    }

private:
    static std::string Schoon(const std::optional<std::string>& ruw);
    static void VoegToe(std::vector<std::string>& regels, bool toon, const std::optional<std::string>& ruweWaarde);
    std::string PlaatsregelEu() const;
    std::string PlaatsregelVs() const;
};

} // namespace vdv
