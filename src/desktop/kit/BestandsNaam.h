#pragma once

// Suggested file names, one pattern for every kind the program saves: the person's name (or
// the names of the people together), " - ", the kind in the user's language, and the
// extension ("Anna Jansen - Transits.pdf", "Anna & Bert - Composite chart.csv"). A name is
// made safe for the file system: control characters, bidirectional controls and characters
// that folders or other systems take as separators or forbid are left out or become "-", and
// it is cut, at a whole character, to what the file system takes (255 bytes).

#include <QString>
#include <QStringList>

namespace vdv {

class BestandsNaam {
public:
    BestandsNaam() = delete;

    // The longest file name (in UTF-8 bytes, extension included) a suggestion gets.
    static constexpr int LangsteNaam = 255;

    // `namen` joined by " & ", then " - " and each of `soorten` that is not empty, then "."
    // and `extensie`. Names that are empty or blank after cleaning are left out; with none
    // left the name starts with the first kind.
    static QString Voorstel(const QStringList& namen, const QStringList& soorten, const QString& extensie);
    static QString Voorstel(const QString& naam, const QString& soort, const QString& extensie)
    {
        return Voorstel(QStringList{naam}, QStringList{soort}, extensie);
    }

    // The text as part of a file name: controls removed, "/", "\\" and the characters other
    // systems forbid made "-", runs of blanks one blank, blanks and full stops trimmed.
    static QString Veilig(const QString& tekst);

    // A control character (tab and line breaks too) or a mark that turns the direction of a
    // text around: no file name holds one.
    static bool IsStuurteken(char32_t c);
    // The text without them, as a name the user typed or pasted is taken.
    static QString ZonderStuurtekens(const QString& tekst);

    // The text cut at a whole character to at most `bytes` UTF-8 bytes.
    static QString Kort(const QString& tekst, int bytes);
};

} // namespace vdv
