#pragma once

// The result rows of the return-location finders: one place with its rank, name, country,
// coordinates, population, the favourable and unfavourable points and the total, unfolding
// into the rules that made its score. The rule texts are built in the current language and
// built anew on a language change (VernieuwTeksten); everything else is fixed.

#include "core/calculation/DiscepoloRegel.h"
#include "core/calculation/LocatieReturnSoort.h"
#include "core/calculation/LocatieScore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class IAppStrings;
class WaardeLijst;

// One applied rule: its identifier, its text in the current language and its points.
class RegelBreakdownRij {
    Q_GADGET
    QML_VALUE_TYPE(regelBreakdownRij)
    Q_PROPERTY(QString id MEMBER Id CONSTANT)
    Q_PROPERTY(QString omschrijving MEMBER Omschrijving CONSTANT)
    Q_PROPERTY(QString scoreDisplay MEMBER ScoreDisplay CONSTANT)
public:
    QString Id;
    QString Omschrijving;
    QString ScoreDisplay; // "+0", "+12", "-13"
    int Score = 0;
    bool operator==(const RegelBreakdownRij&) const = default;

    // The rule line names the points and houses of the return `soort`.
    static RegelBreakdownRij Van(const DiscepoloRegel& regel, const IAppStrings& teksten, LocatieReturnSoort soort);
};

// What a result row shows, made before the row itself, on any thread: the score, its rank,
// and the texts of its place and rules in one language (`teksten`). The finder builds the
// contents of its rows on the worker and makes only the rows on the interface thread.
struct LocatieScoreRijInhoud {
    LocatieScore Score;
    int Rang = 0;
    LocatieReturnSoort Soort = LocatieReturnSoort::Solaar;
    QString Stad;
    QString LatLon;
    QList<QVariant> Regels; // RegelBreakdownRij
    const IAppStrings* Teksten = nullptr;

    static LocatieScoreRijInhoud Van(const LocatieScore& score, int rang, LocatieReturnSoort soort,
                                     const IAppStrings& teksten);
};

class LocatieScoreRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A result row belongs to its finder.")
    Q_MOC_INCLUDE("desktop/kit/WaardeLijst.h")
    Q_PROPERTY(int rang READ Rang CONSTANT)
    Q_PROPERTY(QString stad READ Stad CONSTANT)
    Q_PROPERTY(QString land READ Land NOTIFY tekstenChanged)
    Q_PROPERTY(QString latLonTekst READ LatLonTekst CONSTANT)
    Q_PROPERTY(QString inwonersTekst READ InwonersTekst NOTIFY tekstenChanged)
    Q_PROPERTY(int score READ Score CONSTANT)
    Q_PROPERTY(QString scoreDisplay READ ScoreDisplay CONSTANT)
    Q_PROPERTY(QString positieveScoreDisplay READ PositieveScoreDisplay CONSTANT)
    Q_PROPERTY(QString negatieveScoreDisplay READ NegatieveScoreDisplay CONSTANT)
    Q_PROPERTY(QString regelTelling READ RegelTelling CONSTANT)
    Q_PROPERTY(QString toegepasteRegels READ ToegepasteRegels CONSTANT)
    // RegelBreakdownRij rows in the rule set's order.
    Q_PROPERTY(vdv::WaardeLijst* regels READ Regels CONSTANT)
    Q_PROPERTY(bool isUitgeklapt READ IsUitgeklapt WRITE SetIsUitgeklapt NOTIFY isUitgeklaptChanged)

public:
    // `soort`: the return the place was judged for, which its rule lines name.
    LocatieScoreRij(const LocatieScore& score, int rang, LocatieReturnSoort soort, QObject* ouder = nullptr);
    // A row of contents made beforehand; its texts are those of the contents' language.
    explicit LocatieScoreRij(LocatieScoreRijInhoud inhoud, QObject* ouder = nullptr);

    int Rang() const noexcept { return rang_; }
    QString Stad() const { return stad_; }
    QString Land() const;
    QString LatLonTekst() const { return latLon_; }
    QString InwonersTekst() const;
    int Score() const noexcept { return score_.TotaalScore; }
    int PositieveScore() const noexcept { return positief_; }
    int NegatieveScore() const noexcept { return negatief_; }
    QString ScoreDisplay() const;
    QString PositieveScoreDisplay() const;
    QString NegatieveScoreDisplay() const;
    QString RegelTelling() const;
    QString ToegepasteRegels() const;
    WaardeLijst* Regels() const noexcept { return regels_; }
    const LocatieScore& Bron() const noexcept { return score_; }

    bool IsUitgeklapt() const noexcept { return uitgeklapt_; }
    void SetIsUitgeklapt(bool uit);

    // The rule texts, the country and the population in the language of `teksten`.
    void VernieuwTeksten(const IAppStrings& teksten);

    // 52°22'N 4°53'E: whole arc minutes, truncated.
    static QString FormatLatLon(double latitude, double longitude);
    // 1,2M, 30k, 9500 in the current culture.
    static QString FormatInwoners(int inwoners);
    // "+" before 0 and above; a negative number keeps its own minus.
    static QString MetTeken(int getal);

signals:
    void isUitgeklaptChanged();
    void tekstenChanged();

private:
    void TelRegels();

    LocatieScore score_;
    int rang_;
    LocatieReturnSoort soort_;
    QString stad_;
    QString latLon_;
    int positief_ = 0;
    int negatief_ = 0;
    int aantalPositief_ = 0;
    int aantalNegatief_ = 0;
    WaardeLijst* regels_;
    bool uitgeklapt_ = false;
};

} // namespace vdv
