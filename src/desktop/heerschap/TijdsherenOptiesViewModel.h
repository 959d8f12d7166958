#pragma once

// The options half of the time-lords screen, base of `TijdsherenViewModel`: the switches
// of the period lists, the settings tab (releasing source, depth and switch, profection
// system, the sect's total, the span of the triplicity lords) and the options of the
// circumambulation tab, with the names of their choices in the current language.
//
// The options are the screen's record "heersersTijdsheren" of the settings: read once at
// construction and after a preset, each change written back at once (which recalculates),
// the switches of the period lists too. The layout binds them on `TijdsherenViewModel`.

#include "core/enums/CircumambulatieLoslater.h"
#include "core/enums/GrensZodiak.h"
#include "core/settings/TijdsherenInstellingen.h"
#include "desktop/heerschap/RulershipBaseViewModel.h"

#include <QStringList>
#include <QVariantList>
#include <functional>

namespace vdv {

class TijdsherenOptiesViewModel : public vdv::RulershipBaseViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The time-lords screen is opened by the main window.")

    // The period lists and the sect tab.
    Q_PROPERTY(bool toonSekteTab READ ToonSekteTab WRITE SetToonSekteTab NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool toonAgesOfMan READ ToonAgesOfMan WRITE SetToonAgesOfMan NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool toonFirdaria READ ToonFirdaria WRITE SetToonFirdaria NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool toonDecennials READ ToonDecennials WRITE SetToonDecennials NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool toonMaanFases READ ToonMaanFases WRITE SetToonMaanFases NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool decennialsDavuviKlok READ DecennialsDavuviKlok WRITE SetDecennialsDavuviKlok NOTIFY
                   optiesTijdsherenChanged)

