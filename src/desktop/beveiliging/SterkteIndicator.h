#pragma once

// The strength bar under a new master password: its level 0 to 4 (bar length), the word
// and the colour of the level. Level 0 has no word and no colour.

#include <QString>
#include <string_view>

namespace vdv {

struct SterkteIndicator {
    int Niveau = 0;
    QString Tekst;
    QString Kleur; // "#RRGGBB", empty for level 0

    static SterkteIndicator Bepaal(std::string_view wachtwoord);
};

} // namespace vdv
