#pragma once

// The dignities screen of the active chart: the essential dignities of the twelve signs, the
// accidental dignities of Sun to Pluto, the house rulers with the almuten of each cusp, the
// almuten per cusp, the Almuten Figuris with each candidate's contributions, the Lord of the
// Geniture with how it was chosen, the pre-natal syzygy line, the 36 faces for the faces
// ring, the planetary hours of a reference day, the ruler trees of the base, the tradition
// history and the education panel at two levels.
//
// Everything is computed on the worker pool by the base's newest-wins runner; the rows are
// made on the user-interface thread from the current texts and swapped in whole. The
// planetary-day moments of the birth are fetched once, those of the reference day by every
// run. Without the sect (no Sun or no Ascendant) the tables that need it stay empty and the
// lord reads "—"; the sign table, the faces and the planetary hours are still shown. A failed
// run is logged as "[Digniteiten] HerberekenAsync mislukt" and shown in the error line.
//
// The Lord of the Geniture's breakdown comes from the very computation that chose it (Asc,
// Sun, Moon, MC and the day-formula Part of Fortune, debilities counted): its total is the
// lord's score.

#include "core/calculation/PlanetaireUrenBerekening.h"
#include "core/enums/AlmutenSignificatorenSet.h"
#include "core/enums/GezichtenWeergave.h"
#include "core/models/technieken/GezichtSegment.h"
#include "core/models/technieken/PlanetairUurSegment.h"
#include "core/models/technieken/PreNatalSyzygyResultaat.h"
#include "desktop/heerschap/RulershipOpening.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/weergave/EducatieRij.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class IEphemerisService;

class DigniteitenViewModel : public vdv::RulershipBaseViewModel, public IRapportSectie {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dignities screen is opened by the main window.")
    Q_PROPERTY(vdv::WaardeLijst* waardigheden READ WaardighedenLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* accidenteel READ AccidenteelLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* huisHeersersAlmuten READ HuisHeersersAlmutenLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* almutenPerCusp READ AlmutenPerCuspLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* almutenFiguris READ AlmutenFigurisLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* lordOfGenitureKandidaten READ LordOfGenitureLijst CONSTANT)
    Q_PROPERTY(QString lordOfGenitureTekst READ LordOfGenitureTekst NOTIFY rijenChanged)
    Q_PROPERTY(QString syzygyInfoTekst READ SyzygyInfoTekst NOTIFY rijenChanged)
    // The 36 faces of the decan system, for the faces ring.
    Q_PROPERTY(vdv::GezichtSegmentenPtr gezichtenSegmenten READ GezichtenSegmenten NOTIFY rijenChanged)
    // The index in `gezichtenWeergaven` (table, ring, both).
    Q_PROPERTY(int gezichtenWeergaveIndex READ GezichtenWeergaveIndex WRITE SetGezichtenWeergaveIndex NOTIFY
                   schermOptiesChanged)
    Q_PROPERTY(QStringList gezichtenWeergaven READ GezichtenWeergaven NOTIFY tekstenChanged)
    Q_PROPERTY(bool toontGezichtenTabel READ ToontGezichtenTabel NOTIFY schermOptiesChanged)
    Q_PROPERTY(bool toontGezichtenRing READ ToontGezichtenRing NOTIFY schermOptiesChanged)
    // The index in `almutenSets` (Ibn Ezra, Vazud, modern).
    Q_PROPERTY(int almutenSetIndex READ AlmutenSetIndex WRITE SetAlmutenSetIndex NOTIFY schermOptiesChanged)
    Q_PROPERTY(QStringList almutenSets READ AlmutenSets NOTIFY tekstenChanged)
    Q_PROPERTY(bool toonAccidenteel READ ToonAccidenteel WRITE SetToonAccidenteel NOTIFY schermOptiesChanged)
    Q_PROPERTY(bool toonAlmutenPerCusp READ ToonAlmutenPerCusp WRITE SetToonAlmutenPerCusp NOTIFY schermOptiesChanged)
    Q_PROPERTY(bool toonLordOfGeniture READ ToonLordOfGeniture WRITE SetToonLordOfGeniture NOTIFY schermOptiesChanged)
    Q_PROPERTY(bool toonIbnEzraBonusModifiers READ ToonIbnEzraBonusModifiers WRITE SetToonIbnEzraBonusModifiers NOTIFY
                   schermOptiesChanged)
    Q_PROPERTY(bool gebruikDebilities READ GebruikDebilities WRITE SetGebruikDebilities NOTIFY schermOptiesChanged)
    // The planetary hours of the reference day and the moment whose day they are.
    Q_PROPERTY(vdv::PlanetaireUrenPtr planetaireUren READ PlanetaireUren NOTIFY rijenChanged)
    Q_PROPERTY(bool heeftPlanetaireUren READ HeeftPlanetaireUren NOTIFY rijenChanged)
    Q_PROPERTY(QDateTime planetaireUrenPeilmoment READ PlanetaireUrenPeilmomentQt NOTIFY referentieDatumChanged)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

public:
    // The positions of the three tabs that can be hidden, counted with every tab.
    static constexpr int AccidenteelTab = 3;
    static constexpr int AlmutenPerCuspTab = 4;
    static constexpr int LordOfGenitureTab = 6;

    using Diensten = RulershipDiensten;
    using Klok = std::function<DateTimeOffset()>;

