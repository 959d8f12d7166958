#pragma once

// The text of a secret typed into a box (a PIN, a password) as the view model holds it.
// The view model wipes its own copy as soon as it is used; the copy the text box itself
// keeps is emptied through the binding when the view model's value is cleared.

#include "core/security/Cryptografie.h"

#include <QByteArray>
#include <QString>
#include <algorithm>

namespace vdv {

// Wipes the characters when the string owns them alone, then empties it.
inline void WisInvoer(QString& invoer)
{
    if (!invoer.isEmpty() && invoer.isDetached()) std::fill(invoer.data(), invoer.data() + invoer.size(), QChar());
    invoer.clear();
}

// A UTF-8 copy of the text for hashing and checking; the intermediate bytes are wiped.
inline GeheimeTekst AlsGeheim(const QString& invoer)
{
    QByteArray utf8 = invoer.toUtf8();
    GeheimeTekst geheim(std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    Cryptografie::WisGeheugen(utf8.data(), static_cast<std::size_t>(utf8.size()));
    return geheim;
}

} // namespace vdv
