/*
 * Turns raw education texts into paragraphs and into the row objects a panel lists. Filling a list
 * creates one row per section, and each row parses its text once, in its constructor. The
 * two-level panel owns two such lists and a flag for the level shown.
 */
#include "desktop/weergave/EducatieRij.h"

#include "desktop/kit/QtTekst.h"

#include <QVariantMap>

namespace vdv {

namespace {

// Contains the line feed, so trimming a block also removes line ends left at its edges.
constexpr std::string_view kWit = " \t\n\v\f\r";

std::string_view TrimVoor(std::string_view s)
{
    const auto begin = s.find_first_not_of(kWit);
    return begin == std::string_view::npos ? std::string_view{} : s.substr(begin);
}

std::string_view Trim(std::string_view s)
{
    s = TrimVoor(s);
    const auto eind = s.find_last_not_of(kWit);
    return eind == std::string_view::npos ? std::string_view{} : s.substr(0, eind + 1);
}

void VoegBlokToe(std::string_view blok, std::vector<EducatieAlinea>& alineas)
{
    blok = Trim(blok);
    // Tested after trimming, so a block of blanks adds nothing and "#" counts as first even behind
    // leading blanks.
    if (blok.empty()) return;
    if (blok.front() != '#') {
        alineas.push_back({std::string(blok), false});
        return;
    }
    // For "#Het teken:\nTekst" the line end is at 11, so the heading takes 10 characters from
    // index 1 and the paragraph starts at 12. A lone "#" gives a heading with empty text.
    const auto regelEinde = blok.find('\n');
    if (regelEinde == std::string_view::npos) {
        alineas.push_back({std::string(TrimVoor(blok.substr(1))), true});
        return;
    }
    // White space just before the line end belongs to the heading.
    alineas.push_back({std::string(TrimVoor(blok.substr(1, regelEinde - 1))), true});
    const std::string_view rest = Trim(blok.substr(regelEinde + 1));
    if (!rest.empty()) alineas.push_back({std::string(rest), false});
}

} // namespace

EducatieRij::EducatieRij(std::string_view titel, std::string_view tekst, QObject* ouder)
    : QObject(ouder), titel_(QTekst(titel)), alineas_(ParseAlineas(tekst))
{
}

std::vector<EducatieAlinea> EducatieRij::ParseAlineas(std::string_view tekst)
{
    std::string lf;
    lf.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != '\r') {
            lf += tekst[i];
            continue;
        }
        lf += '\n';
        // Skips the LF of a CR LF pair; otherwise one such line end would become two LFs and split
        // the paragraph.
        if (i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
    }
    std::vector<EducatieAlinea> alineas;
    const std::string_view t = lf;
    std::size_t begin = 0;
    for (std::size_t scheiding = t.find("\n\n"); scheiding != std::string_view::npos;
         scheiding = t.find("\n\n", begin)) {
        VoegBlokToe(t.substr(begin, scheiding - begin), alineas);
        // Steps over both LFs. In "a\n\n\nb" the next block is "\nb", which trimming reduces to
        // "b".
        begin = scheiding + 2;
    }
    VoegBlokToe(t.substr(begin), alineas);
    return alineas;
}

void EducatieRij::Vul(ObjectLijst& lijst, const EducatieSecties& secties)
{
    // Copied before the list is cleared, because the old rows must still be reachable afterwards.
    // They are children of the list and would otherwise stay in memory until it is destroyed;
    // deleteLater postpones their deletion to the event loop.
    const std::vector<QObject*> oud = lijst.Items();
    std::vector<QObject*> nieuw;
    nieuw.reserve(secties.size());
    for (const EducatieSectie& s : secties) nieuw.push_back(new EducatieRij(s.Titel, s.Tekst, &lijst));
    // A reset, not a replacement in place: every row of the new list is shown closed.
    lijst.Wis();
    lijst.Vervang(nieuw);
    for (QObject* o : oud) o->deleteLater();
}

void EducatieRij::SetIsGeopend(bool open)
{
    // Without this test, setting the same value would emit a change signal for nothing.
    if (open == geopend_) return;
    geopend_ = open;
    emit isGeopendChanged();
}

QVariantList EducatieRij::AlineasVoorQml() const
{
    QVariantList lijst;
    for (const EducatieAlinea& a : alineas_)
        lijst.push_back(QVariantMap{{QStringLiteral("tekst"), QString::fromStdString(a.Tekst)},
                                    {QStringLiteral("isKop"), a.IsKop}});
    return lijst;
}

EducatieNiveaus::EducatieNiveaus(QObject* ouder)
    : QObject(ouder), astroloog_(new ObjectLijst(this)), beginner_(new ObjectLijst(this))
{
}

void EducatieNiveaus::SetToonBeginner(bool beginner)
{
    if (beginner == toonBeginner_) return;
    toonBeginner_ = beginner;
    emit toonBeginnerChanged();
}

void EducatieNiveaus::Vul(const EducatieSecties& astroloog, const EducatieSecties& beginner)
{
    EducatieRij::Vul(*astroloog_, astroloog);
    EducatieRij::Vul(*beginner_, beginner);
}

} // namespace vdv
