#include "desktop/personen/NaamZoeker.h"

#include <algorithm>

namespace vdv {

namespace {

// Between two names; a key without it finds no name across two.
constexpr QChar Scheiding(u'\0');
constexpr std::size_t MaxStappen = 32;

} // namespace

NaamZoeker::NaamZoeker(const std::vector<QString>& namen)
{
    qsizetype lengte = 0;
    for (const QString& naam : namen) lengte += naam.size() + 1;
    tekst_.reserve(lengte);
    begin_.reserve(namen.size() + 1);
    for (const QString& naam : namen) {
        begin_.push_back(static_cast<std::uint32_t>(tekst_.size()));
        tekst_ += naam.toCaseFolded();
        tekst_ += Scheiding;
    }
    begin_.push_back(static_cast<std::uint32_t>(tekst_.size()));
}

NaamZoeker::Plekken NaamZoeker::ZoekIn(QStringView sleutel, const Plekken* binnen) const
{
    Plekken uit;
    const auto naam = [this](std::uint32_t plek) {
        return QStringView(tekst_).sliced(begin_[plek], begin_[plek + 1] - begin_[plek] - 1);
    };
    if (binnen != nullptr) {
        for (const std::uint32_t plek : *binnen)
            if (naam(plek).contains(sleutel)) uit.push_back(plek);
        return uit;
    }
    if (sleutel.contains(Scheiding)) {
        for (std::uint32_t plek = 0; plek < Aantal(); ++plek)
            if (naam(plek).contains(sleutel)) uit.push_back(plek);
        return uit;
    }
    // The whole text once: each find belongs to the name it begins in, and the search goes
    // on at the next name.
    const QStringView tekst(tekst_);
    auto volgende = begin_.begin();
    for (qsizetype pos = tekst.indexOf(sleutel); pos >= 0; pos = tekst.indexOf(sleutel, pos)) {
        volgende = std::upper_bound(volgende, begin_.end(), static_cast<std::uint32_t>(pos));
        uit.push_back(static_cast<std::uint32_t>(volgende - begin_.begin() - 1));
        pos = *volgende;
    }
    return uit;
}

std::shared_ptr<const NaamZoeker::Plekken> NaamZoeker::Zoek(const QString& sleutel)
{
    const QString gevouwen = sleutel.toCaseFolded();
    if (gevouwen.isEmpty()) {
        auto alle = std::make_shared<Plekken>(Aantal());
        for (std::uint32_t i = 0; i < alle->size(); ++i) (*alle)[i] = i;
        return alle;
    }
    // Back along the keys typed before to the last one this key holds.
    while (!keten_.empty() && !gevouwen.contains(keten_.back().Sleutel)) keten_.pop_back();
    if (!keten_.empty() && keten_.back().Sleutel == gevouwen) return keten_.back().Gevonden;
    auto plekken =
        std::make_shared<const Plekken>(ZoekIn(gevouwen, keten_.empty() ? nullptr : keten_.back().Gevonden.get()));
    if (keten_.size() >= MaxStappen) keten_.erase(keten_.begin());
    keten_.push_back({gevouwen, plekken});
    return plekken;
}

} // namespace vdv
