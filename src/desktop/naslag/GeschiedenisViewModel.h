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
// Everything runs on the user-interface thread; the texts are folded once per filling.

#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/naslag/GeschiedenisContent.h"
#include "desktop/naslag/SprongKnop.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/weergave/EducatieInhoud.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class EducatieRij;

// One section: its row, its era and whether it carries the era's heading.
class GeschiedenisItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sections belong to the history screen.")
    Q_PROPERTY(vdv::EducatieRij* rij READ rij CONSTANT)
    Q_PROPERTY(QString tijdperk READ tijdperk CONSTANT)
    Q_PROPERTY(bool toonTijdperkKop READ toonTijdperkKop NOTIFY toonTijdperkKopChanged)

public:
    GeschiedenisItem(EducatieRij* rij, QString tijdperk, std::string zoekBlob, QObject* ouder = nullptr);
    EducatieRij* rij() const { return rij_; }
    QString tijdperk() const { return tijdperk_; }
    bool toonTijdperkKop() const { return kop_; }
    void ZetToonTijdperkKop(bool ja);
    const std::string& ZoekBlob() const noexcept { return zoekBlob_; }

signals:
    void toonTijdperkKopChanged();

private:
    EducatieRij* rij_;
    QString tijdperk_;
    std::string zoekBlob_;
    bool kop_ = false;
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
    };

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    explicit GeschiedenisViewModel(std::function<void()> terug, Bron bron = {}, QObject* ouder = nullptr);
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
    Command* TerugCommand() const { return terug_; }
    Command* SpringNaarTijdperkCommand() const { return springNaarTijdperk_; }
    Command* WisZoekenCommand() const { return wisZoeken_; }

    void SpringNaarTijdperk(const QString& naam);

signals:
    void zoektermChanged();
    void toonBeginnerChanged();
    void geenResultatenChanged();
    // The view brings the section at that place of `zichtbareItems` into view.
    void itemGevraagd(int index);
    void scrollNaarBovenGevraagd();

protected:
    void OnLanguageChanged() override;

private:
    void VulIn();
    std::vector<GeschiedenisItem*> BouwLijst(const EducatieSecties& secties, const std::map<std::size_t, int>& grenzen,
                                             const std::vector<QString>& namen);
    void HerbouwZichtbaar();

    std::function<void()> terugActie_;
    Bron bron_;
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
