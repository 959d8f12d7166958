#pragma once

// Why a new master password typed twice is refused: too weak (fewer than 12 characters,
// or 10 or 11 without upper and lower case and a digit or symbol), or the confirmation
// differs. None when it is accepted.

#include <QString>
#include <optional>

namespace vdv {

std::optional<QString> WeigeringNieuwMasterWachtwoord(const QString& nieuw, const QString& bevestiging);

} // namespace vdv
