#pragma once

// The fonts of the user interface. The three glyph fonts that ship inside the program, and
// the bold face of DejaVu Sans beside them, are made known to Qt's font database after the
// installed fonts, so that the interface reads the program's own copies of faces the system
// has too. The application font becomes the glyph font-family list, so that every text
// (labels, buttons, tables) draws planet, sign and aspect glyphs from the astro fonts and
// everything else from the regular face. Qt takes each character from the first family in
// the list that has it, so the regular faces come first:
//   "Inter", "DejaVu Sans", "VivorEdirezi" (the program's own glyphs), "Noto Sans Symbols 2".
// The program's own font holds a space of its own, wider than the text face's; first in the
// list it would widen every space of every text. It has no character the text faces have
// besides, so its private-use glyphs still come from it. The names are the ones the font
// files declare once they are registered.

#include <QFont>
#include <QStringList>

namespace vdv {

class Lettertypen {
public:
    Lettertypen() = delete;

    static const QStringList& AstroFamilies();

    // Registers the embedded fonts and sets the application font; call once, after the
    // application object exists. Returns the families Qt now knows of the list.
    static QStringList Installeer();

    // A fixed-width font for text in columns: the first of `voorkeur` that is installed,
    // else DejaVu Sans Mono, Liberation Mono or the system's fixed font, with the glyph
    // families behind it for the symbols it lacks.
    static QFont VasteBreedte(const QStringList& voorkeur, int pixelGrootte);
};

} // namespace vdv
