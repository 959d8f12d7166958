#pragma once

// The search of the side bar: which of a list of names contain a search key, case-folded on
// both sides (as a case-insensitive comparison folds each character). The names are held
// folded, one after the other in one text with a separator that no key matches across, so a
// search reads that text once instead of 300,000 strings. A key typed letter by letter is
// looked for only among the names the key before it found (a name that holds "jan" holds
// "ja"), and a key typed before in the same run of keys (a letter taken back) gives its names
// at once. Any thread; one thread at a time.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

namespace vdv {

class NaamZoeker {
public:
    // The places (ascending) of the names that hold a key.
    using Plekken = std::vector<std::uint32_t>;

    NaamZoeker() = default;
    // The names in their order; each is folded here.
    explicit NaamZoeker(const std::vector<QString>& namen);

    std::size_t Aantal() const noexcept { return begin_.empty() ? 0 : begin_.size() - 1; }
    // The places of the names that hold `sleutel` (folded here; an empty key holds every name).
    std::shared_ptr<const Plekken> Zoek(const QString& sleutel);

private:
    Plekken ZoekIn(QStringView sleutel, const Plekken* binnen) const;

    QString tekst_;                    // every name folded, each followed by the separator
    std::vector<std::uint32_t> begin_; // where each name begins, and the end
    // The keys searched last, each holding the one before it, with their places.
    struct Stap {
        QString Sleutel;
        std::shared_ptr<const Plekken> Gevonden;
    };
    std::vector<Stap> keten_;
};

} // namespace vdv
