#pragma once

// GoogleTest prints QString values as their text.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toStdString() << '"';
}
