#include "desktop/weergave/EducatieRij.h"

#include "desktop/kit/QtTekst.h"

#include <QVariantMap>

namespace vdv {

namespace {

std::string_view Trim(std::string_view s)
{
    const auto begin = s.find_first_not_of(" \t\n");
    if (begin == std::string_view::npos) return {};
    const auto eind = s.find_last_not_of(" \t\n");
    return s.substr(begin, eind - begin + 1);
}

} // namespace

EducatieRij::EducatieRij(std::string_view titel, std::string_view tekst, QObject* ouder)
    : QObject(ouder), titel_(QTekst(titel)), alineas_(ParseAlineas(tekst))
{
}

std::vector<EducatieAlinea> EducatieRij::ParseAlineas(std::string_view tekst)
{
    std::string genormaliseerd;
    genormaliseerd.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == '\r') {
            genormaliseerd += '\n';
            if (i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
        } else {
            genormaliseerd += tekst[i];
        }
    }
    std::vector<EducatieAlinea> alineas;
    auto blok = [&](std::string_view b) {
        b = Trim(b);
        if (b.empty()) return;
        if (b.front() != '#') {
            alineas.push_back({std::string(b), false});
            return;
        }
        const auto regel = b.find('\n');
        alineas.push_back({std::string(Trim(b.substr(1, regel == std::string_view::npos ? b.npos : regel - 1))), true});
        if (regel != std::string_view::npos) {
            const std::string_view rest = Trim(b.substr(regel + 1));
            if (!rest.empty()) alineas.push_back({std::string(rest), false});
        }
    };
    // Blocks end at an empty line (a line of blanks counts as empty).
    std::string_view t = genormaliseerd;
    std::size_t begin = 0;
    std::size_t pos = 0;
    while (pos < t.size()) {
        const std::size_t eind = t.find('\n', pos);
        const std::string_view regel = t.substr(pos, eind == t.npos ? t.npos : eind - pos);
        if (Trim(regel).empty()) {
            blok(t.substr(begin, pos - begin));
            begin = eind == t.npos ? t.size() : eind + 1;
        }
        if (eind == t.npos) break;
        pos = eind + 1;
    }
    if (begin < t.size()) blok(t.substr(begin));
    return alineas;
}

void EducatieRij::SetIsGeopend(bool open)
{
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

} // namespace vdv
