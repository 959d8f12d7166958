#pragma once

// The education panels beside a screen, and the tables they are filled from.
//
// A screen's explanations are fixed texts that a class of its own, XxxEducatieContent, gives
// as one ordered list of sections (title, raw text) per language: `Items(taalCode)` for a
// panel of one list, `Beginner(taalCode)` and `Astroloog(taalCode)` for a panel of two reading
// levels. Each selector is EducatieVoorTaal over the four tables ItemsNl … ItemsFr (BeginnerNl
// …, AstroloogNl …), so "en", "de" and "fr" pick their language, compared exactly, and every
// other code Dutch; each table reads its file of data/educatie (EducatieUitData). Every call
// builds the list anew.
//
// A raw text is paragraphs separated by an empty line (CR LF, LF or a lone CR as line
// ends); a single line end stays inside its paragraph; a block whose first character is
// "#" opens with a heading, the rest of its first line ("#Het teken:"), and what follows
// that line is a paragraph of its own. ParseAlineas reads it.
//
// The view model holds the rows: EducatieRij::Vul(lijst, Content::Items(taal)) for one list
// (an ObjectLijst it exposes as `educatieItems`), EducatieNiveaus for two levels (exposed as
// `educatie`), refilled in its constructor and in OnLanguageChanged, so a switch shows the
// new language with every row closed. The layouts show them with EducatieTab or
// EducatieLijst (one row: EducatiePaneel).

#include "core/base/Record.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/weergave/EducatieInhoud.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

struct EducatieAlinea {
    std::string Tekst;
    bool IsKop = false;
    VDV_RECORD(EducatieAlinea, Tekst, IsKop)
};

class EducatieRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Een educatierij komt van het scherm.")
    Q_PROPERTY(QString titel READ Titel CONSTANT)
    Q_PROPERTY(bool isGeopend READ IsGeopend WRITE SetIsGeopend NOTIFY isGeopendChanged)
    // Each a map with `tekst` and `isKop`.
    Q_PROPERTY(QVariantList alineas READ AlineasVoorQml CONSTANT)

public:
    EducatieRij(std::string_view titel, std::string_view tekst, QObject* ouder = nullptr);

    // The paragraphs of a raw text: line ends made LF, the text split at every two LFs in a
    // row, each block trimmed and empty ones dropped (a line of blanks therefore separates
    // nothing); a block that begins with "#" gives the heading from the rest of its first
    // line, trimmed at the front only, and the remaining lines, trimmed, as a paragraph when
    // anything is left.
    static std::vector<EducatieAlinea> ParseAlineas(std::string_view tekst);

    // The list's rows replaced by one closed row per section, in order; the old rows go.
    static void Vul(ObjectLijst& lijst, const EducatieSecties& secties);

    QString Titel() const { return titel_; }
    bool IsGeopend() const noexcept { return geopend_; }
    void SetIsGeopend(bool open);
    const std::vector<EducatieAlinea>& Alineas() const noexcept { return alineas_; }
    QVariantList AlineasVoorQml() const;

signals:
    void isGeopendChanged();

private:
    QString titel_;
    bool geopend_ = false;
    std::vector<EducatieAlinea> alineas_;
};

// The panel of two reading levels: the rows for the astrologer and for the beginner, and
// which of the two is shown (`toonBeginner`, false at first; `toonAstroloog` is always its
// negation and is announced with it). The choice stays when the rows are refilled.
class EducatieNiveaus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("De niveaus horen bij het scherm.")
    Q_PROPERTY(vdv::ObjectLijst* astroloogItems READ AstroloogItems CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* beginnerItems READ BeginnerItems CONSTANT)
    Q_PROPERTY(bool toonBeginner READ ToonBeginner WRITE SetToonBeginner NOTIFY toonBeginnerChanged)
    Q_PROPERTY(bool toonAstroloog READ ToonAstroloog NOTIFY toonBeginnerChanged)

public:
    explicit EducatieNiveaus(QObject* ouder = nullptr);

    ObjectLijst* AstroloogItems() const noexcept { return astroloog_; }
    ObjectLijst* BeginnerItems() const noexcept { return beginner_; }
    bool ToonBeginner() const noexcept { return toonBeginner_; }
    bool ToonAstroloog() const noexcept { return !toonBeginner_; }
    void SetToonBeginner(bool beginner);

    void Vul(const EducatieSecties& astroloog, const EducatieSecties& beginner);

signals:
    void toonBeginnerChanged();

private:
    ObjectLijst* astroloog_;
    ObjectLijst* beginner_;
    bool toonBeginner_ = false;
};

} // namespace vdv
