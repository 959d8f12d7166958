// The colour tables whose colours the layouts draw text in, for the contrast test of the
// style, as `KleurTabellen`: the verdict colours of the horary judgement, the tones of the
// horary rows, the planets' colours of the retrograde periods, the categories of the transit
// summary and the levels of a password's strength.
#include "core/enums/VerdictSoort.h"
#include "desktop/beveiliging/SterkteIndicator.h"
#include "desktop/controls/RetrogradeKleuren.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/transits/SamenvattingItem.h"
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
    Q_INVOKABLE QStringList transitSamenvattingKleuren() const
    {
        return {SamenvattingItem::KleurVan(true), SamenvattingItem::KleurVan(false)};
    }
    // Levels 1 to 4: eight characters, both cases, a digit, twelve characters.
    Q_INVOKABLE QStringList sterkteKleuren() const
    {
        QStringList uit;
        for (const char* wachtwoord : {"abcdefgh", "abcdEFGH", "abcDEF12", "abcDEF12ghij"})
            uit << SterkteIndicator::Bepaal(wachtwoord).Kleur;
        return uit;
    }
};

namespace {
const TestFabriekRegistratie<KleurTabellen> registratie("KleurTabellen");
} // namespace

} // namespace vdv

#include "KleurTabellenFabriek.moc"