    // `ephemeris`: for the planetary-day moments (none: no planetary hours, no day lords
    // from sunrise); `syzygy`: the chart's pre-natal syzygy (none: without it); `klok`: now
    // (none: the system clock).
    DigniteitenViewModel(Argumenten a, std::shared_ptr<IEphemerisService> ephemeris,
                         std::optional<PreNatalSyzygyResultaat> syzygy, ITaakUitvoerder& uitvoerder,
                         QObject* ouder = nullptr, Klok klok = {});
    ~DigniteitenViewModel() override;

    using LocalizedViewModel::Dispose;
    // The rows of its section of the chart report, as it shows them now.
    void VulRapportSectie(RapportSectieRijen& rijen) const override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    WaardeLijst* WaardighedenLijst() const noexcept { return waardigheden_; }
    WaardeLijst* AccidenteelLijst() const noexcept { return accidenteel_; }
    WaardeLijst* HuisHeersersAlmutenLijst() const noexcept { return huisHeersers_; }
    WaardeLijst* AlmutenPerCuspLijst() const noexcept { return almutenPerCusp_; }
    WaardeLijst* AlmutenFigurisLijst() const noexcept { return figuris_; }
    WaardeLijst* LordOfGenitureLijst() const noexcept { return lord_; }
    QString LordOfGenitureTekst() const { return lordTekst_; }
    QString SyzygyInfoTekst() const { return syzygyTekst_; }
    const GezichtSegmentenPtr& GezichtenSegmenten() const noexcept { return gezichten_; }

    GezichtenWeergave Weergave() const noexcept { return weergave_; }
    int GezichtenWeergaveIndex() const noexcept { return static_cast<int>(weergave_); }
    void SetGezichtenWeergaveIndex(int index);
    QStringList GezichtenWeergaven() const;
    bool ToontGezichtenTabel() const noexcept { return weergave_ != GezichtenWeergave::Ring; }
    bool ToontGezichtenRing() const noexcept { return weergave_ != GezichtenWeergave::Tabel; }

    // 1 Vazud, 2 the modern seven points, any other index Ibn Ezra.
    static AlmutenSignificatorenSet SetVoorIndex(int index) noexcept;
    static int IndexVoorSet(AlmutenSignificatorenSet set) noexcept;
    AlmutenSignificatorenSet AlmutenSet() const noexcept { return almutenSet_; }
    int AlmutenSetIndex() const noexcept { return IndexVoorSet(almutenSet_); }
    void SetAlmutenSetIndex(int index);
    QStringList AlmutenSets() const;

    bool ToonAccidenteel() const noexcept { return toonAccidenteel_; }
    void SetToonAccidenteel(bool aan);
    bool ToonAlmutenPerCusp() const noexcept { return toonAlmutenPerCusp_; }
    void SetToonAlmutenPerCusp(bool aan);
    bool ToonLordOfGeniture() const noexcept { return toonLord_; }
    void SetToonLordOfGeniture(bool aan);
    bool ToonIbnEzraBonusModifiers() const noexcept { return ibnEzra_; }
    void SetToonIbnEzraBonusModifiers(bool aan);
    bool GebruikDebilities() const noexcept { return debilities_; }
    void SetGebruikDebilities(bool aan);

    const PlanetaireUrenPtr& PlanetaireUren() const noexcept { return uren_; }
    bool HeeftPlanetaireUren() const noexcept { return uren_ && !uren_->empty(); }
    // The moment whose planetary day is shown: now when the reference date is today in the
    // chart's zone, else noon of that date there.
    DateTimeOffset PlanetaireUrenPeilmoment() const;
    QDateTime PlanetaireUrenPeilmomentQt() const;
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }

    // The moments of the birth's planetary day once fetched.
    const std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten>& GeboorteDagMomenten() const noexcept
    {
        return geboorteDag_;
    }

signals:
    void rijenChanged();
    void schermOptiesChanged();

protected:
    QString TitelPrefix() const override;
    void Herbereken() override;
    void NaPresetGeladen(const HeersersInstellingen& h) override;
    void OnLanguageChanged() override;

private:
    struct Uitkomst;
    void ToonUitkomst(Uitkomst uitkomst);
    void VulEducatieIn();
    void VerbergTab(int tab);
    DateTimeOffset Nu() const;

    std::shared_ptr<IEphemerisService> ephemeris_;
    std::optional<PreNatalSyzygyResultaat> syzygy_;
    Klok klok_;
    std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> geboorteDag_;

    GezichtenWeergave weergave_ = GezichtenWeergave::Beide;
    AlmutenSignificatorenSet almutenSet_ = AlmutenSignificatorenSet::IbnEzra5Punts;
    bool toonAccidenteel_ = true;
    bool toonAlmutenPerCusp_ = true;
    bool toonLord_ = true;
    bool ibnEzra_ = false;
    bool debilities_ = true;

    QString lordTekst_;
    QString syzygyTekst_;
    GezichtSegmentenPtr gezichten_;
    PlanetaireUrenPtr uren_;

    WaardeLijst* waardigheden_;
    WaardeLijst* accidenteel_;
    WaardeLijst* huisHeersers_;
    WaardeLijst* almutenPerCusp_;
    WaardeLijst* figuris_;
    WaardeLijst* lord_;
    EducatieNiveaus* educatie_;
};

} // namespace vdv
