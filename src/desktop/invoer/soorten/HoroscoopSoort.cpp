/*
 * Chooses the rules object that belongs to a chart kind and supplies the defaults the kinds share.
 * The derived kinds read the form's date and clock time through the small accessors here, so the
 * moment itself stays with the screen and is not stored twice.
 */
#include "desktop/invoer/soorten/HoroscoopSoort.h"

#include "desktop/invoer/MomentInvoer.h"
#include "desktop/invoer/soorten/GewoneSoort.h"
#include "desktop/invoer/soorten/HarmonischSoort.h"
#include "desktop/invoer/soorten/IngresSoort.h"
#include "desktop/invoer/soorten/PrenataalSoort.h"
#include "desktop/invoer/soorten/PrimaireDirectieSoort.h"
#include "desktop/invoer/soorten/ProgressieSoort.h"
#include "desktop/invoer/soorten/ReturnSoort.h"
#include "desktop/invoer/soorten/UurhoekSoort.h"
#include "desktop/invoer/soorten/ZonneboogSoort.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

HoroscoopSoort* HoroscoopSoort::Maak(ChartType type, Omgeving& omgeving, QObject* ouder)
{
    // Classes that serve several kinds receive the type, the others fix their own in their
    // constructor. A kind added to ChartType without a case here falls through to GewoneSoort and
    // so proposes no label.
    switch (type) {
    case ChartType::SecundaireProgressie:
    case ChartType::TertiaireProgressie:
    case ChartType::MinEenProgressie:
        return new ProgressieSoort(type, omgeving, ouder);
    case ChartType::SolaireArc:
        return new ZonneboogSoort(omgeving, ouder);
    case ChartType::PrimaireDirectie:
        return new PrimaireDirectieSoort(omgeving, ouder);
    case ChartType::Harmonisch:
        return new HarmonischSoort(omgeving, ouder);
    case ChartType::ZonneReturn:
    case ChartType::MaanReturn:
        return new ReturnSoort(type, omgeving, ouder);
    case ChartType::Horary:
        return new UurhoekSoort(omgeving, ouder);
    case ChartType::Ingres:
        return new IngresSoort(omgeving, ouder);
    case ChartType::PrenatalSyzygie:
    case ChartType::PrenatalLunatie:
    case ChartType::PrenatalEclips:
        return new PrenataalSoort(type, omgeving, ouder);
    default:
        return new GewoneSoort(type, omgeving, ouder);
    }
}

QDate HoroscoopSoort::Datum() const
{
    return omgeving_.Moment().datum();
}

QString HoroscoopSoort::LabelUitleg() const
{
    // AutoLabel is virtual, so a kind that overrides only AutoLabel gets the general explanation
    // by itself, and one without a label gets an empty line. HarmonischSoort replaces this with
    // its own text.
    return AutoLabel().isEmpty() ? QString() : QTekst(LocalizedViewModel::Teksten().LabelInfoLabelAutomatisch());
}

DateTime HoroscoopSoort::Wandklok() const
{
    return omgeving_.Moment().WandklokOfMiddernacht();
}

} // namespace vdv
