#include "desktop/weergave/Weergaven.h"

#include "desktop/weergave/Converters.h"

namespace vdv {

QVariant Weergaven::duidingThemaNaam(const QVariant& waarde) const
{
    const auto naam = DuidingThemaNaamConverter::Convert(waarde);
    return naam ? QVariant(*naam) : QVariant();
}

QString Weergaven::gezichtenWeergaveNaam(const QVariant& waarde) const
{
    return GezichtenWeergaveNaamConverter::Convert(waarde);
}

QString Weergaven::huisHeatMapModusNaam(const QVariant& waarde) const
{
    return HuisHeatMapModusNaamConverter::Convert(waarde);
}

QString Weergaven::huissysteemNaam(const QVariant& waarde) const
{
    return HuissysteemNaamConverter::Convert(waarde);
}

double Weergaven::horoscoopPaneelHoogte(const QVariant& hoogte) const
{
    return HoroscoopPaneelHoogteConverter::Convert(hoogte);
}

bool Weergaven::enumIs(const QVariant& waarde, const QVariant& naam) const
{
    return EnumToBoolConverter::Convert(waarde, naam);
}

QColor Weergaven::hexKleur(const QVariant& waarde) const
{
    return HexStringKleurConverter::Convert(waarde);
}

QString Weergaven::kleurHex(const QVariant& kleur) const
{
    return HexStringKleurConverter::ConvertBack(kleur);
}

QVariant Weergaven::instellingKeuzeNaam(const QVariant& keuze) const
{
    const auto naam = InstellingKeuzeNaamConverter::Convert(keuze);
    return naam ? QVariant(*naam) : QVariant();
}

QVariant Weergaven::landnaam(const QVariant& code) const
{
    return LandnaamConverter::Convert(code);
}

} // namespace vdv
