#pragma once

// Names in the order of the interface language, as its culture compares them: letters
// first, then accents, then case, never by bytes. So "émile" sorts between "Eline" and
// "Fleur", and "de Vries" stands beside "De Vries" (small letters first) instead of after
// every capital. Folder and person lists of every screen sort with it. Built for one sort
// or one list: it reads the culture when it is made. User-interface thread, or one thread
// at a time.

#include <QCollator>
#include <QString>
#include <string_view>

namespace vdv {

class NaamVolgorde {
public:
    // The culture of the interface language (Cultuur::Huidig).
    NaamVolgorde();
    // "nl-NL", "en-GB", "de-DE", "fr-FR"; "" is the invariant culture.
    explicit NaamVolgorde(std::string_view cultuur);

    // Negative, zero or positive as `a` sorts before, with or after `b`.
    int Vergelijk(std::string_view a, std::string_view b) const;
    bool operator()(std::string_view a, std::string_view b) const { return Vergelijk(a, b) < 0; }

    // A key that compares as the names do, for sorting many names at once.
    QCollatorSortKey Sleutel(std::string_view naam) const;

private:
    QCollator collator_;
};

} // namespace vdv
