/*
 * Setting a geometry parses the SVG path data once and keeps the path; each repaint fills that
 * path, so a new size or colour needs no new parse.
 */
#include "desktop/controls/IcoonControl.h"

#include "desktop/controls/SvgPad.h"

#include <QLoggingCategory>
#include <QPainter>

namespace vdv {

namespace {
Q_LOGGING_CATEGORY(icoonLog, "vdv.icoon")
}

IcoonControl::IcoonControl(QQuickItem* ouder) : QQuickPaintedItem(ouder)
{
    setAntialiasing(true);
    setImplicitSize(16, 16);
}

void IcoonControl::SetGeometrie(const QString& geometrie)
{
    if (geometrie == geometrie_) return;
    geometrie_ = geometrie;
    auto pad = LeesSvgPad(geometrie_);
    if (!pad) qCWarning(icoonLog).noquote() << "[Icoon] geometrie niet te lezen:" << geometrie_;
    // Data that does not read leaves an empty path, so the previous icon disappears.
    pad_ = pad.value_or(QPainterPath());
    update();
    emit geometrieGewijzigd();
}

void IcoonControl::SetKleur(const QColor& kleur)
{
    if (kleur == kleur_) return;
    kleur_ = kleur;
    update();
    emit kleurGewijzigd();
}

void IcoonControl::paint(QPainter* painter)
{
    if (pad_.isEmpty() || width() <= 0 || height() <= 0) return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The axes scale apart: a 48 by 24 item draws the icon twice as wide as high.
    painter->scale(width() / Raster, height() / Raster);
    painter->fillPath(pad_, kleur_);
}

} // namespace vdv
