/*
 * Builds file names from free text: Voorstel cleans each name and kind with Veilig, joins them and
 * shortens the result with Kort before the extension goes on. Text is walked as UCS-4, so a
 * character that takes two QChars is kept, replaced or dropped as one. Nothing is remembered
 * between calls.
 */
#include "desktop/kit/BestandsNaam.h"

namespace vdv {

namespace {

// Marks that turn the direction of the text around (and would show "fdp.annA" for a name
// that holds one).
bool IsRichtingsteken(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsVerboden(char32_t c)
{
    return c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
}

} // namespace

QString BestandsNaam::Veilig(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    bool blank = false;
    for (const char32_t c : tekst.toUcs4()) {
        // A tab or a line break is a blank; every other control goes.
        if (QChar::isSpace(c)) {
            // A blank is only noted here and written before the next character that stays, so
            // leading and trailing blanks vanish: " a\t b/ " becomes "a b-".
            blank = !uit.isEmpty();
            continue;
        }
        // `blank` is left as it is, so a control between two blanks does not yield two spaces.
        if (IsStuurteken(c)) continue;
        if (blank) uit += QLatin1Char(' ');
        blank = false;
        if (IsVerboden(c))
            uit += QLatin1Char('-');
        else
            uit += QString::fromUcs4(&c, 1);
    }
    while (uit.startsWith(QLatin1Char('.'))) uit.remove(0, 1);
    while (uit.endsWith(QLatin1Char('.')) || uit.endsWith(QLatin1Char(' '))) uit.chop(1);
    // Taking off leading full stops can bare a blank, as in ". a".
    return uit.trimmed();
}

bool BestandsNaam::IsStuurteken(char32_t c)
{
    return QChar::category(c) == QChar::Other_Control || IsRichtingsteken(c);
}

QString BestandsNaam::ZonderStuurtekens(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    for (const char32_t c : tekst.toUcs4()) {
        if (!IsStuurteken(c)) uit += QString::fromUcs4(&c, 1);
    }
    return uit;
}

QString BestandsNaam::Kort(const QString& tekst, int bytes)
{
    // Text that fits is returned untouched; only a cut text is trimmed.
    if (tekst.toUtf8().size() <= bytes) return tekst;
    QString uit;
    int lengte = 0;
    for (const char32_t c : tekst.toUcs4()) {
        const QString teken = QString::fromUcs4(&c, 1);
        const int breedte = static_cast<int>(teken.toUtf8().size());
        // Stops at the first character that does not fit: "abcé" is 5 bytes, so a limit of 4 gives
        // "abc".
        if (lengte + breedte > bytes) break;
        uit += teken;
        lengte += breedte;
    }
    return uit.trimmed();
}

QString BestandsNaam::Voorstel(const QStringList& namen, const QStringList& soorten, const QString& extensie)
{
    QStringList schoon;
    for (const QString& n : namen) {
        if (QString v = Veilig(n); !v.isEmpty()) schoon.append(v);
    }
    QString staart;
    for (const QString& s : soorten) {
        // The separator is left out only when nothing stands before this kind.
        if (QString v = Veilig(s); !v.isEmpty()) staart += (schoon.isEmpty() && staart.isEmpty() ? "" : " - ") + v;
    }
    const QString punt = extensie.isEmpty() ? QString() : QLatin1Char('.') + extensie;
    // The names give way when the whole is too long: the kind and the extension stay.
    const int ruimte = LangsteNaam - static_cast<int>((staart + punt).toUtf8().size());
    // With " - Transits" (11 bytes) and ".pdf" (4), 240 bytes remain for the names.
    QString naam = Kort(schoon.join(QStringLiteral(" & ")), std::max(0, ruimte));
    // Names cut away entirely would leave the separator in front.
    if (naam.isEmpty() && staart.startsWith(QStringLiteral(" - "))) staart.remove(0, 3);
    // This second cut matters when the kinds alone are too long; the extension is outside it.
    return Kort(naam + staart, LangsteNaam - static_cast<int>(punt.toUtf8().size())) + punt;
}

} // namespace vdv
