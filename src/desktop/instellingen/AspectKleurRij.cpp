/*
 * Keeps three things apart for one aspect kind: the text as typed, the colour to draw and the last
 * text fit to be saved. SetKleur goes through SetKleurHex, so a chosen colour and a typed one pass
 * the same check; a text that fails it changes the text and the validity flag but not the other
 * two.
 */
#include "desktop/instellingen/AspectKleurRij.h"

#include "core/rendering/KleurTekst.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"

namespace vdv {

namespace {

constexpr QRgb Grijs = 0xFF808080u;

} // namespace

AspectKleurRij::AspectKleurRij(AspectType type, const std::string& tekst, QObject* ouder)
    : QObject(ouder), type_(type), begin_(tekst), hex_(QTekst(tekst))
{
    VerversNaam();
    // What the wheel draws for the text, also for an older form the editor would not store.
    kleur_ = QColor::fromRgba(KleurTekst::Parse(tekst).value_or(Grijs));
    // Stays empty for a text without a storable form, so IsGewijzigd is false and a save leaves
    // that colour alone until a valid one is given.
    laatsteGeldig_ = KleurTekst::Opslagvorm(tekst);
    geldig_ = laatsteGeldig_.has_value();
}

std::string AspectKleurRij::Sleutel() const
{
    return NaamOfGetal(type_);
}

void AspectKleurRij::VerversNaam()
{
    naam_ = QTekst(AstroTeksten::AspectNaam(type_, LocalizedViewModel::Teksten()));
    emit naamChanged();
}

void AspectKleurRij::SetKleurHex(const QString& tekst)
{
    if (tekst == hex_) return;
    hex_ = tekst;
    const std::optional<std::string> opslag = KleurTekst::Opslagvorm(StdTekst(tekst));
    geldig_ = opslag.has_value();
    if (opslag) {
        laatsteGeldig_ = opslag;
        const QColor nieuw = QColor::fromRgba(*KleurTekst::Parse(*opslag));
        if (nieuw != kleur_) {
            kleur_ = nieuw;
            emit kleurChanged();
        }
    }
    emit kleurHexChanged();
}

void AspectKleurRij::SetKleur(const QColor& kleur)
{
    if (!kleur.isValid()) return;
    // Each part is padded to two digits: 255, 128, 0 gives "#FF8000". Unpadded, the zero would
    // give "#FF800", which has five digits and would be refused.
    SetKleurHex(QStringLiteral("#%1%2%3")
                    .arg(kleur.red(), 2, 16, QLatin1Char('0'))
                    .arg(kleur.green(), 2, 16, QLatin1Char('0'))
                    .arg(kleur.blue(), 2, 16, QLatin1Char('0'))
                    .toUpper());
}

} // namespace vdv
