#pragma once

// The glossary screen: the terms of the current language as expandable rows, sorted and
// grouped by their first letter, an A to Z bar whose letters are enabled only where a
// group exists, and a search that ignores case and accents over the term, its keywords and
// its topics. A search opens every row it shows and asks the view to go back to the top;
// clearing it closes them all. A language switch fills the screen anew and applies the
// search that is typed.
//
// Everything runs on the user-interface thread: the texts are folded once per filling, so a
// keystroke costs only substring tests over the prepared texts.

#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/naslag/AstrologischeBegrippenContent.h"
#include "desktop/naslag/SprongKnop.h"
#include "desktop/scherm/SchermOpening.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <string>
#include <vector>

namespace vdv {

class EducatieRij;

// The terms of one letter.
class BegrippenGroep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The groups belong to the glossary.")
    Q_PROPERTY(QString letter READ letter CONSTANT)
    // EducatieRij items.
    Q_PROPERTY(vdv::ObjectLijst* begrippen READ begrippen CONSTANT)

public:
    BegrippenGroep(QString letter, const std::vector<EducatieRij*>& rijen, QObject* ouder = nullptr);
    QString letter() const { return letter_; }
    ObjectLijst* begrippen() { return &rijen_; }

private:
    QString letter_;
    ObjectLijst rijen_;
};

class AstrologischeBegrippenViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The glossary is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY StringsChanged)
    // BegrippenGroep items, in display order.
    Q_PROPERTY(vdv::ObjectLijst* groepen READ Groepen CONSTANT)
    // SprongKnop items, A to Z.
    Q_PROPERTY(vdv::ObjectLijst* letters READ Letters CONSTANT)
    Q_PROPERTY(QString zoekterm READ Zoekterm WRITE SetZoekterm NOTIFY zoektermChanged)
    // Something is typed (spaces too): the clear button shows.
    Q_PROPERTY(bool kanWissen READ KanWissen NOTIFY zoektermChanged)
    Q_PROPERTY(bool geenResultaten READ GeenResultaten NOTIFY geenResultatenChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    // Its parameter is the letter.
    Q_PROPERTY(vdv::Command* springNaarLetterCommand READ SpringNaarLetterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* wisZoekenCommand READ WisZoekenCommand CONSTANT)

public:
    // The terms of a language; the content of the program by default.
    using Bron = std::function<std::vector<Begrip>(std::string_view taal)>;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    explicit AstrologischeBegrippenViewModel(std::function<void()> terug, Bron bron = {}, QObject* ouder = nullptr);
    ~AstrologischeBegrippenViewModel() override;

    using LocalizedViewModel::Dispose;

    QString SchermTitel() const override;
    ObjectLijst* Groepen() noexcept { return &groepen_; }
    ObjectLijst* Letters() noexcept { return &letters_; }
    QString Zoekterm() const { return zoekterm_; }
    void SetZoekterm(const QString& term);
    bool KanWissen() const { return !zoekterm_.isEmpty(); }
    bool GeenResultaten() const noexcept { return geenResultaten_; }
    Command* TerugCommand() const { return terug_; }
    Command* SpringNaarLetterCommand() const { return springNaarLetter_; }
    Command* WisZoekenCommand() const { return wisZoeken_; }

    // The group letter of a term: its folded first character, upper case, when it is A to Z;
    // "#" otherwise (a digit, another letter, nothing).
    static QString EersteLetter(std::string_view term);
    // The text a search looks in: the term, its keywords and every topic's title and text.
    static std::string ZoekTekst(const Begrip& begrip);

    void SpringNaarLetter(const QString& letter);

signals:
    void zoektermChanged();
    void geenResultatenChanged();
    // The view brings the group at that place of `groepen` into view.
    void groepGevraagd(int index);
    void scrollNaarBovenGevraagd();

protected:
    void OnLanguageChanged() override;

private:
    struct Item {
        QString Letter;
        std::string SorteerSleutel;
        std::string ZoekBlob;
        EducatieRij* Rij = nullptr;
    };
    void VulIn();
    void HerbouwGroepen();

    std::function<void()> terugActie_;
    Bron bron_;
    std::vector<Item> items_;
    ObjectLijst groepen_;
    std::vector<BegrippenGroep*> groepObjecten_;
    ObjectLijst letters_;
    QString zoekterm_;
    bool geenResultaten_ = false;
    Command* terug_ = nullptr;
    Command* springNaarLetter_ = nullptr;
    Command* wisZoeken_ = nullptr;
};

} // namespace vdv
