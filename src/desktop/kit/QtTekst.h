#pragma once

// Texts between the engine (UTF-8 std::string) and Qt (QString).

#include <QString>
#include <string>
#include <string_view>

namespace vdv {

inline QString QTekst(std::string_view tekst)
{
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

inline std::string StdTekst(const QString& tekst)
{
    return tekst.toStdString();
}

} // namespace vdv
