/*
 * Turns the stored company and contact details into the lines of an address block.
 * FormatteerRegels walks through the parts in a fixed order, and each part appears only if its
 * switch is on and text remains after Schoon. The place line follows the European or the American
 * order, as VsAdresnotatie decides.
 */
#include "core/settings/BedrijfsgegevensInstellingen.h"

#include "core/utilities/TekstOpmaak.h"

#include <initializer_list>

namespace vdv {

namespace {

// The non-empty parts joined by the separator.
std::string Verbind(std::initializer_list<std::string> delen, std::string_view scheiding)
{
    std::string uit;
    for (const auto& deel : delen) {
        if (deel.empty()) continue;
        // Testing the result rather than the position keeps a separator from leading when the
        // first parts are empty.
        if (!uit.empty()) uit += scheiding;
        uit += deel;
    }
    return uit;
}

} // namespace

std::string BedrijfsgegevensInstellingen::Schoon(const std::optional<std::string>& ruw)
{
    if (!ruw) return {};
    return TekstOpmaak::SchoonRegel(*ruw, MaxVeldLengte);
}

void BedrijfsgegevensInstellingen::VoegToe(std::vector<std::string>& regels, bool toon,
                                           const std::optional<std::string>& ruweWaarde)
{
    if (!toon) return;
    std::string schoon = Schoon(ruweWaarde);
    if (!schoon.empty()) regels.push_back(std::move(schoon));
}

// Postcode and town come first, then the state after a comma: "1234 AB", "Utrecht" and "Utrecht"
// give "1234 AB Utrecht, Utrecht". With only a state, no comma is written.
std::string BedrijfsgegevensInstellingen::PlaatsregelEu() const
{
    const std::string basis = Verbind({Schoon(Postcode), Schoon(Vestigingsplaats)}, " ");
    const std::string staat = Schoon(Staat);
    if (staat.empty()) return basis;
    if (basis.empty()) return staat;
    return basis + ", " + staat;
}

// Town, state, then postcode: "Springfield", "IL" and "62701" give "Springfield, IL 62701";
// without a town, "IL 62701".
std::string BedrijfsgegevensInstellingen::PlaatsregelVs() const
{
    const std::string basis = Verbind({Schoon(Vestigingsplaats), Schoon(Staat)}, ", ");
    return Verbind({basis, Schoon(Postcode)}, " ");
}

std::vector<std::string> BedrijfsgegevensInstellingen::FormatteerRegels() const
{
    std::vector<std::string> regels;
    if (ToonNaam) {
        std::string naam = Verbind({Schoon(Voornaam), Schoon(Tussenvoegsel), Schoon(Achternaam)}, " ");
        if (!naam.empty()) regels.push_back(std::move(naam));
    }
    VoegToe(regels, ToonBedrijfsnaam, Bedrijfsnaam);
    VoegToe(regels, ToonAdres, StraatHuisnummer);
    if (ToonPlaats) {
        std::string plaats = VsAdresnotatie ? PlaatsregelVs() : PlaatsregelEu();
        if (!plaats.empty()) regels.push_back(std::move(plaats));
    }
    VoegToe(regels, ToonLand, Land);
    VoegToe(regels, ToonWebsite, Website);
    VoegToe(regels, ToonEmail, Email);
    if (ToonTelefoonnummer) {
        const std::string code = Schoon(TelefoonnummerLandcode);
        const std::string nummer = Schoon(TelefoonnummerNummer);
        // The number decides: a country code on its own gives no line, while a number without a
        // code stands alone.
        if (!nummer.empty()) regels.push_back(code.empty() ? nummer : code + " " + nummer);
    }
    return regels;
}

} // namespace vdv
