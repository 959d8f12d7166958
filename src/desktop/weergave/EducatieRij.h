#pragma once

// One education panel beside a screen: its title, whether it is open (the panel's toggle
// writes it), and its paragraphs, parsed once from the panel's text. Paragraphs are the
// blocks between empty lines (line ends normalised, blocks trimmed, empty ones dropped); a
// block that begins with "#" gives a heading from the rest of its first line and, when
// more lines follow, a normal paragraph from them. EducatiePaneel.qml shows a row.

#include "core/base/Record.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

struct EducatieAlinea {
    std::string Tekst;
    bool IsKop = false;
    VDV_RECORD(EducatieAlinea, Tekst, IsKop)
};

class EducatieRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Een educatierij komt van het scherm.")
    Q_PROPERTY(QString titel READ Titel CONSTANT)
    Q_PROPERTY(bool isGeopend READ IsGeopend WRITE SetIsGeopend NOTIFY isGeopendChanged)
    // Each a map with `tekst` and `isKop`.
    Q_PROPERTY(QVariantList alineas READ AlineasVoorQml CONSTANT)

public:
    EducatieRij(std::string_view titel, std::string_view tekst, QObject* ouder = nullptr);

    static std::vector<EducatieAlinea> ParseAlineas(std::string_view tekst);

    QString Titel() const { return titel_; }
    bool IsGeopend() const noexcept { return geopend_; }
    void SetIsGeopend(bool open);
    const std::vector<EducatieAlinea>& Alineas() const noexcept { return alineas_; }
    QVariantList AlineasVoorQml() const;

signals:
    void isGeopendChanged();

private:
    QString titel_;
    bool geopend_ = false;
    std::vector<EducatieAlinea> alineas_;
};

} // namespace vdv
