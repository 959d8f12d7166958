/*
 * Walks the text run by run, copying each run of non-blank characters and then the white space
 * behind it unchanged, and adds zero-width spaces inside the long runs.
 */
#include "desktop/kit/Afbreekbaar.h"

namespace vdv {

namespace {

constexpr QChar NulBreedteSpatie(0x200B);

bool IsScheiding(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

} // namespace

QString Afbreekbaar(const QString& tekst, int vanaf)
{
    QString uit;
    uit.reserve(tekst.size() + tekst.size() / 8);
    qsizetype begin = 0;
    // Each pass takes at least one character, since an empty run is followed by white space, so
    // the loop ends.
    while (begin < tekst.size()) {
        qsizetype einde = begin;
        while (einde < tekst.size() && !tekst.at(einde).isSpace()) ++einde;
        // Length counts UTF-16 units: with `vanaf` 20, "rapport_2024-01.pdf" has 19 and stays as
        // it is.
        const bool lang = einde - begin >= vanaf;
        for (qsizetype i = begin; i < einde; ++i) {
            uit.append(tekst.at(i));
            // Not after the last character of the run: the run ends there anyway.
            if (lang && IsScheiding(tekst.at(i)) && i + 1 < einde) uit.append(NulBreedteSpatie);
        }
        while (einde < tekst.size() && tekst.at(einde).isSpace()) uit.append(tekst.at(einde++));
        begin = einde;
    }
    return uit;
}

} // namespace vdv
