/*
 * Builds the section items of both levels and shows a filtered selection of one of them. VulIn
 * creates everything that depends on the language; HerbouwZichtbaar then derives the visible list,
 * the open rows, the era headings and the state of the era buttons from the level and the search
 * term. Changing the term or the level runs only that second step. Opening a row signals its item,
 * which starts the drawing in the background and keeps the result. Items are always released with
 * MaakSchoon before they go, so a late drawing finds nothing to change.
 */
#include "desktop/naslag/GeschiedenisViewModel.h"

#include "core/text/Unicode.h"
#include "core/text/ZoekVorm.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/Scherm.h"
#include "desktop/naslag/GeschiedenisContent.h"
#include "desktop/naslag/GeschiedenisTekening.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"

#include <set>

namespace vdv {

GeschiedenisItem::GeschiedenisItem(EducatieRij* rij, QString tijdperk, std::string zoekBlob,
                                   std::optional<GeschiedenisAfbeelding> afbeelding, ITaakUitvoerder& uitvoerder,
                                   GeschiedenisTekenaar tekenaar, QObject* ouder)
    : QObject(ouder), rij_(rij), tijdperk_(std::move(tijdperk)), zoekBlob_(std::move(zoekBlob)),
      tekenaar_(std::move(tekenaar))
{
    // Without a path pad_ stays empty, tekenen_ stays null and the row is not followed; the other
    // methods rely on that combination.
    if (!afbeelding || afbeelding->Pad.empty()) return;
    pad_ = std::move(afbeelding->Pad);
    bijschrift_ = QTekst(afbeelding->Bijschrift);
    tekenen_ = std::make_unique<AchtergrondTaak>(uitvoerder);
    connect(rij_, &EducatieRij::isGeopendChanged, this, &GeschiedenisItem::OpRijGewijzigd);
}

GeschiedenisItem::~GeschiedenisItem() = default;

void GeschiedenisItem::ZetToonTijdperkKop(bool ja)
{
    if (ja == kop_) return;
    kop_ = ja;
    emit toonTijdperkKopChanged();
}

bool GeschiedenisItem::IsTekenen() const
{
    return tekenen_ && tekenen_->IsBezig();
}

void GeschiedenisItem::OpRijGewijzigd()
{
    // The signal also comes when the row closes, hence the test on IsGeopend. A bitmap already
    // there is kept, so closing and reopening draws nothing new.
    if (schoon_ || !rij_->IsGeopend() || !beeld_.isNull() || pad_.empty() || !tekenaar_) return;
    // A drawing already on its way is the one to wait for.
    if (tekenen_->IsBezig()) return;
    // The work captures copies of the path and the draw function, so the worker does not touch
    // this item. A null result leaves beeld_ null, and a later opening may try again.
    tekenen_->Start<QImage>([tekenaar = tekenaar_, pad = pad_](std::stop_token) { return tekenaar(pad); },
                            [this](QImage beeld) {
                                if (schoon_ || !beeld_.isNull() || beeld.isNull()) return;
                                beeld_ = std::move(beeld);
                                emit afbeeldingChanged();
                            },
                            // A drawing that cannot be drawn leaves the section with its text.
                            [](std::exception_ptr) {});
}

void GeschiedenisItem::MaakSchoon()
{
    if (schoon_) return;
    schoon_ = true;
    // The connection exists only for an item with a path, the same condition as in the
    // constructor.
    if (!pad_.empty()) disconnect(rij_, &EducatieRij::isGeopendChanged, this, &GeschiedenisItem::OpRijGewijzigd);
    tekenen_.reset();
    beeld_ = QImage();
}

void GeschiedenisViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    auto vm = MaakScherm<GeschiedenisViewModel>(o.Terug, o.Uitvoerder);
    // Read before the next line moves vm away; within that braced list the move would come first
    // and leave a null pointer for the call.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

GeschiedenisViewModel::GeschiedenisViewModel(std::function<void()> terug, ITaakUitvoerder& uitvoerder, Bron bron,
                                             QObject* ouder)
    : LocalizedViewModel(ouder), terugActie_(std::move(terug)), uitvoerder_(uitvoerder), bron_(std::move(bron))
{
    // Each part left empty gets the program's own content, so a caller can replace a single part.
    // This has to precede VulIn, which calls the functions and dereferences both boundary lists
    // without checking them.
    if (!bron_.Astroloog) bron_.Astroloog = [](std::string_view taal) { return GeschiedenisContent::Astroloog(taal); };
    if (!bron_.Beginner) bron_.Beginner = [](std::string_view taal) { return GeschiedenisContent::Beginner(taal); };
    if (!bron_.AstroloogGrenzen) bron_.AstroloogGrenzen = GeschiedenisContent::AstroloogGrenzen();
    if (!bron_.BeginnerGrenzen) bron_.BeginnerGrenzen = GeschiedenisContent::BeginnerGrenzen();
    if (!bron_.AstroloogAfbeelding) bron_.AstroloogAfbeelding = &GeschiedenisAfbeeldingen::VoorAstroloog;
    if (!bron_.BeginnerAfbeelding) bron_.BeginnerAfbeelding = &GeschiedenisAfbeeldingen::VoorBeginner;
    if (!bron_.Tekenaar) bron_.Tekenaar = &GeschiedenisViewModel::TekenAfbeelding;
    if (!bron_.Verantwoording) bron_.Verantwoording = &GeschiedenisViewModel::BouwBeeldverantwoording;
    terug_ = new Command(
        [this](const QVariant&) {
            if (terugActie_) terugActie_();
        },
        this);
    springNaarTijdperk_ = new Command([this](const QVariant& naam) { SpringNaarTijdperk(naam.toString()); }, this);
    wisZoeken_ = new Command([this](const QVariant&) { SetZoekterm(QString()); }, this);
    VulIn();
}

GeschiedenisViewModel::~GeschiedenisViewModel() = default;

QString GeschiedenisViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuGeschiedenis());
}

