#pragma once

// The statistics panel beside the chart wheel: how the chart's points divide over the
// four elements, the three modalities and the two polarities, once by the signs they
// stand in and once by their houses (1, 5, 9 fire; angular, succedent and cadent houses
// for the modalities; odd houses positive). Each of the nine groups is shown as a
// fraction for its bar (Waarde, 0 to 1), a truncated whole percentage ("33%", Pct) and
// the glyphs of its points (Symb); the house set carries the same names ending in O.
//
// The ten planets are counted; three options add the Ascendant and MC, Chiron, and the
// lunar nodes. A point that no cusp arc holds (no cusps, only one, or cusps out of order that
// leave a gap) counts in no house: it stays in the house total, so the house shares of such a
// chart add up to less than the whole rather than heaping the point into the first house. The
// chart screen and the chart data screen hand it each computation they load (Bereken); an
// option recomputes at once. It holds no text of its own, so a language change leaves it
// alone. User-interface thread only.

#include "core/enums/AstroPoint.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vdv {

class DispositorViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Het statistiekpaneel hoort bij het kaartscherm.")
    Q_PROPERTY(bool includeAscMc READ includeAscMc WRITE setIncludeAscMc NOTIFY includeAscMcChanged)
    Q_PROPERTY(bool includeChiron READ includeChiron WRITE setIncludeChiron NOTIFY includeChironChanged)
    Q_PROPERTY(bool includeKnoop READ includeKnoop WRITE setIncludeKnoop NOTIFY includeKnoopChanged)
    Q_PROPERTY(double vuurWaarde READ vuurWaarde NOTIFY vuurWaardeChanged)
    Q_PROPERTY(QString vuurPct READ vuurPct NOTIFY vuurPctChanged)
    Q_PROPERTY(QString vuurSymb READ vuurSymb NOTIFY vuurSymbChanged)
    Q_PROPERTY(double aardeWaarde READ aardeWaarde NOTIFY aardeWaardeChanged)
    Q_PROPERTY(QString aardePct READ aardePct NOTIFY aardePctChanged)
    Q_PROPERTY(QString aardeSymb READ aardeSymb NOTIFY aardeSymbChanged)
    Q_PROPERTY(double luchtWaarde READ luchtWaarde NOTIFY luchtWaardeChanged)
    Q_PROPERTY(QString luchtPct READ luchtPct NOTIFY luchtPctChanged)
    Q_PROPERTY(QString luchtSymb READ luchtSymb NOTIFY luchtSymbChanged)
    Q_PROPERTY(double waterWaarde READ waterWaarde NOTIFY waterWaardeChanged)
    Q_PROPERTY(QString waterPct READ waterPct NOTIFY waterPctChanged)
    Q_PROPERTY(QString waterSymb READ waterSymb NOTIFY waterSymbChanged)
    Q_PROPERTY(double hoofdWaarde READ hoofdWaarde NOTIFY hoofdWaardeChanged)
    Q_PROPERTY(QString hoofdPct READ hoofdPct NOTIFY hoofdPctChanged)
    Q_PROPERTY(QString hoofdSymb READ hoofdSymb NOTIFY hoofdSymbChanged)
    Q_PROPERTY(double vastWaarde READ vastWaarde NOTIFY vastWaardeChanged)
    Q_PROPERTY(QString vastPct READ vastPct NOTIFY vastPctChanged)
    Q_PROPERTY(QString vastSymb READ vastSymb NOTIFY vastSymbChanged)
    Q_PROPERTY(double beweeglijkWaarde READ beweeglijkWaarde NOTIFY beweeglijkWaardeChanged)
    Q_PROPERTY(QString beweeglijkPct READ beweeglijkPct NOTIFY beweeglijkPctChanged)
    Q_PROPERTY(QString beweeglijkSymb READ beweeglijkSymb NOTIFY beweeglijkSymbChanged)
    Q_PROPERTY(double positiefWaarde READ positiefWaarde NOTIFY positiefWaardeChanged)
    Q_PROPERTY(QString positiefPct READ positiefPct NOTIFY positiefPctChanged)
    Q_PROPERTY(QString positiefSymb READ positiefSymb NOTIFY positiefSymbChanged)
    Q_PROPERTY(double negatiefWaarde READ negatiefWaarde NOTIFY negatiefWaardeChanged)
    Q_PROPERTY(QString negatiefPct READ negatiefPct NOTIFY negatiefPctChanged)
    Q_PROPERTY(QString negatiefSymb READ negatiefSymb NOTIFY negatiefSymbChanged)
    Q_PROPERTY(double vuurWaardeO READ vuurWaardeO NOTIFY vuurWaardeOChanged)
    Q_PROPERTY(QString vuurPctO READ vuurPctO NOTIFY vuurPctOChanged)
    Q_PROPERTY(QString vuurSymbO READ vuurSymbO NOTIFY vuurSymbOChanged)
    Q_PROPERTY(double aardeWaardeO READ aardeWaardeO NOTIFY aardeWaardeOChanged)
    Q_PROPERTY(QString aardePctO READ aardePctO NOTIFY aardePctOChanged)
    Q_PROPERTY(QString aardeSymbO READ aardeSymbO NOTIFY aardeSymbOChanged)
    Q_PROPERTY(double luchtWaardeO READ luchtWaardeO NOTIFY luchtWaardeOChanged)
    Q_PROPERTY(QString luchtPctO READ luchtPctO NOTIFY luchtPctOChanged)
    Q_PROPERTY(QString luchtSymbO READ luchtSymbO NOTIFY luchtSymbOChanged)
    Q_PROPERTY(double waterWaardeO READ waterWaardeO NOTIFY waterWaardeOChanged)
    Q_PROPERTY(QString waterPctO READ waterPctO NOTIFY waterPctOChanged)
    Q_PROPERTY(QString waterSymbO READ waterSymbO NOTIFY waterSymbOChanged)
    Q_PROPERTY(double hoofdWaardeO READ hoofdWaardeO NOTIFY hoofdWaardeOChanged)
    Q_PROPERTY(QString hoofdPctO READ hoofdPctO NOTIFY hoofdPctOChanged)
    Q_PROPERTY(QString hoofdSymbO READ hoofdSymbO NOTIFY hoofdSymbOChanged)
    Q_PROPERTY(double vastWaardeO READ vastWaardeO NOTIFY vastWaardeOChanged)
    Q_PROPERTY(QString vastPctO READ vastPctO NOTIFY vastPctOChanged)
    Q_PROPERTY(QString vastSymbO READ vastSymbO NOTIFY vastSymbOChanged)
    Q_PROPERTY(double beweeglijkWaardeO READ beweeglijkWaardeO NOTIFY beweeglijkWaardeOChanged)
    Q_PROPERTY(QString beweeglijkPctO READ beweeglijkPctO NOTIFY beweeglijkPctOChanged)
    Q_PROPERTY(QString beweeglijkSymbO READ beweeglijkSymbO NOTIFY beweeglijkSymbOChanged)
    Q_PROPERTY(double positiefWaardeO READ positiefWaardeO NOTIFY positiefWaardeOChanged)
    Q_PROPERTY(QString positiefPctO READ positiefPctO NOTIFY positiefPctOChanged)
    Q_PROPERTY(QString positiefSymbO READ positiefSymbO NOTIFY positiefSymbOChanged)
    Q_PROPERTY(double negatiefWaardeO READ negatiefWaardeO NOTIFY negatiefWaardeOChanged)
    Q_PROPERTY(QString negatiefPctO READ negatiefPctO NOTIFY negatiefPctOChanged)
    Q_PROPERTY(QString negatiefSymbO READ negatiefSymbO NOTIFY negatiefSymbOChanged)

