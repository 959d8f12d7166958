/*
 * Three kinds of pie share one drawing path: a setter stores its value through Zet, which asks for
 * a repaint, and the next Teken has the concrete class build its slices afresh for the renderer.
 */
#include "desktop/controls/TaartdiagramControl.h"

namespace vdv {

TaartdiagramControl::TaartdiagramControl(QQuickItem* ouder) : DiagramControl(ouder)
{
    setImplicitSize(80, 80);
}

QStringList TaartdiagramControl::Kleuren() const
{
    QStringList uit;
    // The mask drops the top byte and the padding to six digits keeps leading zeros: 0xFF00AB12
    // becomes "#00AB12".
    for (const TaartdiagramRenderer::Segment& s : Segmenten())
        uit.push_back(QStringLiteral("#%1").arg(s.Kleur & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper());
    return uit;
}

bool TaartdiagramControl::Zet(double& veld, double waarde)
{
    // The setters emit their signal only on true, so a binding that writes the same value again
    // causes neither a repaint nor a signal.
    if (veld == waarde) return false;
    veld = waarde;
    update();
    return true;
}

void TaartdiagramControl::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    const auto segmenten = Segmenten();
    TaartdiagramRenderer::Teken(vlak, breedte, hoogte, segmenten);
}

std::vector<TaartdiagramRenderer::Segment> ElementenCirkelControl::Segmenten() const
{
    // Value and colour are paired by position, so this order must match the renderer's table.
    const auto& k = TaartdiagramRenderer::ElementKleuren;
    return {{vuur_, k[0]}, {aarde_, k[1]}, {lucht_, k[2]}, {water_, k[3]}};
}

std::vector<TaartdiagramRenderer::Segment> ModaliteitCirkelControl::Segmenten() const
{
    const auto& k = TaartdiagramRenderer::ModaliteitKleuren;
    return {{hoofd_, k[0]}, {vast_, k[1]}, {beweeglijk_, k[2]}};
}

std::vector<TaartdiagramRenderer::Segment> PolariteitCirkelControl::Segmenten() const
{
    const auto& k = TaartdiagramRenderer::PolariteitKleuren;
    return {{positief_, k[0]}, {negatief_, k[1]}};
}

} // namespace vdv
