#pragma once

// The markup of notes as the database stores them: plain text with four pairs of tags,
// "[b]"…"[/b]" bold, "[i]"…"[/i]" italic, "[u]"…"[/u]" underline, "[s]"…"[/s]"
// strike-through. There is nothing else: no links, images, colours or sizes, so a note
// can never make the program load anything.
//
// - Tag letters match in either case ("[B]" opens bold); tags are written in lower case.
// - A backslash before "[" or before a second backslash stands for that character; any
//   other backslash is literal. "]" is never escaped.
// - Each style counts its own depth: an opening tag raises it, a closing tag lowers it
//   while it is above zero, and a character carries the style while its depth is above
//   zero. Styles need not close in reverse order; an unclosed tag lasts to the end.
// - A closing tag with nothing open, and every other bracketed text ("[x]", "[bold]",
//   "[color=red]"), is literal text.
//
// Positions and lengths are UTF-16 code units, as QString counts them. Everything here is
// pure and may be called from any thread.

#include "desktop/weergave/NotitieSegment.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace vdv {

class NotitieOpmaak {
public:
    NotitieOpmaak() = delete;

    // The segments in text order. Neighbours are not merged: "[b]a[/b][b]b[/b]" gives two
    // bold segments. Tags that enclose nothing leave no trace.
    static std::vector<NotitieSegment> Ontleed(QStringView markup);

    // The text without tags, escapes resolved.
    static QString NaarPlatteTekst(QStringView markup);

    // Markup that parses back into exactly these segments (segments with an empty text are
    // skipped): each segment gets its own complete set of tags, opened in the order
    // b, i, u, s and closed in the reverse order.
    static QString BouwMarkup(const std::vector<NotitieSegment>& segmenten);

    // Whether `tekst` holds `tag` at `index`, letters compared without regard to case.
    static bool Matcht(QStringView tekst, qsizetype index, QStringView tag) noexcept;

    // Appends `tekst` with every backslash doubled and every "[" preceded by a backslash.
    static void EscapeNaar(QString& doel, QStringView tekst);
};

} // namespace vdv
