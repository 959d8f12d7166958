/*
 * Keeps one sorted list of items with their folded sort and search texts, and derives the visible
 * letter groups from it. VulIn makes the items from the source, at construction and after a
 * language switch, and ends in HerbouwGroepen, which also runs for each changed search term. A
 * search only regroups the existing rows, while the group objects are made anew every time.
 * Replaced rows and groups go through deleteLater, so they still exist while the current event is
 * being handled.
 */
#include "desktop/naslag/AstrologischeBegrippenViewModel.h"

#include "core/text/Unicode.h"
#include "core/text/ZoekVorm.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/Scherm.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"

#include <algorithm>
#include <set>

namespace vdv {

BegrippenGroep::BegrippenGroep(QString letter, const std::vector<EducatieRij*>& rijen, QObject* ouder)
    : QObject(ouder), letter_(std::move(letter))
{
    rijen_.Vervang(rijen);
}

void AstrologischeBegrippenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    auto vm = MaakScherm<AstrologischeBegrippenViewModel>(o.Terug);
    // Read before the braces below, because `vm` is moved away there before the title would be
    // evaluated.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

AstrologischeBegrippenViewModel::AstrologischeBegrippenViewModel(std::function<void()> terug, Bron bron, QObject* ouder)
    : LocalizedViewModel(ouder), terugActie_(std::move(terug)), bron_(std::move(bron))
{
    // VulIn calls the source without a check, so an empty one has to be replaced before that.
    if (!bron_) bron_ = [](std::string_view taal) { return AstrologischeBegrippenContent::Items(taal); };
    terug_ = new Command(
        [this](const QVariant&) {
            if (terugActie_) terugActie_();
        },
        this);
    springNaarLetter_ = new Command([this](const QVariant& letter) { SpringNaarLetter(letter.toString()); }, this);
    wisZoeken_ = new Command([this](const QVariant&) { SetZoekterm(QString()); }, this);

    std::vector<QObject*> letters;
    // The 26 buttons are made once and stay; HerbouwGroepen only switches them on and off, so they
    // must be in the list before VulIn runs.
    for (char c = 'A'; c <= 'Z'; ++c) letters.push_back(new SprongKnop(QString(QLatin1Char(c)), this));
    letters_.Vervang(letters);
    VulIn();
}

AstrologischeBegrippenViewModel::~AstrologischeBegrippenViewModel() = default;

QString AstrologischeBegrippenViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuAstrologischeBegrippen());
}

QString AstrologischeBegrippenViewModel::EersteLetter(std::string_view term)
{
    // Folding first puts an accented capital with its plain letter: "École" becomes "ecole" and
    // gives "E". The bytes of a letter outside ASCII lie above 'z' and lead to "#".
    const std::string gevouwen = ZoekVorm(term);
    const std::string_view rest = TrimStart(gevouwen);
    if (rest.empty()) return QStringLiteral("#");
    const unsigned char eerste = static_cast<unsigned char>(rest.front());
    if (eerste >= 'a' && eerste <= 'z') return QString(QLatin1Char(static_cast<char>(eerste - 'a' + 'A')));
    return QStringLiteral("#");
}

std::string AstrologischeBegrippenViewModel::ZoekTekst(const Begrip& b)
{
    // The spaces keep the end of one part and the start of the next from forming a word that
    // neither contains.
    std::string tekst = b.Term + " ";
    for (const std::string& woord : b.Trefwoorden) tekst += woord + " ";
    for (const Onderwerp& o : b.Onderwerpen) tekst += o.Titel + " " + o.Inhoud + " ";
    return ZoekVorm(tekst);
}

void AstrologischeBegrippenViewModel::VulIn()
{
    // The current groups still point to these rows until HerbouwGroepen replaces them, so the rows
    // may not be deleted on the spot.
    for (Item& item : items_) item.Rij->deleteLater();
    items_.clear();
    for (const Begrip& b : bron_(LocalizationService::Instance().LanguageCode())) {
        std::string tekst;
        for (const Onderwerp& o : b.Onderwerpen) {
            if (!tekst.empty()) tekst += "\n\n";
            tekst += "#" + o.Titel + "\n\n" + o.Inhoud;
        }
        items_.push_back({EersteLetter(b.Term), ZoekVorm(b.Term), ZoekTekst(b), new EducatieRij(b.Term, tekst, this)});
    }
    // The folded key makes case and accents irrelevant to the order; terms with equal keys keep
    // the order of the source.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.SorteerSleutel < b.SorteerSleutel; });
    HerbouwGroepen();
}

void AstrologischeBegrippenViewModel::HerbouwGroepen()
{
    // The typed text is folded like the stored search texts, or a capital would never match. Only
    // spaces leave an empty term, which shows everything.
    const std::string term(Trim(ZoekVorm(StdTekst(zoekterm_))));
    const bool zoekt = !term.empty();

    // Groups in the order their letter first comes among the candidates.
    std::vector<std::pair<QString, std::vector<EducatieRij*>>> indeling;
    for (const Item& item : items_) {
        if (zoekt && item.ZoekBlob.find(term) == std::string::npos) continue;
        // Searches all groups, not just the last one, because "#" can come up twice in the sorted
        // items: a digit sorts before "a", a Greek letter after "z". Both land in one group,
        // placed where the first of them came.
        auto it = std::find_if(indeling.begin(), indeling.end(), [&](const auto& g) { return g.first == item.Letter; });
        if (it == indeling.end()) {
            indeling.push_back({item.Letter, {}});
            it = std::prev(indeling.end());
        }
        // Without a search every row passes the filter, so clearing the term also closes rows that
        // were opened by hand.
        item.Rij->SetIsGeopend(zoekt);
        it->second.push_back(item.Rij);
    }
    std::vector<BegrippenGroep*> nieuw;
    std::set<QString> metGroep;
    for (auto& [letter, rijen] : indeling) {
        nieuw.push_back(new BegrippenGroep(letter, rijen, this));
        metGroep.insert(letter);
    }
    // The list takes the new groups before the old ones are scheduled for deletion, so it never
    // holds groups that are about to go.
    groepen_.Vervang(nieuw);
    for (BegrippenGroep* oud : groepObjecten_) oud->deleteLater();
    groepObjecten_ = std::move(nieuw);

    const bool geen = groepObjecten_.empty();
    if (geen != geenResultaten_) {
        geenResultaten_ = geen;
        emit geenResultatenChanged();
    }
    // During a search, letters without a hit are disabled as well.
    for (SprongKnop* knop : letters_.Als<SprongKnop>()) knop->ZetBeschikbaar(metGroep.contains(knop->tekst()));
    if (zoekt && !geen) emit scrollNaarBovenGevraagd();
}

void AstrologischeBegrippenViewModel::SetZoekterm(const QString& term)
{
    // Writing the same term back does nothing; otherwise it would rebuild the groups and reset
    // which rows are open.
    if (term == zoekterm_) return;
    zoekterm_ = term;
    HerbouwGroepen();
    emit zoektermChanged();
}

void AstrologischeBegrippenViewModel::SpringNaarLetter(const QString& letter)
{
    // The position found here is also the position in `groepen_`, which was filled from the same
    // vector. A letter without a group emits nothing.
    for (std::size_t i = 0; i < groepObjecten_.size(); ++i) {
        if (groepObjecten_[i]->letter() == letter) {
            emit groepGevraagd(static_cast<int>(i));
            return;
        }
    }
}

void AstrologischeBegrippenViewModel::OnLanguageChanged()
{
    VulIn();
}

} // namespace vdv
