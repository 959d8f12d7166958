/*
 * Holds the state behind a list of chart rows and offers it to QML as properties, each either
 * constant or tied to a change signal. Commands are exposed in ask, confirm and cancel form around
 * two question flags, and the row of action buttons is visible only while neither question is
 * open. Work that finishes later takes an Afgerond function, which gets a null exception_ptr on
 * success and the exception otherwise. The selection is one raw row pointer, and many properties
 * are notified through its single signal.
 */
#pragma once

// The charts panel of the persons management screen: the charts of the selected person,
// the selection, deleting a chart after a question (a natal chart goes only with its
// person), opening the birth data editor of a natal chart, and repairing a composite or
// Davison chart whose stored calculation can be redone (behind the access proof, asked
// first when its harmonic factor is above one or unknown). Part of PersonenBeheerViewModel,
// which it acts through.

#include "core/models/entiteiten/Persoon.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/weergave/KaartRij.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class PersonenBeheerViewModel;

class HoroscopenPaneelViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A panel belongs to the persons management screen.")
    // KaartRij rows.
    Q_PROPERTY(vdv::ObjectLijst* horoscopenVanPersoon READ horoscopenVanPersoon CONSTANT)
    Q_PROPERTY(QObject* geselecteerdeHoroscoop READ geselecteerdeHoroscoop WRITE setGeselecteerdeHoroscoop NOTIFY
                   geselecteerdeHoroscoopChanged)
    Q_PROPERTY(int geselecteerdeHoroscoopIndex READ geselecteerdeHoroscoopIndex NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(bool heeftGeselecteerdeHoroscoop READ heeftGeselecteerdeHoroscoop NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(bool bevestigVerwijdering READ bevestigVerwijdering NOTIFY bevestigVerwijderingChanged)
    Q_PROPERTY(bool bevestigComposietHerstel READ bevestigComposietHerstel NOTIFY bevestigComposietHerstelChanged)
    Q_PROPERTY(QString composietHerstelBevestigingsTekst READ composietHerstelBevestigingsTekst NOTIFY
                   composietHerstelBevestigingsTekstChanged)
    Q_PROPERTY(bool horoscoopActierijZichtbaar READ horoscoopActierijZichtbaar NOTIFY horoscoopActierijZichtbaarChanged)
    Q_PROPERTY(bool kanGeboortegegevensBewerken READ kanGeboortegegevensBewerken NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(bool kanHoroscoopVerwijderen READ kanHoroscoopVerwijderen NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(bool kanComposietHerstellen READ kanComposietHerstellen NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(
        bool composietHerstellenOnmogelijk READ composietHerstellenOnmogelijk NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(bool composietHerstelBezig READ composietHerstelBezig NOTIFY composietHerstelBezigChanged)
    Q_PROPERTY(QString composietHerstelMelding READ composietHerstelMelding NOTIFY composietHerstelMeldingChanged)
    Q_PROPERTY(
        bool heeftComposietHerstelMelding READ heeftComposietHerstelMelding NOTIFY composietHerstelMeldingChanged)
    Q_PROPERTY(vdv::Command* vraagVerwijderHoroscoopCommand READ vraagVerwijderHoroscoopCommand CONSTANT)
    Q_PROPERTY(vdv::Command* bevestigVerwijderingHoroscoopCommand READ bevestigVerwijderingHoroscoopCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerVerwijderingCommand READ annuleerVerwijderingCommand CONSTANT)
    Q_PROPERTY(vdv::Command* bewerktHoroscoopCommand READ bewerktHoroscoopCommand CONSTANT)
    Q_PROPERTY(vdv::Command* herstelComposietCommand READ herstelComposietCommand CONSTANT)
    Q_PROPERTY(
        vdv::Command* bevestigComposietHerstelDoorgaanCommand READ bevestigComposietHerstelDoorgaanCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerComposietHerstelCommand READ annuleerComposietHerstelCommand CONSTANT)

public:
    using Afgerond = std::function<void(std::exception_ptr fout)>;

    // The panel keeps `scherm` by reference, so the screen has to outlive it. `ouder` is only the
    // QObject parent, which deletes the panel along with itself.
    HoroscopenPaneelViewModel(PersonenBeheerViewModel& scherm, QObject* ouder);
    ~HoroscopenPaneelViewModel() override;

    // Points to a member, so the address stays the same for the life of the panel. That is why the
    // property can be CONSTANT: changes to the rows must reach QML through the list object itself.
    ObjectLijst* horoscopenVanPersoon() { return &horoscopenLijst_; }
    QObject* geselecteerdeHoroscoop() const { return geselecteerdeHoroscoop_; }
    void setGeselecteerdeHoroscoop(QObject* rij);
    // Has no signal of its own and shares that of the selection. If the rows shift while the same
    // row stays selected, bindings learn of the new index only when that signal is sent.
    int geselecteerdeHoroscoopIndex() const;
    bool heeftGeselecteerdeHoroscoop() const { return geselecteerdeHoroscoop_ != nullptr; }
    bool bevestigVerwijdering() const { return bevestigVerwijdering_; }
    bool bevestigComposietHerstel() const { return bevestigComposietHerstel_; }
    QString composietHerstelBevestigingsTekst() const { return composietHerstelBevestigingsTekst_; }
    // With both flags false this is true; one flag set is enough to make it false. The value is
    // not stored, so its signal has to follow a change of either flag, or QML keeps showing the
    // old state.
    bool horoscoopActierijZichtbaar() const { return !bevestigVerwijdering_ && !bevestigComposietHerstel_; }
    // This answer and the three below are notified by geselecteerdeHoroscoopChanged. Whatever else
    // they come to depend on must send that signal too when it changes, or buttons bound to them
    // stay as they were.
    bool kanGeboortegegevensBewerken() const;
    bool kanHoroscoopVerwijderen() const;
    bool kanComposietHerstellen() const;
    bool composietHerstellenOnmogelijk() const;
    bool composietHerstelBezig() const { return composietHerstelBezig_; }
    // Gives an empty text when there is no message, so an absent message and an empty one look
    // alike here. heeftComposietHerstelMelding tells the two apart.
    QString composietHerstelMelding() const { return composietHerstelMelding_.value_or(QString()); }
    bool heeftComposietHerstelMelding() const { return composietHerstelMelding_.has_value(); }

    Command* vraagVerwijderHoroscoopCommand() const { return cVraagVerwijderHoroscoop_; }
    Command* bevestigVerwijderingHoroscoopCommand() const { return cBevestigVerwijderingHoroscoop_; }
    Command* annuleerVerwijderingCommand() const { return cAnnuleerVerwijdering_; }
    Command* bewerktHoroscoopCommand() const { return cBewerktHoroscoop_; }
    Command* herstelComposietCommand() const { return cHerstelComposiet_; }
    Command* bevestigComposietHerstelDoorgaanCommand() const { return cBevestigComposietHerstelDoorgaan_; }
    Command* annuleerComposietHerstelCommand() const { return cAnnuleerComposietHerstel_; }

    // The typed pair for C++ callers. It differs from the QML getter and setter, which work with
    // QObject*, only in the capital or the prefix of the name, so take care which one is called.
    KaartRij* GeselecteerdeHoroscoop() const noexcept { return geselecteerdeHoroscoop_; }
    void ZetGeselecteerdeHoroscoop(KaartRij* rij);

    // Reads the charts of the selected person anew (none without one); a newer read takes
    // this one's place, and `klaar` waits for that one.
    void LaadHoroscopen(Afgerond klaar = {});
    // Another person was chosen: the question about a chart of the one before goes.
    void OpPersoonGewijzigd();

    void VraagVerwijderHoroscoop();
    void AnnuleerVerwijdering();
    // `klaar` is empty by default, and calling an empty std::function throws
    // std::bad_function_call, so it must be tested before it is called.
    void BevestigVerwijderingHoroscoop(Afgerond klaar = {});
    void BewerktHoroscoop();
    void HerstelComposiet(Afgerond klaar = {});
    void AnnuleerComposietHerstel();
    void BevestigComposietHerstelDoorgaan(Afgerond klaar = {});

    void OpTaalGewijzigd();
    // Cancels the run held by laden_ and nothing else: the selection, the question flags and the
    // message stay as they are.
    void Annuleer() { laden_.Annuleer(); }

signals:
    void geselecteerdeHoroscoopChanged();
    void bevestigVerwijderingChanged();
    void bevestigComposietHerstelChanged();
    void composietHerstelBevestigingsTekstChanged();
    // Belongs to a derived value; see horoscoopActierijZichtbaar for the two flags it follows.
    void horoscoopActierijZichtbaarChanged();
    void composietHerstelBezigChanged();
    void composietHerstelMeldingChanged();

private:
    void ZetBevestigVerwijdering(bool waarde);
    void ZetBevestigComposietHerstel(bool waarde);
    void ZetComposietHerstelBevestigingsTekst(QString tekst);
    void ZetComposietHerstelBezig(bool waarde);
    // Written out again in the new language after a switch.
    void ZetComposietHerstelMelding(std::optional<vdv::FoutTekst> bron);
    void WisHoroscopen();
    void VoerComposietHerstelUit(KaartRij* composiet, Afgerond klaar);

    PersonenBeheerViewModel& s_;
    AchtergrondTaak laden_;

    // Raw pointers: clearing or shrinking this vector deletes no row, so the rows need an owner or
    // an explicit delete elsewhere.
    std::vector<KaartRij*> kaartRijen_;
    ObjectLijst horoscopenLijst_;
    // Does not own the row. It has to be moved or set to null before that row is deleted, because
    // the getters hand it out unchecked.
    KaartRij* geselecteerdeHoroscoop_ = nullptr;
    bool bevestigVerwijdering_ = false;
    bool bevestigComposietHerstel_ = false;
    QString composietHerstelBevestigingsTekst_;
    bool composietHerstelBezig_ = false;
    // The message as shown, in one language. Without a value there is no message.
    std::optional<QString> composietHerstelMelding_;
    // The source the message was made from, kept beside the finished text because a text alone
    // cannot be translated again. The two have to be set and cleared together.
    std::optional<vdv::FoutTekst> composietHerstelBron_;

    // The command properties are CONSTANT, so QML does not look again for a later value. These
    // pointers must therefore be filled before the first binding reads them, and not be replaced
    // afterwards.
    Command* cVraagVerwijderHoroscoop_ = nullptr;
    Command* cBevestigVerwijderingHoroscoop_ = nullptr;
    Command* cAnnuleerVerwijdering_ = nullptr;
    Command* cBewerktHoroscoop_ = nullptr;
    Command* cHerstelComposiet_ = nullptr;
    Command* cBevestigComposietHerstelDoorgaan_ = nullptr;
    Command* cAnnuleerComposietHerstel_ = nullptr;
};

} // namespace vdv
