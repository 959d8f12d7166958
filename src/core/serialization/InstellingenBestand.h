#pragma once

// Loading the settings file "instellingen.json" for the settings service: read through
// the contract, run the six repairs, give the wheel display a copy of the active colour
// scheme. A file that is missing gives AppSettings::Standaard without complaint.
//
// A file that cannot be read or repaired also gives Standaard, but it is first moved
// aside under a name that says so and carries the moment of the failure,
// "instellingen.json.onleesbaar-20261221-183000", so that the next save (which would
// write the defaults) cannot overwrite the user's presets, colour schemes and company
// details. The result tells where the file went; the service logs it.
//
// Only a regular file (or a link to one) of at most MaxGrootteBytes is read: a FIFO, a
// device, a folder or a bigger file is unreadable like a damaged one (and kept aside the
// same way), so a hostile file at the settings path can neither hang the start-up nor
// fill the memory.

#include "core/settings/AppSettings.h"
#include "core/time/DateTime.h"

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>

namespace vdv {

struct InstellingenLaadResultaat {
    AppSettings Instellingen;
    // The error message of a failed load (for "[AppSettings] Laden mislukt: ").
    std::optional<std::string> Fout;
    // Where the unreadable file was kept; unset when the load succeeded or the file
    // could not be moved (then Fout says so too, and the caller should not save over it).
    std::optional<std::filesystem::path> OpzijGezet;
};

class InstellingenBestand {
public:
    // Far beyond any real settings file (the largest hold a few hundred kilobytes of
    // colour schemes and presets).
    static constexpr std::size_t MaxGrootteBytes = 8 * 1024 * 1024;

    // The whole content of a regular file of at most MaxGrootteBytes; IoFout for anything
    // else, without waiting on a FIFO or reading from a device.
    static std::string LeesGewoonBestand(const std::filesystem::path& bestand);

    // `tijdstip` names the kept file (normally the local time of the failure).
    static InstellingenLaadResultaat Laad(const std::filesystem::path& bestand, DateTime tijdstip);
    static InstellingenLaadResultaat Laad(const std::filesystem::path& bestand);

    // Reads one settings document and repairs it; throws on any failure. The JSON
    // literal null gives Standaard, repaired the same way.
    static AppSettings LeesEnRepareer(std::istream& invoer);

    // Moves the file to OnleesbaarNaam beside it (with "-2", "-3", ... when that name is
    // taken) and returns the new path; copies it when it cannot be moved. Throws IoFout
    // when neither works.
    static std::filesystem::path ZetOnleesbaarOpzij(const std::filesystem::path& bestand, DateTime tijdstip);

    // "instellingen.json.onleesbaar-yyyyMMdd-HHmmss" for the given file name and moment.
    static std::string OnleesbaarNaam(const std::string& bestandsnaam, DateTime tijdstip);
};

} // namespace vdv