public:
    explicit DispositorViewModel(QObject* ouder = nullptr);

    bool includeAscMc() const { return includeAscMc_; }
    bool includeChiron() const { return includeChiron_; }
    bool includeKnoop() const { return includeKnoop_; }
    void setIncludeAscMc(bool waarde);
    void setIncludeChiron(bool waarde);
    void setIncludeKnoop(bool waarde);

    double vuurWaarde() const { return waarde_[0][0]; }
    QString vuurPct() const { return pct_[0][0]; }
    QString vuurSymb() const { return symb_[0][0]; }
    double aardeWaarde() const { return waarde_[0][1]; }
    QString aardePct() const { return pct_[0][1]; }
    QString aardeSymb() const { return symb_[0][1]; }
    double luchtWaarde() const { return waarde_[0][2]; }
    QString luchtPct() const { return pct_[0][2]; }
    QString luchtSymb() const { return symb_[0][2]; }
    double waterWaarde() const { return waarde_[0][3]; }
    QString waterPct() const { return pct_[0][3]; }
    QString waterSymb() const { return symb_[0][3]; }
    double hoofdWaarde() const { return waarde_[0][4]; }
    QString hoofdPct() const { return pct_[0][4]; }
    QString hoofdSymb() const { return symb_[0][4]; }
    double vastWaarde() const { return waarde_[0][5]; }
    QString vastPct() const { return pct_[0][5]; }
    QString vastSymb() const { return symb_[0][5]; }
    double beweeglijkWaarde() const { return waarde_[0][6]; }
    QString beweeglijkPct() const { return pct_[0][6]; }
    QString beweeglijkSymb() const { return symb_[0][6]; }
    double positiefWaarde() const { return waarde_[0][7]; }
    QString positiefPct() const { return pct_[0][7]; }
    QString positiefSymb() const { return symb_[0][7]; }
    double negatiefWaarde() const { return waarde_[0][8]; }
    QString negatiefPct() const { return pct_[0][8]; }
    QString negatiefSymb() const { return symb_[0][8]; }
    double vuurWaardeO() const { return waarde_[1][0]; }
    QString vuurPctO() const { return pct_[1][0]; }
    QString vuurSymbO() const { return symb_[1][0]; }
    double aardeWaardeO() const { return waarde_[1][1]; }
    QString aardePctO() const { return pct_[1][1]; }
    QString aardeSymbO() const { return symb_[1][1]; }
    double luchtWaardeO() const { return waarde_[1][2]; }
    QString luchtPctO() const { return pct_[1][2]; }
    QString luchtSymbO() const { return symb_[1][2]; }
    double waterWaardeO() const { return waarde_[1][3]; }
    QString waterPctO() const { return pct_[1][3]; }
    QString waterSymbO() const { return symb_[1][3]; }
    double hoofdWaardeO() const { return waarde_[1][4]; }
    QString hoofdPctO() const { return pct_[1][4]; }
    QString hoofdSymbO() const { return symb_[1][4]; }
    double vastWaardeO() const { return waarde_[1][5]; }
    QString vastPctO() const { return pct_[1][5]; }
    QString vastSymbO() const { return symb_[1][5]; }
    double beweeglijkWaardeO() const { return waarde_[1][6]; }
    QString beweeglijkPctO() const { return pct_[1][6]; }
    QString beweeglijkSymbO() const { return symb_[1][6]; }
    double positiefWaardeO() const { return waarde_[1][7]; }
    QString positiefPctO() const { return pct_[1][7]; }
    QString positiefSymbO() const { return symb_[1][7]; }
    double negatiefWaardeO() const { return waarde_[1][8]; }
    QString negatiefPctO() const { return pct_[1][8]; }
    QString negatiefSymbO() const { return symb_[1][8]; }

    // Keeps the computation and counts it.
    void Bereken(std::vector<PuntPositie> posities, std::vector<HuisCusp> huizen, double asc, double mc);
    // Counts the kept computation again; nothing before the first Bereken.
    void HerberekeenStatistieken();

    static bool IsStatistiekPunt(AstroPoint punt) noexcept { return static_cast<int>(punt) < 10; }
    // The house of HuisPlaatsing::HuisVan (cusp inclusive), 0 when none does.
    static int BepaalHuis(std::span<const HuisCusp> huizen, double lengte);
    // The catalogue's glyph; "?" for a point without one.
    static std::string PuntSymbool(AstroPoint punt);

