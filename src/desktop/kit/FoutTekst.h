#pragma once

// The text a screen shows for a failure, kept as what it says rather than as words: it is
// written out in the language asked for (In), so a screen shows it again in the new language
// after a switch (the error line of LocalizedViewModel does so by itself).
//
// A failure a user can meet carries its kind and values (core/base/SoortFout.h,
// OntbrekendePuntenFout, VeiligheidsBackupMisluktFout, ...); Van turns that kind into its
// catalogue text and any other failure into the screen's own sentence, by default "something
// went wrong, the log file holds the details". A kind's text is a sentence that stands on its
// own ("The settings could not be saved: the temporary file ... could not be created.").
// The failure's own message goes to the log only (the screen's MeldFout writes it), never
// into the text shown.
//
//   ZetFoutmelding(FoutTekst::Van(fout, &IAppStrings::NotitieOpslaanMislukt));

#include "localization/IAppStrings.h"

#include <QString>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class FoutTekst {
public:
    using Lid = std::string_view (AppTekstLeden::*)() const;
    using Maker = std::function<std::string(const IAppStrings&)>;

    // A catalogue text as it stands.
    FoutTekst(Lid lid); // NOLINT(google-explicit-constructor): a member is a text
    // A catalogue pattern with its values in the order of its placeholders.
    FoutTekst(Lid patroon, std::vector<std::string> waarden);
    explicit FoutTekst(Maker maker);

    // The kind's text of a failure that has one, else `anders`.
    static FoutTekst Van(const std::exception_ptr& fout, FoutTekst anders = Algemeen());
    // "Something went wrong. The log file holds the details."
    static FoutTekst Algemeen();
    // Whether the failure has a kind of its own that Van names.
    static bool HeeftSoort(const std::exception_ptr& fout);

    std::string In(const IAppStrings& teksten) const;
    // In the current language.
    QString Tekst() const;

private:
    Maker maker_;
};

} // namespace vdv
