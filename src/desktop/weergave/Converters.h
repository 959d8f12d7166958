#pragma once

// What the layouts show for enumeration values, numbers, colours, country codes and
// place search results. Each converter is a pair of pure functions on QVariant (the value
// a binding holds): Convert for the display, ConvertBack where a binding writes back. They
// read the current texts at each call, so a refreshed binding follows a language switch.
// Layouts reach them through the Weergaven singleton; view models call them directly.
//
// A value of the converter's own enumeration is one the QVariant holds as that C++ type;
// an integer is a number, which the name converters write as digits.

#include "core/enums/DecanatenSysteem.h"
#include "core/enums/GezichtenWeergave.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/HuisHeatMapModus.h"
#include "core/enums/OrbStrictheid.h"
#include "core/models/analyse/DuidingThema.h"
#include "core/models/entiteiten/GeoResultaat.h"
#include "localization/IAppStrings.h"

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <string>

Q_DECLARE_METATYPE(vdv::DuidingThema)
Q_DECLARE_METATYPE(vdv::GezichtenWeergave)
Q_DECLARE_METATYPE(vdv::HuisHeatMapModus)
Q_DECLARE_METATYPE(vdv::HouseSystem)
Q_DECLARE_METATYPE(vdv::DecanatenSysteem)
Q_DECLARE_METATYPE(vdv::OrbStrictheid)

namespace vdv {

// The theme names of the interpretations: none for no value, the theme's text for a
// DuidingThema (its digits outside the table), any other value's own text.
struct DuidingThemaNaamConverter {
    static std::optional<QString> Convert(const QVariant& waarde);
    static QString Naam(DuidingThema thema, const IAppStrings& teksten);
};

// The other name converters give "" for no value and for a value without a text form.
struct GezichtenWeergaveNaamConverter {
    static QString Convert(const QVariant& waarde);
};
struct HuisHeatMapModusNaamConverter {
    static QString Convert(const QVariant& waarde);
};
struct HuissysteemNaamConverter {
    static QString Convert(const QVariant& waarde);
};

// The height of the chart panel: four tenths of the window's; 0 for anything but a finite
// number.
struct HoroscoopPaneelHoogteConverter {
    static double Convert(const QVariant& hoogte);
};

// Radio buttons bound to an enumeration property, the member's name as parameter.
struct EnumToBoolConverter {
    // Whether the value's text equals the parameter's (both present).
    static bool Convert(const QVariant& waarde, const QVariant& parameter);
    // The member named by the parameter when the button was checked; none (leave the
    // property alone) when it was unchecked or the name is no member.
    template <VdvEnum E> static std::optional<E> ConvertBack(const QVariant& waarde, const QVariant& parameter)
    {
        if (waarde.metaType() != QMetaType::fromType<bool>() || !waarde.toBool()) return std::nullopt;
        if (parameter.metaType() != QMetaType::fromType<QString>()) return std::nullopt;
        const std::string naam = parameter.toString().toStdString();
        for (const auto& lid : LedenVan<E>()) {
            if (lid.Naam == naam) return lid.Waarde;
        }
        return std::nullopt;
    }
};

// Colours of the settings: "#RRGGBB", "#AARRGGBB" or a colour name; anything else is
// transparent white. Back: "#RRGGBB" (the alpha dropped), "" for no colour.
struct HexStringKleurConverter {
    static QColor Convert(const QVariant& waarde);
    static QString ConvertBack(const QVariant& kleur);
};

// The display name of a setting choice (decanate system, orb strictness) in the given or
// current texts; none for any other value, an integer among them.
struct InstellingKeuzeNaamConverter {
    static std::optional<QString> Convert(const QVariant& keuze, const IAppStrings* teksten = nullptr);
    // ArgumentBuitenBereikFout "waarde" for a value without a display name.
    static QString Naam(DecanatenSysteem waarde, const IAppStrings& teksten);
    static QString Naam(OrbStrictheid waarde, const IAppStrings& teksten);
};

// A two-letter country code as the country's name in the current language; other values
// pass through. Display only.
struct LandnaamConverter {
    static QVariant Convert(const QVariant& waarde);
};

// The rows of a symbol legend (a Lijst<SymboolRij>, SymboolRijLijst) as QML reads them:
// a list of maps with symbool, naam and uitleg; anything else is an empty list.
struct SymboolRijenConverter {
    static QVariantList Convert(const QVariant& rijen);
};

// A place search result with its place name in the interface language (the exonym table's
// name when the result's text starts with the stored name). Display only.
struct PlaatsResultaatConverter {
    static QString Convert(const GeoResultaat& resultaat, std::string_view taal);
};

} // namespace vdv