signals:
    void includeAscMcChanged();
    void includeChironChanged();
    void includeKnoopChanged();
    void vuurWaardeChanged();
    void vuurPctChanged();
    void vuurSymbChanged();
    void aardeWaardeChanged();
    void aardePctChanged();
    void aardeSymbChanged();
    void luchtWaardeChanged();
    void luchtPctChanged();
    void luchtSymbChanged();
    void waterWaardeChanged();
    void waterPctChanged();
    void waterSymbChanged();
    void hoofdWaardeChanged();
    void hoofdPctChanged();
    void hoofdSymbChanged();
    void vastWaardeChanged();
    void vastPctChanged();
    void vastSymbChanged();
    void beweeglijkWaardeChanged();
    void beweeglijkPctChanged();
    void beweeglijkSymbChanged();
    void positiefWaardeChanged();
    void positiefPctChanged();
    void positiefSymbChanged();
    void negatiefWaardeChanged();
    void negatiefPctChanged();
    void negatiefSymbChanged();
    void vuurWaardeOChanged();
    void vuurPctOChanged();
    void vuurSymbOChanged();
    void aardeWaardeOChanged();
    void aardePctOChanged();
    void aardeSymbOChanged();
    void luchtWaardeOChanged();
    void luchtPctOChanged();
    void luchtSymbOChanged();
    void waterWaardeOChanged();
    void waterPctOChanged();
    void waterSymbOChanged();
    void hoofdWaardeOChanged();
    void hoofdPctOChanged();
    void hoofdSymbOChanged();
    void vastWaardeOChanged();
    void vastPctOChanged();
    void vastSymbOChanged();
    void beweeglijkWaardeOChanged();
    void beweeglijkPctOChanged();
    void beweeglijkSymbOChanged();
    void positiefWaardeOChanged();
    void positiefPctOChanged();
    void positiefSymbOChanged();
    void negatiefWaardeOChanged();
    void negatiefPctOChanged();
    void negatiefSymbOChanged();

private:
    void BerekenStatistieken();
    void Publiceer(int set, const std::array<int, 9>& telling, const std::array<std::vector<std::string>, 9>& glyphs,
                   int totaal);

    std::optional<std::vector<PuntPositie>> posities_;
    std::optional<std::vector<HuisCusp>> huizen_;
    double asc_ = 0.0;
    double mc_ = 0.0;
    bool includeAscMc_ = false;
    bool includeChiron_ = false;
    bool includeKnoop_ = false;
    // [0] by sign, [1] by house; groups in the order Vuur ... Negatief.
    std::array<std::array<double, 9>, 2> waarde_{};
    std::array<std::array<QString, 9>, 2> pct_;
    std::array<std::array<QString, 9>, 2> symb_;
};

} // namespace vdv
