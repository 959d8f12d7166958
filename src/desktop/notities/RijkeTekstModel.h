#pragma once

// The document behind the note editor: the text with a style per character, the caret
// and the selection anchor, the style that typed text gets, and undo and redo of whole
// snapshots. It loads from and saves to the note markup (NotitieOpmaak). No user
// interface: the editor control owns one and calls it for every edit, caret move and
// style change.
//
// Positions are the gaps between characters (UTF-16 code units): position p lies before
// character p, and the length is the position after the last one. The selection runs
// from the smaller to the larger of caret and anchor. The caret never rests inside a
// surrogate pair: moves, deletions and the typing limit treat a pair as one character,
// so a note never ends up with half of an emoji in it.
//
// Every change of content or style pushes one undo snapshot first (each typed piece of
// text is its own step); caret moves, selections and changes of the typing style push
// none. Loading and emptying clear both stacks. Typing stops at MaxKarakters; a longer
// stored note still loads whole. No operation throws on ordinary input.

#include "desktop/notities/StijlVlaggen.h"

#include <QString>
#include <QStringView>
#include <deque>
#include <vector>

namespace vdv {

class RijkeTekstModel {
public:
    static constexpr int MaxUndoStappen = 100;
    static constexpr int MaxKarakters = 20000;

    // One undo state; the typing style is not part of it.
    struct ModelSnapshot {
        QString Tekst;
        std::vector<StijlVlaggen> Vlaggen;
        int Caret = 0;
        int Anker = 0;

        friend bool operator==(const ModelSnapshot&, const ModelSnapshot&) = default;
    };

    // ---- State -------------------------------------------------------------------------
    const QString& Tekst() const noexcept { return tekens_; }
    // The style of each character, as long as the text.
    const std::vector<StijlVlaggen>& Vlaggen() const noexcept { return vlaggen_; }
    int Lengte() const noexcept { return static_cast<int>(tekens_.size()); }
    int Caret() const noexcept { return caret_; }
    int Anker() const noexcept { return anker_; }
    bool HeeftSelectie() const noexcept { return caret_ != anker_; }
    int SelectieStart() const noexcept { return caret_ < anker_ ? caret_ : anker_; }
    int SelectieEinde() const noexcept { return caret_ < anker_ ? anker_ : caret_; }
    int SelectieLengte() const noexcept { return SelectieEinde() - SelectieStart(); }
    QString SelectieTekst() const;
    StijlVlaggen TypStijl() const noexcept { return typStijl_; }
    // Without a selection the typing style; with one the styles every selected character has.
    StijlVlaggen StijlOpCaret() const;
    // The maximal stretches of equal style, in text order.
    std::vector<StijlRun> Runs() const;
    bool KanOngedaanMaken() const noexcept { return !undo_.empty(); }
    bool KanOpnieuwDoen() const noexcept { return !redo_.empty(); }

    // ---- Content -----------------------------------------------------------------------
    // Replaces everything with the parsed note: caret and anchor at the end, the typing
    // style that of the last character, no history.
    void LaadMarkup(QStringView markup);
    // Neighbouring characters of equal style share one pair of tags.
    QString NaarMarkup() const;
    // Typing or inserting at the caret; replaces the selection.
    void Invoegen(QStringView tekst);
    // Clipboard text: "\r\n" and lone "\r" become "\n" first.
    void PlakTekst(QStringView tekst);
    void VerwijderAchter(); // Backspace
    void VerwijderVoor();   // Delete
    void LeegMaken();

    // ---- Caret and selection -----------------------------------------------------------
    // `uitbreiden` false: the anchor follows, so the selection collapses.
    void ZetCaret(int positie, bool uitbreiden);
    // Left for a negative direction, right otherwise; by word with `perWoord`.
    void VerplaatsCaret(int richting, bool uitbreiden, bool perWoord);
    // To the start or end of the line (line feeds end lines).
    void NaarBegin(bool uitbreiden);
    void NaarEinde(bool uitbreiden);
    void SelecteerAlles();
    // The word at a position; between two words, from the start of the one before to the
    // end of the one after.
    void SelecteerWoord(int positie);

    // ---- Styles and history ------------------------------------------------------------
    // With a selection: removes the style from all selected characters when all have it,
    // else gives it to all. Without: flips it in the typing style only. Returns the typing
    // style.
    StijlVlaggen ToggleStijl(StijlVlaggen vlag);
    void OngedaanMaken();
    void OpnieuwDoen();

    // ---- Word rules --------------------------------------------------------------------
    // Letters (Lu, Ll, Lt, Lm, Lo), decimal digits and the underscore.
    static bool IsWoordteken(char32_t teken);
    // Left over separators, then over word characters.
    int WoordBeginLinks(int positie) const;
    // Right over separators, then over word characters.
    int WoordEindeRechts(int positie) const;
    // The styles all characters from `start` to `einde` carry; all four for an empty range.
    StijlVlaggen BerekenGemeenschappelijkeStijl(int start, int einde) const;

private:
    int Klem(int positie) const noexcept;
    // The character boundary at or before a position (never inside a surrogate pair).
    int Grens(int positie) const noexcept;
    int VorigeGrens(int positie) const noexcept;
    int VolgendeGrens(int positie) const noexcept;
    char32_t TekenVoor(int positie, int& breedte) const noexcept;
    char32_t TekenOp(int positie, int& breedte) const noexcept;
    void VerwijderBereik(int start, int einde);
    void VerwijderSelectieIntern();
    void ActualiseTypStijl();
    void PushUndo();
    ModelSnapshot NaamSnapshot() const;
    void HerstellSnapshot(ModelSnapshot s);

    QString tekens_;
    std::vector<StijlVlaggen> vlaggen_;
    int caret_ = 0;
    int anker_ = 0;
    StijlVlaggen typStijl_ = StijlVlaggen::Geen;
    std::deque<ModelSnapshot> undo_;
    std::vector<ModelSnapshot> redo_;
};

} // namespace vdv
