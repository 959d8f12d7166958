#include "localization/AppStrings.h"

#include <string>

namespace vdv {
namespace {

// One language's texts. The members are data, not code, so the four languages are one
// class with four tables.
struct Teksten {
    std::string_view Code;
    std::string_view Snelheid; // label before the speed, with its colon
    std::string_view Slangendrager;
    std::string_view Antiscion;
    std::string_view ContraAntiscion;
};

class TaalTeksten final : public IAppStrings {
public:
    explicit constexpr TaalTeksten(Teksten t) : t_(t) {}

    std::string_view TaalCode() const override { return t_.Code; }

    std::string PlaneetTooltip(std::string_view naam, std::string_view positie, std::string_view retroMarkering,
                               std::string_view snelheid) const override
    {
        std::string tekst;
        tekst.append(naam).append(retroMarkering).append("\n").append(positie).append("\n");
        tekst.append(t_.Snelheid).append(snelheid);
        return tekst;
    }

    std::string_view Slangendrager() const override { return t_.Slangendrager; }
    std::string_view Antiscion() const override { return t_.Antiscion; }
    std::string_view ContraAntiscion() const override { return t_.ContraAntiscion; }

private:
    Teksten t_;
};

const TaalTeksten kNederlands({"nl", "Snelheid: ", "Slangendrager", "Antiscion", "Contra-antiscion"});
const TaalTeksten kEngels({"en", "Speed: ", "Ophiuchus", "Antiscion", "Contra-antiscion"});
const TaalTeksten kDuits({"de", "Geschw.: ", "Schlangenträger", "Antiszion", "Kontra-Antiszion"});
// French puts a no-break space before the colon.
const TaalTeksten kFrans({"fr", "Vitesse\u00A0: ", "Serpentaire", "Antiscion", "Contre-antiscion"});

} // namespace

const IAppStrings& AppStrings::VoorTaal(std::string_view taalCode)
{
    const std::string_view taal = taalCode.substr(0, taalCode.find_first_of("-_"));
    if (taal == "en") return kEngels;
    if (taal == "de") return kDuits;
    if (taal == "fr") return kFrans;
    return kNederlands;
}

} // namespace vdv
