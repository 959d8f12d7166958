#include "desktop/stijl/Lettertypen.h"

#include "embedded/DejaVuSansAstro.h"
#include "embedded/DejaVuSansBold.h"
#include "embedded/NotoSansSymbols2.h"
#include "embedded/SternwaldAstro.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace vdv {

namespace {

// The family the font file declares ("Noto Sans Symbols2" for the file of Noto Sans
// Symbols 2), or `naam` when it cannot be registered.
template <class Bytes> QString Registreer(const Bytes& bytes, const QString& naam)
{
    // The font database keeps the bytes as they are in the program: no copy on the heap.
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    return families.isEmpty() ? naam : families.front();
}

QStringList& Families()
{
    static QStringList families{QStringLiteral("Inter"), QStringLiteral("DejaVu Sans"), QStringLiteral("VivorEdirezi"),
                                QStringLiteral("Noto Sans Symbols 2")};
    return families;
}

} // namespace

const QStringList& Lettertypen::AstroFamilies()
{
    return Families();
}

QStringList Lettertypen::Installeer()
{
    auto& families = Families();
    // The installed fonts are read first: a face registered before them gives way to an
    // installed file of the same family and style, and the interface would draw DejaVu Sans
    // and Noto Sans Symbols 2 from the system's files beside the program's own copies, each
    // file once more for every thread that draws text. Registered after them, the program's
    // bytes are the one copy that the interface, the wheel and the reports read.
    QFontDatabase::families();
    families[2] = Registreer(embedded::SternwaldAstro(), families[2]);
    families[1] = Registreer(embedded::DejaVuSansAstro(), families[1]);
    // The interface's bold text (headings, the selected tab) from the bold face the reports ship.
    Registreer(embedded::DejaVuSansBold(), families[1]);
    families[3] = Registreer(embedded::NotoSansSymbols2(), families[3]);
    QFont font = QGuiApplication::font();
    font.setFamilies(AstroFamilies());
    QGuiApplication::setFont(font);
    QStringList bekend;
    for (const QString& familie : AstroFamilies()) {
        if (QFontDatabase::hasFamily(familie)) bekend.append(familie);
    }
    return bekend;
}

QFont Lettertypen::VasteBreedte(const QStringList& voorkeur, int pixelGrootte)
{
    QString gekozen;
    for (const QStringList& lijst :
         {voorkeur, QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}}) {
        for (const QString& familie : lijst) {
            if (gekozen.isEmpty() && QFontDatabase::hasFamily(familie)) gekozen = familie;
        }
    }
    if (gekozen.isEmpty()) gekozen = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QFont font;
    QStringList families{gekozen};
    families.append(AstroFamilies());
    font.setFamilies(families);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    if (pixelGrootte > 0) font.setPixelSize(pixelGrootte);
    return font;
}

} // namespace vdv
