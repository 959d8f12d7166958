#pragma once

// Qt's own texts in the program's language: the buttons, labels and messages of Qt's file
// and folder dialogs, the standard dialog buttons and the context menus of text fields.
// The program's texts come from its catalogue; these come from Qt's translation files
// (Debian's qt6-translations-l10n), swapped at each language switch. English, and a
// language whose files are not installed, leaves Qt's own English. The two labels of the
// file dialog that Qt's files lack ("File name", "Filter") come from the catalogue.

#include "localization/LocalizationService.h"

#include <QString>
#include <memory>
#include <string_view>
#include <vector>

class QTranslator;

namespace vdv {

class QtVertalingen {
public:
    // Follows the program's language from now on, beginning with the current one. Needs
    // the application object; the interface thread only.
    QtVertalingen();
    ~QtVertalingen();

    QtVertalingen(const QtVertalingen&) = delete;
    QtVertalingen& operator=(const QtVertalingen&) = delete;

    // Installs Qt's translations of a language code ("nl", "de", "fr"; any other code
    // removes them). Returns whether a translation was installed.
    bool Kies(std::string_view code);

    // Where Qt's translation files are looked for.
    static QString Map();

private:
    std::vector<std::unique_ptr<QTranslator>> actief_;
    LocalizationService::AbonnementId abonnement_{};
};

} // namespace vdv