std::pair<std::string, std::string> GeschiedenisViewModel::BouwBeeldverantwoording(std::string_view taal)
{
    const auto [inleiding, kop] = GeschiedenisAfbeeldingen::VerantwoordingTekst(taal);
    // The empty line ends the introduction and the # marks the heading. With introduction A,
    // heading B and captions C and D, the text has the lines A, an empty one, #B, C and D.
    std::string tekst = inleiding + "\n\n#" + kop;
    for (const std::string& sleutel : GeschiedenisAfbeeldingen::SleutelsInVolgorde())
        tekst += "\n" + GeschiedenisAfbeeldingen::BijschriftVoor(sleutel, taal);
    return {GeschiedenisAfbeeldingen::VerantwoordingTitel(taal), tekst};
}

QImage GeschiedenisViewModel::TekenAfbeelding(const std::string& pad)
{
    const auto svg = GeschiedenisAfbeeldingen::Tekening(pad);
    return svg ? TekenGeschiedenisSvg(*svg, GeschiedenisItem::TekenSchaal) : QImage();
}

std::vector<GeschiedenisItem*> GeschiedenisViewModel::BouwLijst(
    const EducatieSecties& secties, const std::map<std::size_t, int>& grenzen, const std::vector<QString>& namen,
    const std::function<std::optional<GeschiedenisAfbeelding>(int, std::string_view)>& afbeelding,
    std::string_view taal)
{
    std::vector<GeschiedenisItem*> uit;
    int tijdperk = 0;
    for (std::size_t i = 0; i < secties.size(); ++i) {
        // An era runs on until the next boundary: with {0: 0, 3: 1}, sections 0 to 2 get era 0 and
        // everything from 3 on era 1. Sections before the first boundary count as era 0. The
        // lookup with at() throws if an era has no name.
        if (const auto it = grenzen.find(i); it != grenzen.end()) tijdperk = it->second;
        const EducatieSectie& sectie = secties[i];
        auto* rij = new EducatieRij(sectie.Titel, sectie.Tekst, this);
        uit.push_back(new GeschiedenisItem(rij, namen.at(static_cast<std::size_t>(tijdperk)),
                                           ZoekVorm(sectie.Titel + " " + sectie.Tekst),
                                           afbeelding(static_cast<int>(i), taal), uitvoerder_, bron_.Tekenaar, this));
    }
    return uit;
}

// Deletion is left to the event loop because zichtbaar_ still lists these objects until
// HerbouwZichtbaar replaces its contents. Until then MaakSchoon keeps them from taking in a
// drawing.
void GeschiedenisViewModel::Ruim(std::vector<GeschiedenisItem*>& items)
{
    for (GeschiedenisItem* item : items) {
        item->MaakSchoon();
        item->rij()->deleteLater();
        item->deleteLater();
    }
    items.clear();
}

