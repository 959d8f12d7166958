#pragma once

// The moon dates screen: for one calendar year the Moon's quarter phases, the solar and
// lunar eclipses (at their greatest eclipse, of the kind the ephemeris reports, penumbral
// lunar eclipses included) and the void-of-course periods of the Moon, each with its date
// and time in the program's standard chart zone and the Moon's sign; a plain-text copy of
// the three lists and four explanations.
//
// The screen needs no chart. A change of year starts a new computation on the worker pool
// through the kit's newest-wins runner: the old year's rows and results go at once, only the
// current run writes the new ones and clears the busy flag, and a failed run is logged with
// "[Maandatums]" at error level and shown as a sentence in the user's language (the year,
// and for a missing position the point and the moment), never as an empty year. A language
// switch rebuilds all three lists from the kept result of the year shown.

#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"
#include "services/astronomie/MaandatumsBerekening.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class IKlembord;
class ITaakUitvoerder;
class ServiceContainer;

// One quarter phase, its texts formatted for the current language.
class MaandatumRij {
    Q_GADGET
    QML_VALUE_TYPE(maandatumRij)
    Q_PROPERTY(QString datumTijd MEMBER DatumTijd CONSTANT)
    Q_PROPERTY(QString faseGlyph MEMBER FaseGlyph CONSTANT)
    Q_PROPERTY(QString fase MEMBER Fase CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)

public:
    QString DatumTijd;
    QString FaseGlyph;
    QString Fase;
    QString Teken;
    bool operator==(const MaandatumRij&) const = default;
};

class EclipsRij {
    Q_GADGET
    QML_VALUE_TYPE(eclipsRij)
    Q_PROPERTY(QString datumTijd MEMBER DatumTijd CONSTANT)
    Q_PROPERTY(QString type MEMBER Type CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)

public:
    QString DatumTijd;
    QString Type;
    QString Teken;
    bool operator==(const EclipsRij&) const = default;
};

class VocRij {
    Q_GADGET
    QML_VALUE_TYPE(vocRij)
    Q_PROPERTY(QString begin MEMBER Begin CONSTANT)
    Q_PROPERTY(QString einde MEMBER Einde CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)

public:
    QString Begin;
    QString Einde;
    QString Teken; // the sign the Moon is leaving
    bool operator==(const VocRij&) const = default;
};

class MaandatumsViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The moon dates screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(int jaar READ Jaar NOTIFY jaarChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    // MaandatumRij, EclipsRij and VocRij rows.
    Q_PROPERTY(vdv::WaardeLijst* datums READ Datums CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* eclipsDatums READ EclipsDatums CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* vocDatums READ VocDatums CONSTANT)
    Q_PROPERTY(QString tijdenInZoneTekst READ TijdenInZoneTekst NOTIFY rijenChanged)
    // Which eclipses the list holds and at what moment each is given.
    Q_PROPERTY(QString eclipsNotitie READ EclipsNotitie NOTIFY tekstenChanged)
    // A notice after copying ("Gekopieerd"); empty otherwise.
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieItems CONSTANT)

    Q_PROPERTY(vdv::Command* vorigJaarCommand READ VorigJaarCommand CONSTANT)
    Q_PROPERTY(vdv::Command* volgendJaarCommand READ VolgendJaarCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    // The years a window can be formed for.
    static constexpr int EersteJaar = 1;
    static constexpr int LaatsteJaar = 9998;

    struct Argumenten {
        std::shared_ptr<IEphemerisService> Ephemeris; // required
        std::optional<KaartTijdzone> Zone;            // none: universal time
        std::function<void()> OnClose;
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        std::function<DateTimeOffset()> Nu;       // null: the clock
        IKlembord* Klembord = nullptr;            // null: the system clipboard
    };

    struct Diensten {
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<ISternwaldLogger> Logger;

        static Diensten Uit(const ServiceContainer& diensten);
    };

    // The screen in the standard chart zone of the settings; its loading is Laden.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    // The opener's step after showing: the first year's dates, `klaar` when they are there.
    static void Laden(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar);

    // No ephemeris fails with ArgumentNullFout "ephemeris". The year is that of now in the
    // zone; nothing is computed until Laad.
    MaandatumsViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~MaandatumsViewModel() override;

    using LocalizedViewModel::Dispose;

    // Computes the dates of the year; `klaar` runs once the screen is at rest (with the
    // error of a failed run, null otherwise).
    void Laad(std::function<void(std::exception_ptr)> klaar = {});

    QString SchermTitel() const override;
    int Jaar() const noexcept { return jaar_; }
    // Sets the year and computes it; a year outside EersteJaar..LaatsteJaar changes nothing.
    void SetJaar(int jaar);
    bool IsBezig() const noexcept { return taak_.IsBezig(); }
    WaardeLijst* Datums() const noexcept { return datums_; }
    WaardeLijst* EclipsDatums() const noexcept { return eclipsen_; }
    WaardeLijst* VocDatums() const noexcept { return voc_; }
    std::vector<MaandatumRij> FaseRijen() const { return datums_->Als<MaandatumRij>(); }
    std::vector<EclipsRij> EclipsRijen() const { return eclipsen_->Als<EclipsRij>(); }
    std::vector<VocRij> VocRijen() const { return voc_->Als<VocRij>(); }
    QString TijdenInZoneTekst() const;
    QString EclipsNotitie() const;
    QString StatusTekst() const { return statusRegel_.Tekst(); }
    ObjectLijst* EducatieItems() const noexcept { return educatie_; }

    Command* VorigJaarCommand() const { return vorigJaar_; }
    Command* VolgendJaarCommand() const { return volgendJaar_; }
    Command* KopieerCommand() const { return kopieer_; }
    Command* TerugCommand() const { return terug_; }

    // The text the copy command puts on the clipboard.
    QString KopieerTekst() const;
    // "dd-MM-yyyy | HH:mm" in the zone, to the nearest minute.
    QString DatumTijdTekst(const DateTimeOffset& moment) const;

signals:
    void tekstenChanged();
    void jaarChanged();
    void rijenChanged();
    void isBezigChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    struct Uitslag {
        int Jaar = 0;
        MaandatumsUitslag Data;
    };

    DateTimeOffset JaarBegin(int jaar) const;
    void ZetUitslag(std::optional<Uitslag> uitslag);
    void VulRijen();
    void Mislukt(int jaar, std::exception_ptr fout);
    void ToonMislukt();
    void Kopieer();
    void VerversCommandos();

    std::shared_ptr<IEphemerisService> ephemeris_;
    KaartTijdzone zone_;
    std::function<void()> onClose_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;
    int jaar_ = 2000;
    // The result of the year shown, kept for a language switch; none while it is computed.
    std::optional<Uitslag> uitslag_;
    // The failure of the year shown, kept to be said again in a new language.
    std::exception_ptr fout_;
    int foutJaar_ = 0;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};
    WaardeLijst* datums_ = nullptr;
    WaardeLijst* eclipsen_ = nullptr;
    WaardeLijst* voc_ = nullptr;
    ObjectLijst* educatie_ = nullptr;
    Command* vorigJaar_ = nullptr;
    Command* volgendJaar_ = nullptr;
    Command* kopieer_ = nullptr;
    Command* terug_ = nullptr;
    AchtergrondTaak taak_;
};

} // namespace vdv
