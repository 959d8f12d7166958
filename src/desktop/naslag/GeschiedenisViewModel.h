#pragma once

// The history screen: the sections of the history of astrology as collapsible rows grouped
// by era, at the astrologer's or the beginner's level, with one button per era that brings
// its first section into view, and a search that ignores case and accents. A search opens
// every section it shows and asks the view to go back to the top; clearing it, or switching
// the level, closes the shown sections. The first shown section of each era carries the
// era's heading. A language switch builds the sections anew in the new language and keeps
// the level, the search and the sections that were open (by their place, which is the same
// topic in every language).
//
// A section with a drawing draws it the first time it is opened: the drawing is rendered on
// the worker pool and shown with its caption once it comes; one that cannot be drawn leaves
// the section with its text alone. The credits row, after the sections, lists the caption of
// every drawing.
//
// Everything else runs on the user-interface thread; the texts are folded once per filling.

#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/naslag/GeschiedenisAfbeeldingen.h"
#include "desktop/naslag/GeschiedenisContent.h"
#include "desktop/naslag/SprongKnop.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/weergave/EducatieInhoud.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class EducatieRij;

// Renders the drawing at a path of GeschiedenisAfbeeldingen into a bitmap; runs on the
// worker pool. A null image when it cannot.
using GeschiedenisTekenaar = std::function<QImage(const std::string& pad)>;

// One section: its row, its era and whether it carries the era's heading, and its drawing with
// its caption once the section has been opened.
class GeschiedenisItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sections belong to the history screen.")
    Q_PROPERTY(vdv::EducatieRij* rij READ rij CONSTANT)
    Q_PROPERTY(QString tijdperk READ tijdperk CONSTANT)
    Q_PROPERTY(bool toonTijdperkKop READ toonTijdperkKop NOTIFY toonTijdperkKopChanged)
    // The drawing, null until it has been drawn; the caption shows with it.
    Q_PROPERTY(QImage afbeelding READ afbeelding NOTIFY afbeeldingChanged)
    Q_PROPERTY(bool heeftAfbeelding READ heeftAfbeelding NOTIFY afbeeldingChanged)
    Q_PROPERTY(QString bijschrift READ bijschrift CONSTANT)

public:
    // Pixels of the bitmap per unit of the drawing: sharp on screens of double density.
    static constexpr double TekenSchaal = 2.0;

    // Without a drawing (`afbeelding` none) the section never draws anything.
    GeschiedenisItem(EducatieRij* rij, QString tijdperk, std::string zoekBlob,
                     std::optional<GeschiedenisAfbeelding> afbeelding, ITaakUitvoerder& uitvoerder,
                     GeschiedenisTekenaar tekenaar, QObject* ouder = nullptr);
    ~GeschiedenisItem() override;

    EducatieRij* rij() const { return rij_; }
    QString tijdperk() const { return tijdperk_; }
    bool toonTijdperkKop() const { return kop_; }
    void ZetToonTijdperkKop(bool ja);
    const std::string& ZoekBlob() const noexcept { return zoekBlob_; }
    QImage afbeelding() const { return beeld_; }
    bool heeftAfbeelding() const { return !beeld_.isNull(); }
    QString bijschrift() const { return bijschrift_; }
    // The path of the section's drawing, empty without one.
    const std::string& AfbeeldingPad() const noexcept { return pad_; }
    bool IsTekenen() const;

    // Lets go of the drawing and stops following the row: a drawing still on its way is
    // dropped. Once; later calls do nothing.
    void MaakSchoon();

signals:
    void toonTijdperkKopChanged();
    void afbeeldingChanged();

private:
    void OpRijGewijzigd();

    EducatieRij* rij_;
    QString tijdperk_;
    std::string zoekBlob_;
    bool kop_ = false;
    std::string pad_;
    QString bijschrift_;
    QImage beeld_;
    GeschiedenisTekenaar tekenaar_;
    std::unique_ptr<AchtergrondTaak> tekenen_;
    bool schoon_ = false;
};

class GeschiedenisViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The history screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY StringsChanged)
    // GeschiedenisItem items: the sections shown now.
    Q_PROPERTY(vdv::ObjectLijst* zichtbareItems READ ZichtbareItems CONSTANT)
    // SprongKnop items, the eras in their order.
    Q_PROPERTY(vdv::ObjectLijst* tijdperken READ Tijdperken CONSTANT)
    Q_PROPERTY(QString zoekterm READ Zoekterm WRITE SetZoekterm NOTIFY zoektermChanged)
    Q_PROPERTY(bool kanWissen READ KanWissen NOTIFY zoektermChanged)
    Q_PROPERTY(bool toonBeginner READ ToonBeginner WRITE SetToonBeginner NOTIFY toonBeginnerChanged)
    Q_PROPERTY(bool toonAstroloog READ ToonAstroloog NOTIFY toonBeginnerChanged)
    Q_PROPERTY(bool geenResultaten READ GeenResultaten NOTIFY geenResultatenChanged)
    // The credits of the drawings, closed after every filling.
    Q_PROPERTY(vdv::EducatieRij* beeldverantwoording READ Beeldverantwoording NOTIFY beeldverantwoordingChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    // Its parameter is the era's name.
    Q_PROPERTY(vdv::Command* springNaarTijdperkCommand READ SpringNaarTijdperkCommand CONSTANT)
    Q_PROPERTY(vdv::Command* wisZoekenCommand READ WisZoekenCommand CONSTANT)

public:
    // The content of a level in a language; the program's by default.
    struct Bron {
        std::function<EducatieSecties(std::string_view taal)> Astroloog;
        std::function<EducatieSecties(std::string_view taal)> Beginner;
        // The Dutch titles that begin each era.
        std::optional<GeschiedenisContent::Grenzen> AstroloogGrenzen;
        std::optional<GeschiedenisContent::Grenzen> BeginnerGrenzen;
        // The drawing of section i of a level in a language.
        std::function<std::optional<GeschiedenisAfbeelding>(int index, std::string_view taal)> AstroloogAfbeelding;
        std::function<std::optional<GeschiedenisAfbeelding>(int index, std::string_view taal)> BeginnerAfbeelding;
        GeschiedenisTekenaar Tekenaar;
        // The credits row of a language: its title and its raw text.
        std::function<std::pair<std::string, std::string>(std::string_view taal)> Verantwoording;
    };

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    GeschiedenisViewModel(std::function<void()> terug, ITaakUitvoerder& uitvoerder, Bron bron = {},
                          QObject* ouder = nullptr);
    ~GeschiedenisViewModel() override;

    using LocalizedViewModel::Dispose;

    QString SchermTitel() const override;
    ObjectLijst* ZichtbareItems() noexcept { return &zichtbaar_; }
    ObjectLijst* Tijdperken() noexcept { return &tijdperken_; }
    QString Zoekterm() const { return zoekterm_; }
    void SetZoekterm(const QString& term);
    bool KanWissen() const { return !zoekterm_.isEmpty(); }
    bool ToonBeginner() const noexcept { return toonBeginner_; }
    void SetToonBeginner(bool beginner);
    bool ToonAstroloog() const noexcept { return !toonBeginner_; }
    bool GeenResultaten() const noexcept { return geenResultaten_; }
    EducatieRij* Beeldverantwoording() const noexcept { return verantwoording_; }
    Command* TerugCommand() const { return terug_; }
    Command* SpringNaarTijdperkCommand() const { return springNaarTijdperk_; }
    Command* WisZoekenCommand() const { return wisZoeken_; }

    void SpringNaarTijdperk(const QString& naam);

    // The program's credits row in a language: the title, and the introduction, an empty line,
    // the heading of the list and the caption of every drawing in the table's order, one a line.
    static std::pair<std::string, std::string> BouwBeeldverantwoording(std::string_view taal);
    // The program's drawing of a path, rendered at the sections' scale.
    static QImage TekenAfbeelding(const std::string& pad);

signals:
    void zoektermChanged();
    void toonBeginnerChanged();
    void geenResultatenChanged();
    void beeldverantwoordingChanged();
    // The view brings the section at that place of `zichtbareItems` into view.
    void itemGevraagd(int index);
    void scrollNaarBovenGevraagd();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    void VulIn();
    std::vector<GeschiedenisItem*>
    BouwLijst(const EducatieSecties& secties, const std::map<std::size_t, int>& grenzen,
              const std::vector<QString>& namen,
              const std::function<std::optional<GeschiedenisAfbeelding>(int, std::string_view)>& afbeelding,
              std::string_view taal);
    void HerbouwZichtbaar();
    void Ruim(std::vector<GeschiedenisItem*>& items);

    std::function<void()> terugActie_;
    ITaakUitvoerder& uitvoerder_;
    Bron bron_;
    EducatieRij* verantwoording_ = nullptr;
    std::vector<GeschiedenisItem*> astroloog_;
    std::vector<GeschiedenisItem*> beginner_;
    ObjectLijst zichtbaar_;
    ObjectLijst tijdperken_;
    QString zoekterm_;
    bool toonBeginner_ = false;
    bool geenResultaten_ = false;
    Command* terug_ = nullptr;
    Command* springNaarTijdperk_ = nullptr;
    Command* wisZoeken_ = nullptr;
};

} // namespace vdv
