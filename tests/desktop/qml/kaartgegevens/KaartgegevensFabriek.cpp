// The chart data screen for its layout tests, as `KaartgegevensFabriek`, on a chart made by
// hand and worked without an ephemeris (mean obliquity 23.4393°): the Sun at 90° (declination
// exactly the obliquity: not out of bounds), the Moon at 90° with 2° north latitude (beyond it:
// out of bounds), Mars retrograde at 250°, and equal houses from 0° Aries. "zonder wiel" has
// no wheel data; "vol" has every planet, Chiron and the mean north node in Cancer (the south
// node in Capricorn), so that one element, modality and polarity holds nearly every glyph.
#include "core/models/entiteiten/Radix.h"
#include "core/rendering/ChartRenderData.h"
#include "desktop/kaartgegevens/HoroscoopgegevensViewModel.h"
#include "desktop/qml/TestFabriek.h"

#include <memory>

namespace vdv {

class KaartgegevensFabriek : public QObject {
    Q_OBJECT
public:
    KaartgegevensFabriek(TestFabriek&, QObject* ouder) : QObject(ouder) {}

    Q_INVOKABLE QObject* scherm(const QString& soort)
    {
        using A = AstroPoint;
        auto kaart = std::make_shared<Radix>();
        kaart->Label = "Geboortehoroscoop";
        kaart->Plaatsnaam = "Utrecht, Nederland";
        kaart->Latitude = 52.09;
        kaart->Longitude = 5.12;
        kaart->TijdzoneId = "Europe/Amsterdam";
        kaart->GeboorteTijdUtc =
            DateTimeOffset(2000, 1, 1, 12, 0, 0, TimeSpan::Zero()).ToOffset(TimeSpan::FromHours(1));
        std::vector<PuntPositie> posities{
            {A::Zon, 90.0}, {A::Maan, 90.0, 2.0, 0.0, 0.0}, {A::Mars, 250.0, 0.0, 1.0, -0.3}};
        if (soort == QStringLiteral("vol")) {
            double lengte = 91.0;
            for (A punt : {A::Mercurius, A::Venus, A::Jupiter, A::Saturnus, A::Uranus, A::Neptunus, A::Pluto, A::Chiron,
                           A::Knoop})
                posities.push_back({punt, lengte += 2.0});
            posities[2].Longitude = 118.0; // Mars in Cancer too
            posities.push_back({A::Zuidknoop, posities.back().Longitude + 180.0});
        }
        std::vector<HuisCusp> cusps;
        for (int h = 1; h <= 12; ++h) cusps.push_back({h, 30.0 * (h - 1)});

        HoroscoopgegevensViewModel::Argumenten a;
        a.Invoer.Kaart = kaart;
        a.Invoer.Posities = posities;
        a.Invoer.Asc = 0.0;
        a.Invoer.Mc = 270.0;
        a.Astronomie = KaartgegevensBerekening::Bereken(a.Invoer);
        a.Huizen = cusps;
        a.Naam = "Vera";
        // Every point shown, the angles too (the default map hides them as points of the wheel).
        auto weergave = std::make_shared<ChartDisplaySettings>();
        weergave->PlanetVisible.Leeg();
        a.DisplaySettings = weergave;
        if (soort != QStringLiteral("zonder wiel")) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = posities;
            wiel->Huizen = cusps;
            wiel->Asc = 0.0;
            wiel->Mc = 270.0;
            a.WielData = wiel;
        }
        return new HoroscoopgegevensViewModel(std::move(a));
    }
};

namespace {
const TestFabriekRegistratie<KaartgegevensFabriek> registratie("KaartgegevensFabriek");
} // namespace

} // namespace vdv

#include "KaartgegevensFabriek.moc"