    // The settings tab: the span of the triplicity lords, the releasing depth (one of
    // `zrNiveaus`, at `zrNiveauIndex` there), its switch and source (Lot of Spirit, Lot of
    // Fortune), the profection system (0 whole signs, traditional; 1 quadrant houses,
    // experimental), the sect's total.
    Q_PROPERTY(double tripliciteitLevensduurJaren READ TripliciteitLevensduurJaren WRITE SetTripliciteitLevensduurJaren
                   NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(int zrNiveauDiepte READ ZrNiveauDiepte WRITE SetZrNiveauDiepte NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QVariantList zrNiveaus READ ZrNiveaus CONSTANT)
    Q_PROPERTY(int zrNiveauIndex READ ZrNiveauIndex NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool zrTonen READ ZrTonen WRITE SetZrTonen NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList zrBronnen READ ZrBronnen NOTIFY tekstenChanged)
    Q_PROPERTY(int zrBronIndex READ ZrBronIndex WRITE SetZrBronIndex NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(int profectiesSysteemIndex READ ProfectiesSysteemIndex WRITE SetProfectiesSysteemIndex NOTIFY
                   optiesTijdsherenChanged)
    Q_PROPERTY(QStringList profectiesSystemen READ ProfectiesSystemen NOTIFY tekstenChanged)
    Q_PROPERTY(bool toonSectAggregaatScore READ ToonSectAggregaatScore WRITE SetToonSectAggregaatScore NOTIFY
                   optiesTijdsherenChanged)

    // Circumambulation through the bounds: the main switch, the mode (0 themes, 1 length of
    // life), the maximum age, the six releasers (Ascendant, Midheaven, Sun, Moon, Lot of
    // Fortune, Lot of Spirit, in that order, with their names), the bounds (index of
    // `circumGrenzenNamen`), the time key, the coordinate, the rays, the zodiac in use (0
    // tropical, 1 sidereal; shown, not chosen here), the partners and nested rounds shown.
    Q_PROPERTY(
        bool toonCircumambulatie READ ToonCircumambulatie WRITE SetToonCircumambulatie NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(int circumModus READ CircumModus WRITE SetCircumModus NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(
        double circumMaxLeeftijd READ CircumMaxLeeftijd WRITE SetCircumMaxLeeftijd NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QVariantList circumLoslaters READ CircumLoslaters NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList circumLoslaterNamen READ CircumLoslaterNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int circumGrenzen READ CircumGrenzen WRITE SetCircumGrenzen NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList circumGrenzenNamen READ CircumGrenzenNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int circumSleutel READ CircumSleutel WRITE SetCircumSleutel NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList circumSleutelNamen READ CircumSleutelNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int circumCoordinaat READ CircumCoordinaat WRITE SetCircumCoordinaat NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList circumCoordinaatNamen READ CircumCoordinaatNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int circumStralen READ CircumStralen WRITE SetCircumStralen NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList circumStralenNamen READ CircumStralenNamen NOTIFY tekstenChanged)
    Q_PROPERTY(bool toonMundaanHint READ ToonMundaanHint NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(int circumZodiak READ CircumZodiak CONSTANT)
    Q_PROPERTY(QStringList circumZodiakNamen READ CircumZodiakNamen NOTIFY tekstenChanged)
    Q_PROPERTY(
        bool circumToonPartners READ CircumToonPartners WRITE SetCircumToonPartners NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool circumToonGenesteRonden READ CircumToonGenesteRonden WRITE SetCircumToonGenesteRonden NOTIFY
                   optiesTijdsherenChanged)

public:
    static constexpr int SekteTab = 2;

    bool ToonSekteTab() const noexcept { return opties_.ToonSekteTab; }
    void SetToonSekteTab(bool aan);
    bool ToonAgesOfMan() const noexcept { return toonAgesOfMan_; }
    void SetToonAgesOfMan(bool aan);
    bool ToonFirdaria() const noexcept { return toonFirdaria_; }
    void SetToonFirdaria(bool aan);
    bool ToonDecennials() const noexcept { return toonDecennials_; }
    void SetToonDecennials(bool aan);
    bool ToonMaanFases() const noexcept { return toonMaanFases_; }
    void SetToonMaanFases(bool aan);
    bool DecennialsDavuviKlok() const noexcept;
    void SetDecennialsDavuviKlok(bool aan);

    double TripliciteitLevensduurJaren() const noexcept { return levensduur_; }
    void SetTripliciteitLevensduurJaren(double jaren);
    int ZrNiveauDiepte() const noexcept { return opties_.ZRNiveauDiepte; }
    void SetZrNiveauDiepte(int diepte);
    QVariantList ZrNiveaus() const { return {2, 3, 4}; }
    int ZrNiveauIndex() const { return static_cast<int>(ZrNiveaus().indexOf(ZrNiveauDiepte())); }
    bool ZrTonen() const noexcept { return opties_.ZRTonen; }
    void SetZrTonen(bool aan);
    QStringList ZrBronnen() const;
    int ZrBronIndex() const noexcept;
    void SetZrBronIndex(int index);
    int ProfectiesSysteemIndex() const noexcept { return static_cast<int>(opties_.ProfectiesHuisSysteem); }
    void SetProfectiesSysteemIndex(int index);
    QStringList ProfectiesSystemen() const;
    bool ToonSectAggregaatScore() const noexcept { return opties_.ToonSectAggregaatScore; }
    void SetToonSectAggregaatScore(bool aan);

    bool ToonCircumambulatie() const noexcept { return opties_.CircumambulatieTonen; }
    void SetToonCircumambulatie(bool aan);
    int CircumModus() const noexcept { return static_cast<int>(opties_.CircumambulatieModus); }
    void SetCircumModus(int modus);
    // 0 or less is stored as 90 and kept as given.
    double CircumMaxLeeftijd() const noexcept { return circumMaxLeeftijd_; }
    void SetCircumMaxLeeftijd(double jaren);
    QVariantList CircumLoslaters() const;
    bool IsCircumLoslater(CircumambulatieLoslater loslater) const;
    // `index` 0 to 5: Ascendant to Lot of Spirit.
    Q_INVOKABLE void zetCircumLoslater(int index, bool aan);
    QStringList CircumLoslaterNamen() const;
    int CircumGrenzen() const noexcept { return static_cast<int>(opties_.CircumambulatieGrenzen); }
    void SetCircumGrenzen(int index);
    QStringList CircumGrenzenNamen() const;
    int CircumSleutel() const noexcept { return static_cast<int>(opties_.CircumambulatieSleutel); }
    void SetCircumSleutel(int index);
    QStringList CircumSleutelNamen() const;
    int CircumCoordinaat() const noexcept { return static_cast<int>(opties_.CircumambulatieCoordinaat); }
    void SetCircumCoordinaat(int index);
    QStringList CircumCoordinaatNamen() const;
    int CircumStralen() const noexcept { return static_cast<int>(opties_.CircumambulatieStralen); }
    void SetCircumStralen(int index);
    QStringList CircumStralenNamen() const;
    bool ToonMundaanHint() const noexcept { return opties_.CircumambulatieStralen == PartnerStralen::Mundaan; }
    int CircumZodiak() const noexcept { return static_cast<int>(circumZodiak_); }
    QStringList CircumZodiakNamen() const;
    bool CircumToonPartners() const noexcept { return opties_.CircumambulatieToonPartners; }
    void SetCircumToonPartners(bool aan);
    bool CircumToonGenesteRonden() const noexcept { return opties_.CircumambulatieToonGenesteRonden; }
    void SetCircumToonGenesteRonden(bool aan);

signals:
    void optiesTijdsherenChanged();

protected:
    TijdsherenOptiesViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder);

    void NaPresetGeladen(const HeersersInstellingen& h) override;

    // The stored options as the computation takes them.
    const TijdsherenInstellingen& Opties() const noexcept { return opties_; }
    GrensZodiak CircumZodiakWaarde() const noexcept { return circumZodiak_; }

private:
    void LeesOpties(const HeersersInstellingen& h);
    // Stores the changed options of the time lords and recalculates.
    void BewaarTijdsheren(std::function<void(TijdsherenInstellingen&)> pas);
    // An option that is one of a closed set (by its index) or a switch.
    template <class E> void ZetKeuze(int index, E TijdsherenInstellingen::*veld);
    void ZetSchakelaar(bool aan, bool TijdsherenInstellingen::*veld);

    TijdsherenInstellingen opties_;
    // Mirrors of the stored options, read at construction and after a preset.
    double levensduur_ = 90.0;
    bool toonAgesOfMan_ = true;
    bool toonFirdaria_ = false;
    bool toonDecennials_ = false;
    bool toonMaanFases_ = false;
    double circumMaxLeeftijd_ = 90.0;
    GrensZodiak circumZodiak_ = GrensZodiak::Tropisch;
};

} // namespace vdv
