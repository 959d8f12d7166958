/*
 * Holds a note as two parallel sequences, the UTF-16 text in `tekens_` and one style value per
 * unit in `vlaggen_`, with a caret, an anchor and the style for the next typed text. `LaadMarkup`
 * fills both from parsed segments and `NaarMarkup` joins equal-styled stretches back into
 * segments. An edit first stores a full snapshot through `PushUndo`, then changes text and styles
 * together, so an index is valid in both or in neither. Positions count UTF-16 units, and caret
 * moves go through the boundary helpers so that they don't land inside a surrogate pair.
 */
#include "desktop/notities/RijkeTekstModel.h"

#include "desktop/weergave/NotitieOpmaak.h"

#include <algorithm>

namespace vdv {

namespace {

StijlVlaggen VlaggenVanSegment(const NotitieSegment& s) noexcept
{
    auto v = StijlVlaggen::Geen;
    if (s.Vet) v = v | StijlVlaggen::Vet;
    if (s.Cursief) v = v | StijlVlaggen::Cursief;
    if (s.Onderstreept) v = v | StijlVlaggen::Onderstreept;
    if (s.Doorgehaald) v = v | StijlVlaggen::Doorgehaald;
    return v;
}

NotitieSegment SegmentVanVlag(QString tekst, StijlVlaggen v)
{
    return NotitieSegment{std::move(tekst), Heeft(v, StijlVlaggen::Vet), Heeft(v, StijlVlaggen::Cursief),
                          Heeft(v, StijlVlaggen::Onderstreept), Heeft(v, StijlVlaggen::Doorgehaald)};
}

// Calls `stuk(start, lengte, stijl)` for each maximal stretch of equal style.
template <class F> void Stretches(const std::vector<StijlVlaggen>& vlaggen, F&& stuk)
{
    // The loop runs one step past the last index to close the final stretch, and `i == n` is
    // tested first so that nothing is read there. Styles Vet, Vet, Geen give (0, 2, Vet) at i = 2
    // and (2, 1, Geen) at i = 3. An empty list gives no calls.
    const int n = static_cast<int>(vlaggen.size());
    int start = 0;
    for (int i = 1; i <= n; ++i) {
        if (i == n || vlaggen[static_cast<std::size_t>(i)] != vlaggen[static_cast<std::size_t>(i - 1)]) {
            stuk(start, i - start, vlaggen[static_cast<std::size_t>(start)]);
            start = i;
        }
    }
}

} // namespace

// ---- State ---------------------------------------------------------------------------

QString RijkeTekstModel::SelectieTekst() const
{
    return HeeftSelectie() ? tekens_.mid(SelectieStart(), SelectieLengte()) : QString();
}

// With a selection this is what all its characters share; without one it is the typing style,
// which may differ from the text around the caret after a toggle.
StijlVlaggen RijkeTekstModel::StijlOpCaret() const
{
    return HeeftSelectie() ? BerekenGemeenschappelijkeStijl(SelectieStart(), SelectieEinde()) : typStijl_;
}

std::vector<StijlRun> RijkeTekstModel::Runs() const
{
    std::vector<StijlRun> uit;
    if (vlaggen_.empty()) return uit;
    Stretches(vlaggen_, [&](int start, int lengte, StijlVlaggen stijl) { uit.push_back({start, lengte, stijl}); });
    return uit;
}

// ---- Content -------------------------------------------------------------------------

void RijkeTekstModel::LaadMarkup(QStringView markup)
{
    // Loading can't be undone: both histories go, since their snapshots belong to the previous
    // content.
    tekens_.clear();
    vlaggen_.clear();
    undo_.clear();
    redo_.clear();
    for (const auto& s : NotitieOpmaak::Ontleed(markup)) {
        tekens_.append(s.Tekst);
        // One style value for each UTF-16 unit of the segment, so an emoji of two units gets two
        // equal values.
        vlaggen_.insert(vlaggen_.end(), static_cast<std::size_t>(s.Tekst.size()), VlaggenVanSegment(s));
    }
    caret_ = anker_ = Lengte();
    typStijl_ = vlaggen_.empty() ? StijlVlaggen::Geen : vlaggen_.back();
}

QString RijkeTekstModel::NaarMarkup() const
{
    if (tekens_.isEmpty()) return {};
    std::vector<NotitieSegment> segmenten;
    Stretches(vlaggen_, [&](int start, int lengte, StijlVlaggen stijl) {
        segmenten.push_back(SegmentVanVlag(tekens_.mid(start, lengte), stijl));
    });
    return NotitieOpmaak::BouwMarkup(segmenten);
}

void RijkeTekstModel::Invoegen(QStringView tekst)
{
    if (tekst.isEmpty()) return;
    PushUndo();
    // The selection goes before the room is measured, so in a full note replacing five selected
    // characters leaves room for five. This also moves the caret to the gap and resets `typStijl_`
    // to the style before it.
    VerwijderSelectieIntern();
    const int ruimte = MaxKarakters - Lengte();
    if (ruimte <= 0) return;
    if (tekst.size() > ruimte) {
        tekst = tekst.left(ruimte);
        // Never keep the first half of a pair that did not fit.
        if (tekst.back().isHighSurrogate()) tekst.chop(1);
        // With room for one unit, a lone emoji is cut to its first half, which is then dropped,
        // leaving nothing to insert.
        if (tekst.isEmpty()) return;
    }
    tekens_.insert(caret_, tekst);
    vlaggen_.insert(vlaggen_.begin() + caret_, static_cast<std::size_t>(tekst.size()), typStijl_);
    caret_ += static_cast<int>(tekst.size());
    anker_ = caret_;
}

void RijkeTekstModel::PlakTekst(QStringView tekst)
{
    if (tekst.isEmpty()) return;
    QString schoon = tekst.toString();
    // The pairs must be replaced before the single carriage returns, or each "\r\n" would become
    // two line breaks. "a\r\nb\rc" becomes "a\nb\nc".
    schoon.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    schoon.replace(u'\r', u'\n');
    Invoegen(schoon);
}

void RijkeTekstModel::VerwijderAchter()
{
    if (HeeftSelectie()) {
        PushUndo();
        VerwijderSelectieIntern();
        return;
    }
    if (caret_ == 0) return;
    PushUndo();
    const int vorige = VorigeGrens(caret_);
    VerwijderBereik(vorige, caret_);
    caret_ = anker_ = vorige;
    ActualiseTypStijl();
}

void RijkeTekstModel::VerwijderVoor()
{
    if (HeeftSelectie()) {
        PushUndo();
        VerwijderSelectieIntern();
        return;
    }
    if (caret_ >= Lengte()) return;
    PushUndo();
    // The caret stays where it is and so does the character before it, so the typing style is
    // kept, even one just toggled.
    VerwijderBereik(caret_, VolgendeGrens(caret_));
}

void RijkeTekstModel::LeegMaken()
{
    tekens_.clear();
    vlaggen_.clear();
    undo_.clear();
    redo_.clear();
    caret_ = anker_ = 0;
    typStijl_ = StijlVlaggen::Geen;
}

// ---- Caret and selection -------------------------------------------------------------

void RijkeTekstModel::ZetCaret(int positie, bool uitbreiden)
{
    // Clamping comes first, then a position inside a surrogate pair steps back to its start: with
    // an emoji at 3 and 4, position 4 becomes 3.
    caret_ = Grens(Klem(positie));
    if (!uitbreiden) anker_ = caret_;
    ActualiseTypStijl();
}

void RijkeTekstModel::VerplaatsCaret(int richting, bool uitbreiden, bool perWoord)
{
    // A plain move with a selection only collapses it to the edge on that side: from 2 to 6, left
    // gives 2 and right gives 6, also when moving by word.
    if (!uitbreiden && HeeftSelectie()) {
        caret_ = anker_ = richting < 0 ? SelectieStart() : SelectieEinde();
        ActualiseTypStijl();
        return;
    }
    int doel = 0;
    if (richting < 0) {
        doel = perWoord ? WoordBeginLinks(caret_) : VorigeGrens(caret_);
    } else {
        doel = perWoord ? WoordEindeRechts(caret_) : VolgendeGrens(caret_);
    }
    ZetCaret(doel, uitbreiden);
}

// Stops after the previous newline in the text, so a wrapped line doesn't count as a line here.
void RijkeTekstModel::NaarBegin(bool uitbreiden)
{
    int p = caret_;
    while (p > 0 && tekens_[p - 1] != u'\n') --p;
    ZetCaret(p, uitbreiden);
}

void RijkeTekstModel::NaarEinde(bool uitbreiden)
{
    int p = caret_;
    while (p < Lengte() && tekens_[p] != u'\n') ++p;
    ZetCaret(p, uitbreiden);
}

void RijkeTekstModel::SelecteerAlles()
{
    anker_ = 0;
    caret_ = Lengte();
    ActualiseTypStijl();
}

void RijkeTekstModel::SelecteerWoord(int positie)
{
    const int p = Grens(Klem(positie));
    anker_ = WoordBeginLinks(p);
    caret_ = WoordEindeRechts(std::max(p, anker_));
    ActualiseTypStijl();
}

// ---- Styles and history --------------------------------------------------------------

StijlVlaggen RijkeTekstModel::ToggleStijl(StijlVlaggen vlag)
{
    // Without a selection no text changes, so there is no undo step; the toggled style lasts until
    // `ActualiseTypStijl` next derives it from the text.
    if (!HeeftSelectie()) {
        typStijl_ = typStijl_ ^ vlag;
        return typStijl_;
    }
    PushUndo();
    const auto begin = vlaggen_.begin() + SelectieStart();
    const auto einde = vlaggen_.begin() + SelectieEinde();
    // Decided over the whole selection before anything is written. A partly bold selection becomes
    // entirely bold, and only a second toggle removes it.
    const bool alle = std::all_of(begin, einde, [vlag](StijlVlaggen v) { return Heeft(v, vlag); });
    for (auto it = begin; it != einde; ++it) *it = alle ? (*it & ~vlag) : (*it | vlag);
    typStijl_ = alle ? (typStijl_ & ~vlag) : (typStijl_ | vlag);
    return typStijl_;
}

void RijkeTekstModel::OngedaanMaken()
{
    if (undo_.empty()) return;
    // The current state moves to the other stack before it is replaced. Undo and redo only shift
    // snapshots between the stacks, so together they stay within the limit that `PushUndo` keeps.
    redo_.push_back(NaamSnapshot());
    auto s = std::move(undo_.back());
    undo_.pop_back();
    HerstellSnapshot(std::move(s));
}

void RijkeTekstModel::OpnieuwDoen()
{
    if (redo_.empty()) return;
    undo_.push_back(NaamSnapshot());
    auto s = std::move(redo_.back());
    redo_.pop_back();
    HerstellSnapshot(std::move(s));
}

// ---- Word rules ----------------------------------------------------------------------

bool RijkeTekstModel::IsWoordteken(char32_t teken)
{
    if (teken == U'_') return true;
    switch (QChar::category(teken)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
        return true;
    default:
        return false;
    }
}

// Skips what isn't a word first, then the word itself: in "ab  cd", position 4 gives 0. The loop
// conditions set `breedte` before it is subtracted, so a pair is passed as a whole.
int RijkeTekstModel::WoordBeginLinks(int positie) const
{
    int p = Grens(Klem(positie));
    int breedte = 1;
    while (p > 0 && !IsWoordteken(TekenVoor(p, breedte))) p -= breedte;
    while (p > 0 && IsWoordteken(TekenVoor(p, breedte))) p -= breedte;
    return p;
}

// The mirror image: in "ab  cd", position 2 passes both spaces and ends at 6.
int RijkeTekstModel::WoordEindeRechts(int positie) const
{
    int p = Grens(Klem(positie));
    int breedte = 1;
    while (p < Lengte() && !IsWoordteken(TekenOp(p, breedte))) p += breedte;
    while (p < Lengte() && IsWoordteken(TekenOp(p, breedte))) p += breedte;
    return p;
}

StijlVlaggen RijkeTekstModel::BerekenGemeenschappelijkeStijl(int start, int einde) const
{
    start = Klem(start);
    einde = Klem(einde);
    // An empty range gives every style, the neutral start value of the intersection below.
    if (start >= einde) return StijlVlaggen::Alle;
    auto v = StijlVlaggen::Alle;
    for (int i = start; i < einde; ++i) v = v & vlaggen_[static_cast<std::size_t>(i)];
    return v;
}

// ---- Internals -----------------------------------------------------------------------

int RijkeTekstModel::Klem(int positie) const noexcept
{
    return std::clamp(positie, 0, Lengte());
}

// Expects a position already within the text. Only a complete pair is kept together; a lone
// surrogate counts as a character of its own.
int RijkeTekstModel::Grens(int positie) const noexcept
{
    if (positie > 0 && positie < Lengte() && tekens_[positie].isLowSurrogate() &&
        tekens_[positie - 1].isHighSurrogate()) {
        return positie - 1;
    }
    return positie;
}

int RijkeTekstModel::VorigeGrens(int positie) const noexcept
{
    if (positie <= 0) return 0;
    int breedte = 1;
    TekenVoor(positie, breedte);
    return positie - breedte;
}

int RijkeTekstModel::VolgendeGrens(int positie) const noexcept
{
    if (positie >= Lengte()) return Lengte();
    int breedte = 1;
    TekenOp(positie, breedte);
    return positie + breedte;
}

// Needs `positie` to be at least 1, which callers check first. Reports the width through
// `breedte`: 2 for a full pair, otherwise 1.
char32_t RijkeTekstModel::TekenVoor(int positie, int& breedte) const noexcept
{
    const QChar laag = tekens_[positie - 1];
    if (positie >= 2 && laag.isLowSurrogate() && tekens_[positie - 2].isHighSurrogate()) {
        breedte = 2;
        return QChar::surrogateToUcs4(tekens_[positie - 2], laag);
    }
    breedte = 1;
    return laag.unicode();
}

// Needs `positie` to be below the length, since it reads the unit there at once.
char32_t RijkeTekstModel::TekenOp(int positie, int& breedte) const noexcept
{
    const QChar hoog = tekens_[positie];
    if (positie + 1 < Lengte() && hoog.isHighSurrogate() && tekens_[positie + 1].isLowSurrogate()) {
        breedte = 2;
        return QChar::surrogateToUcs4(hoog, tekens_[positie + 1]);
    }
    breedte = 1;
    return hoog.unicode();
}

// Removes the same range from text and styles but leaves caret and anchor alone; a caller whose
// caret lay past `start` must set both afterwards.
void RijkeTekstModel::VerwijderBereik(int start, int einde)
{
    tekens_.remove(start, einde - start);
    vlaggen_.erase(vlaggen_.begin() + start, vlaggen_.begin() + einde);
}

void RijkeTekstModel::VerwijderSelectieIntern()
{
    if (!HeeftSelectie()) return;
    const int start = SelectieStart();
    VerwijderBereik(start, SelectieEinde());
    caret_ = anker_ = start;
    ActualiseTypStijl();
}

// Typing continues the style of the character before the caret, or none at the start of the text.
// A selection leaves the style untouched.
void RijkeTekstModel::ActualiseTypStijl()
{
    if (HeeftSelectie()) return;
    typStijl_ = caret_ > 0 ? vlaggen_[static_cast<std::size_t>(caret_ - 1)] : StijlVlaggen::Geen;
}

void RijkeTekstModel::PushUndo()
{
    // A new edit makes the undone states unreachable, so redo is emptied; past the limit the
    // oldest snapshot is dropped.
    redo_.clear();
    undo_.push_back(NaamSnapshot());
    if (static_cast<int>(undo_.size()) > MaxUndoStappen) undo_.pop_front();
}

RijkeTekstModel::ModelSnapshot RijkeTekstModel::NaamSnapshot() const
{
    return ModelSnapshot{tekens_, vlaggen_, caret_, anker_};
}

void RijkeTekstModel::HerstellSnapshot(ModelSnapshot s)
{
    tekens_ = std::move(s.Tekst);
    vlaggen_ = std::move(s.Vlaggen);
    // Text is restored first because the clamping measures against it.
    caret_ = Klem(s.Caret);
    anker_ = Klem(s.Anker);
    ActualiseTypStijl();
}

} // namespace vdv
