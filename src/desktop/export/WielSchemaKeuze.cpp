/*
 * Resolves a stored wheel colour code to the complete colour scheme a printed wheel uses.
 * VoorAfdruk runs the whole path: it copies the screen settings, lets IndexVan turn the stored
 * code into an entry of the code table, and gives that entry to BouwSchema together with the
 * scheme on screen. The two Print helpers start from a clone of the print scheme and overwrite
 * only the colours taken from elsewhere.
 */
#include "desktop/export/WielSchemaKeuze.h"

#include "core/rendering/KleurTekst.h"
#include "localization/LocalizationService.h"

#include <array>
#include <cstdint>

namespace vdv {

namespace {

// The position here is the index IndexVan returns, so the order must stay equal to that of
// BouwWielSchemas. The first entry is also the fallback.
constexpr std::array<std::string_view, 5> codes{"print", "huidig", "licht", "neutraal", "zwartwit"};

} // namespace

std::span<const std::string_view> WielSchemaKeuze::Codes()
{
    return codes;
}

std::vector<WielSchemaKeuze> WielSchemaKeuze::BouwWielSchemas()
{
    const IAppStrings& t = LocalizationService::Instance().Strings();
    return {{std::string(t.WielSchemaAfdrukken()), "print"},
            {std::string(t.WielSchemaHuidig()), "huidig"},
            {std::string(t.WielSchemaLicht()), "licht"},
            {std::string(t.WielSchemaNeutraal()), "neutraal"},
            {std::string(t.WielSchemaZwartWit()), "zwartwit"}};
}

int WielSchemaKeuze::IndexVan(const std::optional<std::string>& code)
{
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (code && *code == codes[i]) return static_cast<int>(i);
    return 0;
}

ColorScheme WielSchemaKeuze::BouwSchema(std::string_view code, const ColorScheme& huidig)
{
    if (code == "print") return PrintMetUserAspecten(huidig);
    if (code == "zwartwit") return ColorScheme::ZwartWitLicht();
    if (code == "licht") return ColorScheme::Light();
    if (code == "neutraal") return PrintVriendelijkSchema(ColorScheme::Neutral(), huidig);
    // Reached for "huidig" and for any code not matched above.
    return IsSchemaVoorDonkereAchtergrond(huidig) ? PrintVriendelijkSchema(huidig, huidig)
                                                  : PrintMetUserAspecten(huidig);
}

ChartDisplaySettings WielSchemaKeuze::VoorAfdruk(const ChartDisplaySettings& scherm,
                                                 const std::optional<std::string>& code)
{
    ChartDisplaySettings uit = scherm.ShallowCopy();
    const ColorScheme huidig = uit.Colors ? *uit.Colors : ColorScheme{};
    // A new scheme object replaces the pointer in the copy; writing through the old pointer would
    // recolour the screen's scheme. An unknown code has already become "print" through IndexVan
    // here, so BouwSchema's own fallback does not come into play.
    uit.Colors = std::make_shared<ColorScheme>(BouwSchema(codes[static_cast<std::size_t>(IndexVan(code))], huidig));
    return uit;
}

ColorScheme WielSchemaKeuze::PrintMetUserAspecten(const ColorScheme& schema)
{
    ColorScheme uit = ColorScheme::Print().Clone();
    uit.AspectColors = schema.AspectColors;
    return uit;
}

ColorScheme WielSchemaKeuze::PrintVriendelijkSchema(const ColorScheme& tekenKleuren, const ColorScheme& aspectKleuren)
{
    ColorScheme uit = ColorScheme::Print().Clone();
    uit.Fire = tekenKleuren.Fire;
    uit.Earth = tekenKleuren.Earth;
    uit.Air = tekenKleuren.Air;
    uit.Water = tekenKleuren.Water;
    uit.RingStroke = "#FFFFFF";
    uit.ZodiacSymboolKleur = std::string("#FFFFFF");
    uit.AspectColors = aspectKleuren.AspectColors;
    return uit;
}

bool WielSchemaKeuze::IsSchemaVoorDonkereAchtergrond(const ColorScheme& schema)
{
    const std::optional<std::uint32_t> argb = KleurTekst::Parse(schema.TextPrimary);
    if (!argb) return false;
    const auto r = static_cast<float>((*argb >> 16) & 0xFFu);
    const auto g = static_cast<float>((*argb >> 8) & 0xFFu);
    const auto b = static_cast<float>(*argb & 0xFFu);
    // The weights add up to 1, so grey 128 gives 0.502 and counts as light, while grey 127 gives
    // 0.498 and does not. Alpha plays no part.
    return (0.299f * r + 0.587f * g + 0.114f * b) / 255.0f > 0.5f;
}

} // namespace vdv
