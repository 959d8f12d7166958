// The colour tables whose colours the layouts draw text in, for the contrast test of the
// style, as `KleurTabellen`: the verdict colours of the horary judgement, the tones of the
// horary rows and the planets' colours of the retrograde periods.
#include "core/enums/VerdictSoort.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/retrograde/RetrogradeKleuren.h"
#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"
#include "desktop/uurhoek/UurhoekRijen.h"

#include <QStringList>

namespace vdv {

class KleurTabellen : public QObject {
    Q_OBJECT
public:
    KleurTabellen(TestFabriek&, QObject* ouder) : QObject(ouder) {}

    Q_INVOKABLE QStringList verdictKleuren() const
    {
        QStringList uit;
        for (const auto& lid : LedenVan<VerdictSoort>()) uit << UurhoekAnalyseViewModel::VerdictKleur(lid.Waarde);
        return uit;
    }
    Q_INVOKABLE QStringList uurhoekRijKleuren() const { return UurhoekRijKleuren(); }
    Q_INVOKABLE QStringList retrogradeKleuren() const
    {
        QStringList uit;
        for (AstroPoint p : RetrogradeKleuren::Volgorde()) uit << QString::fromStdString(RetrogradeKleuren::Hex(p));
        return uit;
    }
};

namespace {
const TestFabriekRegistratie<KleurTabellen> registratie("KleurTabellen");
} // namespace

} // namespace vdv

#include "KleurTabellenFabriek.moc"
