#pragma once

// The language of the user interface: its texts, its code and the culture that formats
// numbers and dates. One object for the process; it starts in Dutch ("nl", nl-NL) and
// changes only through SetLanguage, which announces the change to its subscribers, so that
// every screen reads its texts again.
//
// SetLanguage is meant for the user-interface thread and raises its events synchronously on
// the calling thread. Strings() and LanguageCode() may be read from any thread.

#include "core/base/Abonnees.h"
#include "core/format/Cultuur.h"
#include "localization/IAppStrings.h"
#include "localization/LanguageOption.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

namespace vdv {

class LocalizationService {
public:
    // Receives the name of the property: "LanguageCode" or "Strings".
    using Handler = std::function<void(std::string_view eigenschap)>;
    using AbonnementId = Abonnees<Handler>::Id;

    static LocalizationService& Instance();

    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    const IAppStrings& Strings() const noexcept { return *strings_.load(std::memory_order_acquire); }
    std::string LanguageCode() const;

    // nl, en, de, fr with their own names, in that order.
    static std::span<const LanguageOption> AvailableLanguages() noexcept;

    // Switches texts, culture and code. "en", "de" and "fr" pick their texts; any other
    // code, compared exactly ("EN", "en-GB", "", "xx"), picks the Dutch ones. The culture is
    // installed on every call; LanguageCode keeps the code as given; each property that
    // changes raises its changing and changed events, LanguageCode first. Never fails.
    void SetLanguage(std::string_view code);

    // The culture of a code by the same rule: en-GB, de-DE, fr-FR, else nl-NL.
    static const Cultuur& CultureFor(std::string_view code) noexcept;
    // Installs that culture for all formatting from now on.
    static void ApplyCulture(std::string_view code) noexcept;

    // The one text object of a code, by the same rule as SetLanguage.
    static const IAppStrings& StringsFor(std::string_view code) noexcept;

    AbonnementId AbonneerWijzigend(Handler handler) { return wijzigend_.Voeg(std::move(handler)); }
    AbonnementId AbonneerGewijzigd(Handler handler) { return gewijzigd_.Voeg(std::move(handler)); }
    void ZegWijzigendOp(AbonnementId id) { wijzigend_.Verwijder(id); }
    void ZegGewijzigdOp(AbonnementId id) { gewijzigd_.Verwijder(id); }

    // The language the program starts in: the stored choice when there is one, else the
    // system's preferred language when it is one of ours, else English.
    static std::string KiesStartTaal(std::string_view opgeslagenCode, std::string_view voorkeurSysteem);

private:
    LocalizationService();

    void Meld(const Abonnees<Handler>& abonnees, std::string_view eigenschap) const;

    std::atomic<const IAppStrings*> strings_;
    mutable std::mutex codeSlot_;
    std::string code_ = "nl";
    Abonnees<Handler> wijzigend_;
    Abonnees<Handler> gewijzigd_;
};

} // namespace vdv
