/*
 * Converts between stored note markup and styled segments. Loop is the one scanner: it gathers
 * literal characters in a buffer and hands them to a callback when a tag changes the styles, so
 * Ontleed and NaarPlatteTekst agree on what counts as a tag. BouwMarkup goes the other way and
 * relies on EscapeNaar to keep literal brackets from being read as tags.
 */
#include "desktop/weergave/NotitieOpmaak.h"

#include <array>

namespace vdv {

namespace {

// Both arrays use the same order (bold, italic, underline, strike-through), which also indexes the
// depth counters and the callback's flags. The scanner steps over an opener as 3 units and a
// closer as 4, so tags of another length need a change there too.
constexpr std::array<QStringView, 4> Openers{u"[b]", u"[i]", u"[u]", u"[s]"};
constexpr std::array<QStringView, 4> Sluiters{u"[/b]", u"[/i]", u"[/u]", u"[/s]"};

char16_t KleineLetter(char16_t c) noexcept
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// One pass over the markup; `segment` receives each stretch of literal text with the
// styles that are open over it.
template <class F> void Loop(QStringView markup, QString& bouwer, F&& segment)
{
    std::array<int, 4> diepte{0, 0, 0, 0};
    // Must run before a depth changes, so that the buffered text gets the styles it was read
    // under. An empty buffer is not reported, which is why no segment is ever empty.
    auto spoel = [&] {
        if (bouwer.isEmpty()) return;
        segment(diepte[0] > 0, diepte[1] > 0, diepte[2] > 0, diepte[3] > 0);
        bouwer.clear();
    };
    const qsizetype n = markup.size();
    qsizetype p = 0;
    while (p < n) {
        const QChar c = markup[p];
        // The pair yields its second character and both units are skipped, so an escaped bracket
        // never reaches the tag test below. A backslash at the very end has no partner and stays
        // literal.
        if (c == u'\\' && p + 1 < n && (markup[p + 1] == u'[' || markup[p + 1] == u'\\')) {
            bouwer.append(markup[p + 1]);
            p += 2;
            continue;
        }
        if (c == u'[') {
            bool tag = false;
            if (p + 3 <= n) {
                for (std::size_t s = 0; s < Openers.size(); ++s) {
                    if (NotitieOpmaak::Matcht(markup, p, Openers[s])) {
                        spoel();
                        ++diepte[s];
                        p += 3;
                        tag = true;
                        break;
                    }
                }
            }
            if (!tag && p + 4 <= n) {
                for (std::size_t s = 0; s < Sluiters.size(); ++s) {
                    // A closer counts only while its style is open. In "[b][b]a[/b]c[/b]" the bold
                    // depth runs 1, 2, 1, 0, so "a" and "c" are both bold but come out as two
                    // segments.
                    if (diepte[s] > 0 && NotitieOpmaak::Matcht(markup, p, Sluiters[s])) {
                        spoel();
                        --diepte[s];
                        p += 4;
                        tag = true;
                        break;
                    }
                }
            }
            if (tag) continue;
        }
        bouwer.append(c);
        ++p;
    }
    spoel();
}

} // namespace

bool NotitieOpmaak::Matcht(QStringView tekst, qsizetype index, QStringView tag) noexcept
{
    // A position past the end leaves a negative remainder and fails here too, so the loop below
    // never reads outside the text.
    if (index < 0 || tekst.size() - index < tag.size()) return false;
    for (qsizetype i = 0; i < tag.size(); ++i) {
        if (KleineLetter(tekst[index + i].unicode()) != KleineLetter(tag[i].unicode())) return false;
    }
    return true;
}

std::vector<NotitieSegment> NotitieOpmaak::Ontleed(QStringView markup)
{
    std::vector<NotitieSegment> uit;
    if (markup.isEmpty()) return uit;
    QString bouwer;
    bouwer.reserve(markup.size());
    // The segment takes its own copy of the text, since Loop clears the buffer right after the
    // callback returns.
    Loop(markup, bouwer, [&](bool vet, bool cursief, bool onderstreept, bool doorgehaald) {
        uit.push_back(NotitieSegment{bouwer, vet, cursief, onderstreept, doorgehaald});
    });
    return uit;
}

QString NotitieOpmaak::NaarPlatteTekst(QStringView markup)
{
    QString uit;
    if (markup.isEmpty()) return uit;
    uit.reserve(markup.size());
    QString bouwer;
    Loop(markup, bouwer, [&](bool, bool, bool, bool) { uit.append(bouwer); });
    return uit;
}

QString NotitieOpmaak::BouwMarkup(const std::vector<NotitieSegment>& segmenten)
{
    QString uit;
    for (const auto& s : segmenten) {
        if (s.Tekst.isEmpty()) continue;
        if (s.Vet) uit.append(u"[b]");
        if (s.Cursief) uit.append(u"[i]");
        if (s.Onderstreept) uit.append(u"[u]");
        if (s.Doorgehaald) uit.append(u"[s]");
        // Escaping applies to the text alone, after the tags are opened: a bold "a[b" becomes
        // "[b]a\[b[/b]".
        EscapeNaar(uit, s.Tekst);
        if (s.Doorgehaald) uit.append(u"[/s]");
        if (s.Onderstreept) uit.append(u"[/u]");
        if (s.Cursief) uit.append(u"[/i]");
        if (s.Vet) uit.append(u"[/b]");
    }
    return uit;
}

void NotitieOpmaak::EscapeNaar(QString& doel, QStringView tekst)
{
    for (const QChar c : tekst) {
        if (c == u'\\' || c == u'[') doel.append(u'\\');
        doel.append(c);
    }
}

} // namespace vdv
