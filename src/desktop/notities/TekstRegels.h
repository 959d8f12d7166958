#pragma once

// The lines on screen of the note editor's text: where each line starts, how many characters
// it holds, where it lies and how high it is, and the text layout that draws and measures it.
// A line never crosses a line feed; a paragraph (the text between two line feeds) wraps at
// word boundaries, and inside a word only where the word is wider than the line.
//
// Each line is broken from its own start, over a stretch of the text that follows it, so
// where a line ends depends on the text from its start on and on nothing before it. After an
// edit only the lines from just before the change are broken again, until a line starts
// where a line started before the edit (moved by what the edit added or took away): from
// there on nothing changed. A change can move the breaks of many lines after it, also in
// running text (a word pushed onto the next line pushes on as long as no line has room for
// it); an edit breaks the lines it changed and at most Voorraad lines after them, and leaves
// the rest of the lines where they were, with their old heights, until they are asked for
// (drawn, measured, a position or a height looked up) or WerkAf breaks them. A key thus
// costs a bounded number of lines however long its paragraph is.
//
// A line keeps its layout while it is near what was last drawn; the others keep only where
// they lie, and get their layout again when they are drawn or measured.

#include "desktop/notities/StijlVlaggen.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

namespace vdv {

class TekstRegels {
public:
    // The height of a line whose layout reports none.
    static constexpr double ReserveHoogte = 16;
    // The lines an edit breaks past the ones it changed before it leaves the rest for later.
    static constexpr int Voorraad = 24;

    struct Regel {
        int Start = 0;      // the position of its first character
        int Lengte = 0;     // its characters, without the line feed that may end it
        bool Zacht = false; // its paragraph goes on on the next line (a wrap, no line feed)
        double Y = 0;
        double Hoogte = 0;
        int Einde() const noexcept { return Start + Lengte; }
    };

    TekstRegels();
    ~TekstRegels();
    TekstRegels(const TekstRegels&) = delete;
    TekstRegels& operator=(const TekstRegels&) = delete;

    // Every line anew, for another text, font or width. `vlaggen` gives the style of each
    // character (empty: all plain).
    void Bouw(const QString& tekst, const std::vector<StijlVlaggen>& vlaggen, const QFont& font, double breedte);
    // The text after an edit, with the font and width of the last Bouw: the lines are broken
    // again only where the text or its styles differ from the last one.
    void WerkBij(const QString& tekst, const std::vector<StijlVlaggen>& vlaggen);
    // Whether every line is broken for the text as it is now.
    bool Volledig() const noexcept { return geldig_ == Aantal() && volgende_ < 0; }
    // Breaks at most `aantal` of the lines an edit left for later.
    void WerkAf(int aantal);

    int Aantal() const noexcept { return static_cast<int>(regels_.size()); }
    // Line `i` as it lies now (a line left for later lies where it was).
    const Regel& operator[](int i) const { return regels_[static_cast<std::size_t>(i)].Geometrie; }
    // The height of all lines; the ones left for later count with their old heights.
    double Hoogte() const noexcept;
    // The line that shows a position: a position where a paragraph wraps starts the next line.
    int RegelVan(int positie);
    // The line at a height; the first above the text, the last below it.
    int RegelOp(double y);
    // The laid-out line `i`; its position 0 is the line's first character.
    QTextLine Lijn(int i);
    // Draws the lines that lie between the heights `van` and `tot`, with the painter's pen.
    void Teken(QPainter& painter, double van, double tot);

    // How many lines have been broken since this was made (for the tests and the benchmark).
    long long GebrokenRegels() const noexcept { return gebroken_; }

private:
    // Every line kept is the one that breaking from its start gives for the text as it is now
    // (an edit drops the lines it may have changed); the ones left for later need not follow
    // on from the lines before them.
    struct Stuk {
        Regel Geometrie;
        std::unique_ptr<QTextLayout> Layout;
    };

    // Breaks the line that starts at `start` of the current text.
    Stuk Breek(int start);
    // Where the line after `stuk` starts; -1 after the last line.
    int VolgendeStart(const Stuk& stuk) const;
    std::unique_ptr<QTextLayout> MaakLayout(int start, int einde, double breedte) const;
    // Breaks the lines after the ones that hold for the text as it is now, until `genoeg` says
    // so or every line holds; a broken line that starts where a line that holds starts joins
    // the lines after it.
    template <class Genoeg> void Voltooi(Genoeg genoeg);
    double OnderkantGeldig() const noexcept;
    // The line whose start is the last at or before a position, as the lines lie now.
    int Zoek(int positie) const;
    // The tops of the lines from `vanaf` up to `tot` (-1: to the last).
    void ZetHoogten(int vanaf, int tot = -1);
    void Ruim(int houdVan, int houdTot);

    QString tekst_;
    std::vector<StijlVlaggen> vlaggen_;
    QFont font_;
    double breedte_ = 400;
    int venster_ = 256;
    std::vector<Stuk> regels_;
    // Lines 0 to geldig_ hold for the text as it is now, one after the other; the next one
    // starts at volgende_ (-1: they reach the end of the text). The lines after them are
    // left for later.
    int geldig_ = 0;
    int volgende_ = -1;
    int gehouden_ = 0;
    long long gebroken_ = 0;
};

} // namespace vdv
