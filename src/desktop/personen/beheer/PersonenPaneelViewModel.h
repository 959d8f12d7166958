#pragma once

// The persons panel of the persons management screen: the persons of the selected folder
// (or, without a folder, those without one), the selection (which loads the person's
// charts in the charts panel), renaming, deleting after a question (in a PIN folder with
// the PIN again) and moving to another folder (a locked source or target asks its PIN).
// Part of PersonenBeheerViewModel, which it acts through.

#include "core/models/entiteiten/Persoon.h"
#include "core/models/entiteiten/PersoonMap.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/weergave/PersoonRij.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>

namespace vdv {

class PersonenBeheerViewModel;

class PersonenPaneelViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A panel belongs to the persons management screen.")
    // PersoonRij rows.
    Q_PROPERTY(vdv::ObjectLijst* personen READ personen CONSTANT)
    Q_PROPERTY(QObject* geselecteerdePersoon READ geselecteerdePersoon WRITE setGeselecteerdePersoon NOTIFY
                   geselecteerdePersoonChanged)
    Q_PROPERTY(int geselecteerdePersoonIndex READ geselecteerdePersoonIndex NOTIFY geselecteerdePersoonChanged)
    Q_PROPERTY(bool heeftGeselecteerdePersoon READ heeftGeselecteerdePersoon NOTIFY geselecteerdePersoonChanged)
    Q_PROPERTY(bool bewerktPersoon READ bewerktPersoon NOTIFY bewerktPersoonChanged)
    Q_PROPERTY(QString bewerkVoornaam READ bewerkVoornaam WRITE setBewerkVoornaam NOTIFY bewerkVoornaamChanged)
    Q_PROPERTY(QString bewerkTussenvoegsels READ bewerkTussenvoegsels WRITE setBewerkTussenvoegsels NOTIFY
                   bewerkTussenvoegselsChanged)
    Q_PROPERTY(QString bewerkAchternaam READ bewerkAchternaam WRITE setBewerkAchternaam NOTIFY bewerkAchternaamChanged)
    Q_PROPERTY(
        bool bevestigPersoonVerwijdering READ bevestigPersoonVerwijdering NOTIFY bevestigPersoonVerwijderingChanged)
    Q_PROPERTY(vdv::Command* startPersoonBewerkenCommand READ startPersoonBewerkenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanPersoonBewerkingCommand READ opslaanPersoonBewerkingCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerPersoonBewerkingCommand READ annuleerPersoonBewerkingCommand CONSTANT)
    Q_PROPERTY(vdv::Command* vraagVerwijderPersoonCommand READ vraagVerwijderPersoonCommand CONSTANT)
    Q_PROPERTY(vdv::Command* verwijderPersoonBevestigdCommand READ verwijderPersoonBevestigdCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerPersoonVerwijderingCommand READ annuleerPersoonVerwijderingCommand CONSTANT)
    // Parameter: the MapItem of the target folder.
    Q_PROPERTY(vdv::Command* verplaatsPersoonNaarMapCommand READ verplaatsPersoonNaarMapCommand CONSTANT)

public:
    using Afgerond = std::function<void(std::exception_ptr fout)>;

    PersonenPaneelViewModel(PersonenBeheerViewModel& scherm, QObject* ouder);
    ~PersonenPaneelViewModel() override;

    ObjectLijst* personen() { return &personenLijst_; }
    QObject* geselecteerdePersoon() const;
    void setGeselecteerdePersoon(QObject* rij);
    int geselecteerdePersoonIndex() const;
    bool heeftGeselecteerdePersoon() const { return geselecteerdePersoon_ != nullptr; }
    bool bewerktPersoon() const { return bewerktPersoon_; }
    QString bewerkVoornaam() const { return bewerkVoornaam_; }
    void setBewerkVoornaam(const QString& tekst);
    QString bewerkTussenvoegsels() const { return bewerkTussenvoegsels_; }
    void setBewerkTussenvoegsels(const QString& tekst);
    QString bewerkAchternaam() const { return bewerkAchternaam_; }
    void setBewerkAchternaam(const QString& tekst);
    bool bevestigPersoonVerwijdering() const { return bevestigPersoonVerwijdering_; }

    Command* startPersoonBewerkenCommand() const { return cStartPersoonBewerken_; }
    Command* opslaanPersoonBewerkingCommand() const { return cOpslaanPersoonBewerking_; }
    Command* annuleerPersoonBewerkingCommand() const { return cAnnuleerPersoonBewerking_; }
    Command* vraagVerwijderPersoonCommand() const { return cVraagVerwijderPersoon_; }
    Command* verwijderPersoonBevestigdCommand() const { return cVerwijderPersoonBevestigd_; }
    Command* annuleerPersoonVerwijderingCommand() const { return cAnnuleerPersoonVerwijdering_; }
    Command* verplaatsPersoonNaarMapCommand() const { return cVerplaatsPersoon_; }

    const std::shared_ptr<Persoon>& GeselecteerdePersoon() const noexcept { return geselecteerdePersoon_; }
    PersoonRij* ZoekPersoonRij(int persoonId) const;
    // Selecting runs the same hook as a click in the list.
    void ZetGeselecteerdePersoon(std::shared_ptr<Persoon> persoon);

    // Reads the persons of the selected folder anew; a newer read takes this one's place,
    // and `klaar` waits for that one.
    void Herlaad(Afgerond klaar = {});
    // `klaar` once the persons being read are listed (at once when none are read).
    void NaHerladen(Afgerond klaar);
    bool IsBezig() const { return laden_.IsBezig(); }
    // Drops a read under way (a new list of folders comes with persons of its own).
    void AnnuleerHerladen() { laden_.Annuleer(); }

    void StartPersoonBewerken();
    void AnnuleerPersoonBewerking();
    void OpslaanPersoonBewerking(Afgerond klaar = {});
    void VraagVerwijderPersoon();
    void AnnuleerPersoonVerwijdering();
    void VerwijderPersoonBevestigd(Afgerond klaar = {});
    void VerplaatsPersoonNaarMap(std::shared_ptr<PersoonMap> doelMap, Afgerond klaar = {});

    void Annuleer() { laden_.Annuleer(); }

signals:
    void geselecteerdePersoonChanged();
    void bewerktPersoonChanged();
    void bewerkVoornaamChanged();
    void bewerkTussenvoegselsChanged();
    void bewerkAchternaamChanged();
    void bevestigPersoonVerwijderingChanged();
    void bezigChanged();

private:
    void ZetBewerktPersoon(bool waarde);
    void ZetBevestigPersoonVerwijdering(bool waarde);

    PersonenBeheerViewModel& s_;
    AchtergrondTaak laden_;

    std::vector<PersoonRij*> persoonRijen_;
    ObjectLijst personenLijst_;
    std::shared_ptr<Persoon> geselecteerdePersoon_;
    bool bewerktPersoon_ = false;
    QString bewerkVoornaam_;
    QString bewerkTussenvoegsels_;
    QString bewerkAchternaam_;
    bool bevestigPersoonVerwijdering_ = false;

    Command* cStartPersoonBewerken_ = nullptr;
    Command* cOpslaanPersoonBewerking_ = nullptr;
    Command* cAnnuleerPersoonBewerking_ = nullptr;
    Command* cVraagVerwijderPersoon_ = nullptr;
    Command* cVerwijderPersoonBevestigd_ = nullptr;
    Command* cAnnuleerPersoonVerwijdering_ = nullptr;
    Command* cVerplaatsPersoon_ = nullptr;
};

} // namespace vdv