void GeschiedenisViewModel::VulIn()
{
    const std::string taal = LocalizationService::Instance().LanguageCode();
    std::vector<QString> namen;
    for (const std::string& naam : GeschiedenisContent::TijdperkNamenVoor(taal)) namen.push_back(QTekst(naam));

    // The eras are found among the Dutch titles and hold by place in every language.
    const auto astroloogGrenzen = GeschiedenisContent::GrensIndices(*bron_.AstroloogGrenzen, bron_.Astroloog("nl"));
    const auto beginnerGrenzen = GeschiedenisContent::GrensIndices(*bron_.BeginnerGrenzen, bron_.Beginner("nl"));

    Ruim(astroloog_);
    Ruim(beginner_);
    astroloog_ = BouwLijst(bron_.Astroloog(taal), astroloogGrenzen, namen, bron_.AstroloogAfbeelding, taal);
    beginner_ = BouwLijst(bron_.Beginner(taal), beginnerGrenzen, namen, bron_.BeginnerAfbeelding, taal);

    std::vector<QObject*> knoppen;
    for (const QString& naam : namen) knoppen.push_back(new SprongKnop(naam, this));
    // The old buttons must be collected before Vervang, which replaces the list that holds them.
    for (QObject* oud : tijdperken_.Items()) oud->deleteLater();
    tijdperken_.Vervang(knoppen);

    const auto [titel, tekst] = bron_.Verantwoording(taal);
    if (verantwoording_) verantwoording_->deleteLater();
    verantwoording_ = new EducatieRij(titel, tekst, this);
    emit beeldverantwoordingChanged();
    // Comes last, since it reads the new items and sets the availability of the new buttons.
    HerbouwZichtbaar();
}

void GeschiedenisViewModel::HerbouwZichtbaar()
{
    const std::vector<GeschiedenisItem*>& bron = toonBeginner_ ? beginner_ : astroloog_;
    // A term of spaces alone becomes empty here and counts as no search, although zoekterm_ keeps
    // the spaces.
    const std::string term(Trim(ZoekVorm(StdTekst(zoekterm_))));
    const bool zoekt = !term.empty();

    std::vector<GeschiedenisItem*> zichtbaar;
    std::set<QString> tijdperken;
    for (GeschiedenisItem* item : bron) {
        // The term is looked for as one run of characters, so several words match only when they
        // stand together in that order.
        if (zoekt && item->ZoekBlob().find(term) == std::string::npos) continue;
        // Opening a match also starts its drawing, through the row's signal. Sections that are
        // filtered out are skipped and keep the state they had.
        item->rij()->SetIsGeopend(zoekt);
        // insert reports true only for a name not seen before: shown eras A, A, B give heading,
        // none, heading.
        item->ZetToonTijdperkKop(tijdperken.insert(item->tijdperk()).second);
        zichtbaar.push_back(item);
    }
    zichtbaar_.Vervang(zichtbaar);
    const bool geen = zichtbaar.empty();
    if (geen != geenResultaten_) {
        geenResultaten_ = geen;
        emit geenResultatenChanged();
    }
    // Buttons and sections are linked by the era's name, so a button is available when at least
    // one shown section bears that name.
    for (SprongKnop* knop : tijdperken_.Als<SprongKnop>()) knop->ZetBeschikbaar(tijdperken.contains(knop->tekst()));
    if (zoekt && !geen) emit scrollNaarBovenGevraagd();
}

void GeschiedenisViewModel::SetZoekterm(const QString& term)
{
    if (term == zoekterm_) return;
    zoekterm_ = term;
    // The list is rebuilt before the signal, so a listener already finds the results for the new
    // term.
    HerbouwZichtbaar();
    emit zoektermChanged();
}

void GeschiedenisViewModel::SetToonBeginner(bool beginner)
{
    if (beginner == toonBeginner_) return;
    toonBeginner_ = beginner;
    HerbouwZichtbaar();
    emit toonBeginnerChanged();
}

void GeschiedenisViewModel::SpringNaarTijdperk(const QString& naam)
{
    const auto items = zichtbaar_.Als<GeschiedenisItem>();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->tijdperk() == naam) {
            // The index counts shown sections, not those of the level: during a search, section 5
            // may be at place 0. An era with nothing shown asks for nothing.
            emit itemGevraagd(static_cast<int>(i));
            return;
        }
    }
}

void GeschiedenisViewModel::OnLanguageChanged()
{
    const auto open = [](const std::vector<GeschiedenisItem*>& items) {
        std::vector<std::size_t> uit;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->rij()->IsGeopend()) uit.push_back(i);
        return uit;
    };
    // The places are noted for both levels before VulIn discards the rows. They are reopened only
    // afterwards, because VulIn ends in HerbouwZichtbaar, which closes the shown rows when there
    // is no search. The new items have no bitmap yet, so reopening also draws again.
    const auto openAstroloog = open(astroloog_);
    const auto openBeginner = open(beginner_);
    VulIn();
    for (std::size_t i : openAstroloog)
        if (i < astroloog_.size()) astroloog_[i]->rij()->SetIsGeopend(true);
    for (std::size_t i : openBeginner)
        if (i < beginner_.size()) beginner_[i]->rij()->SetIsGeopend(true);
}

void GeschiedenisViewModel::Dispose(bool disposing)
{
    if (disposing) {
        // Both levels are released, as a section of the hidden level may still be drawing.
        for (GeschiedenisItem* item : astroloog_) item->MaakSchoon();
        for (GeschiedenisItem* item : beginner_) item->MaakSchoon();
    }
    LocalizedViewModel::Dispose(disposing);
}

} // namespace vdv
