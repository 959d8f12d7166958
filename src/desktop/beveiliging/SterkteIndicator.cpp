/*
 * Turns the number of character classes in a password into a bar level, a translated word and a
 * colour.
 */
#include "desktop/beveiliging/SterkteIndicator.h"

#include "core/security/MasterWachtwoordHelper.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

SterkteIndicator SterkteIndicator::Bepaal(std::string_view wachtwoord)
{
    const auto& t = LocalizedViewModel::Teksten();
    SterkteIndicator s;
    // The count is the level itself: a password with 2 classes gets level 2, the second word and
    // orange.
    s.Niveau = MasterWachtwoordHelper::TelTekenklassen(wachtwoord);
    switch (s.Niveau) {
    case 1:
        s.Tekst = QTekst(t.WachtwoordSterkteZwak());
        s.Kleur = QStringLiteral("#E53935");
        break;
    case 2:
        s.Tekst = QTekst(t.WachtwoordSterkteMatig());
        s.Kleur = QStringLiteral("#FB8C00");
        break;
    case 3:
        s.Tekst = QTekst(t.WachtwoordSterkteGoed());
        s.Kleur = QStringLiteral("#FDD835");
        break;
    case 4:
        s.Tekst = QTekst(t.WachtwoordSterkteSterk());
        s.Kleur = QStringLiteral("#43A047");
        break;
    // Any other count leaves the word and the colour empty.
    default:
        break;
    }
    return s;
}

} // namespace vdv
