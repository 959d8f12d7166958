/*
 * Holds the current interface language and switches texts, culture and code together. One rule,
 * TaalVan, turns a code into a language for both the texts and the culture, so the two cannot
 * disagree about an unknown code. SetLanguage installs the culture first and then announces the
 * code and the texts, each with an event before and one after its change.
 */
#include "localization/LocalizationService.h"

#include "localization/strings/StringsDe.h"
#include "localization/strings/StringsEn.h"
#include "localization/strings/StringsFr.h"
#include "localization/strings/StringsNl.h"

#include <array>

namespace vdv {
namespace {

enum class Taal { Nl, En, De, Fr };

Taal TaalVan(std::string_view code) noexcept
{
    if (code == "en") return Taal::En;
    if (code == "de") return Taal::De;
    if (code == "fr") return Taal::Fr;
    return Taal::Nl;
}

// One constant object per language; SetLanguage compares their addresses to see whether the texts
// change.
const StringsNl kNl;
const StringsEn kEn;
const StringsDe kDe;
const StringsFr kFr;

} // namespace

LocalizationService& LocalizationService::Instance()
{
    static LocalizationService service;
    return service;
}

LocalizationService::LocalizationService() : strings_(&kNl)
{
    // The first Instance() call installs nl-NL, replacing a culture that ApplyCulture installed
    // earlier.
    ApplyCulture("nl");
}

std::string LocalizationService::LanguageCode() const
{
    std::lock_guard slot(codeSlot_);
    return code_;
}

std::span<const LanguageOption> LocalizationService::AvailableLanguages() noexcept
{
    static const std::array<LanguageOption, 4> kTalen = {
        {{"nl", "Nederlands"}, {"en", "English"}, {"de", "Deutsch"}, {"fr", "Fran\u00E7ais"}}};
    return kTalen;
}

const IAppStrings& LocalizationService::StringsFor(std::string_view code) noexcept
{
    switch (TaalVan(code)) {
    case Taal::En:
        return kEn;
    case Taal::De:
        return kDe;
    case Taal::Fr:
        return kFr;
    case Taal::Nl:
        break;
    }
    return kNl;
}

const Cultuur& LocalizationService::CultureFor(std::string_view code) noexcept
{
    switch (TaalVan(code)) {
    case Taal::En:
        return Cultuur::Voor("en-GB");
    case Taal::De:
        return Cultuur::Voor("de-DE");
    case Taal::Fr:
        return Cultuur::Voor("fr-FR");
    case Taal::Nl:
        break;
    }
    return Cultuur::Voor("nl-NL");
}

void LocalizationService::ApplyCulture(std::string_view code) noexcept
{
    Cultuur::ZetHuidig(CultureFor(code));
}

void LocalizationService::SetLanguage(std::string_view code)
{
    const IAppStrings& nieuw = StringsFor(code);
    // Installed before the events, so that handlers already format with the new culture.
    ApplyCulture(code);

    bool codeAnders = false;
    {
        std::lock_guard slot(codeSlot_);
        codeAnders = code_ != code;
    }
    // Going from "nl" to "xx" changes the code but keeps the Dutch texts, so only the LanguageCode
    // events follow.
    if (codeAnders) {
        Meld(wijzigend_, "LanguageCode");
        {
            // The lock covers just the assignment: a handler that calls LanguageCode() while this
            // thread held the mutex would deadlock.
            std::lock_guard slot(codeSlot_);
            code_ = std::string(code);
        }
        Meld(gewijzigd_, "LanguageCode");
    }
    if (strings_.load(std::memory_order_acquire) != &nieuw) {
        Meld(wijzigend_, "Strings");
        strings_.store(&nieuw, std::memory_order_release);
        Meld(gewijzigd_, "Strings");
    }
}

void LocalizationService::Meld(const Abonnees<Handler>& abonnees, std::string_view eigenschap) const
{
    for (const auto& h : abonnees.Momentopname()) h(eigenschap);
}

std::string LocalizationService::KiesStartTaal(std::string_view opgeslagenCode, std::string_view voorkeurSysteem)
{
    // A stored code is returned unchecked. The system's preference must match exactly: "de" is
    // taken, "de-DE" ends in "en".
    if (!opgeslagenCode.empty()) return std::string(opgeslagenCode);
    for (const auto& t : AvailableLanguages())
        if (t.Code == voorkeurSysteem) return t.Code;
    return "en";
}

} // namespace vdv
