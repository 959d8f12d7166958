#include "desktop/notities/TekstRegels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

// A line whose end comes this close to the end of the stretch it was broken over is broken
// again over a longer one: the break may hang on what comes after the stretch.
constexpr int Marge = 8;
// Layouts kept beyond the lines near the last drawing.
constexpr int MaxGehouden = 512;
// The lines around the drawn ones whose layouts are kept.
constexpr int Rand = 64;
// A width no line of text reaches, for the layout of a line that is only drawn and measured.
constexpr double OnbeperkteBreedte = 1.0e7;

QTextCharFormat FormaatVan(StijlVlaggen stijl)
{
    QTextCharFormat f;
    f.setFontItalic(Heeft(stijl, StijlVlaggen::Cursief));
    f.setFontWeight(Heeft(stijl, StijlVlaggen::Vet) ? QFont::Bold : QFont::Normal);
    f.setFontUnderline(Heeft(stijl, StijlVlaggen::Onderstreept));
    f.setFontStrikeOut(Heeft(stijl, StijlVlaggen::Doorgehaald));
    return f;
}

} // namespace

TekstRegels::TekstRegels() = default;
TekstRegels::~TekstRegels() = default;

void TekstRegels::Bouw(const QString& tekst, const std::vector<StijlVlaggen>& vlaggen, const QFont& font,
                       double breedte)
{
    tekst_ = tekst;
    vlaggen_ = vlaggen;
    font_ = font;
    font_.setItalic(false);
    font_.setWeight(QFont::Normal);
    font_.setUnderline(false);
    font_.setStrikeOut(false);
    breedte_ = breedte > 0 ? breedte : 400;
    // Enough text for a line and a half of average characters, so one stretch mostly does.
    const double gemiddeld = std::max(1.0, QFontMetricsF(font_).averageCharWidth());
    venster_ = std::max(64, static_cast<int>(std::ceil(1.5 * breedte_ / gemiddeld)) + 4 * Marge);

    regels_.clear();
    gehouden_ = 0;
    for (int start = 0; start >= 0;) {
        Stuk stuk = Breek(start);
        start = VolgendeStart(stuk);
        // A long note keeps the layouts of its first screens only; the rest come when drawn.
        if (regels_.size() >= static_cast<std::size_t>(2 * Rand)) {
            stuk.Layout.reset();
        } else {
            ++gehouden_;
        }
        regels_.push_back(std::move(stuk));
    }
    geldig_ = Aantal();
    volgende_ = -1;
    ZetHoogten(0);
}

void TekstRegels::WerkBij(const QString& tekst, const std::vector<StijlVlaggen>& vlaggen)
{
    if (regels_.empty()) return Bouw(tekst, vlaggen, font_, breedte_);
    const int oudLang = static_cast<int>(tekst_.size());
    const int nieuwLang = static_cast<int>(tekst.size());
    const auto vlag = [](const std::vector<StijlVlaggen>& v, int i) {
        return i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : StijlVlaggen::Geen;
    };
    const auto gelijk = [&](int oud, int nieuw) {
        return tekst_[oud] == tekst[nieuw] && vlag(vlaggen_, oud) == vlag(vlaggen, nieuw);
    };
    // The changed stretch: [voor, oudLang - na) became [voor, nieuwLang - na).
    const int kortste = std::min(oudLang, nieuwLang);
    int voor = 0;
    while (voor < kortste && gelijk(voor, voor)) ++voor;
    if (voor == oudLang && voor == nieuwLang) return;
    int na = 0;
    while (na < kortste - voor && gelijk(oudLang - 1 - na, nieuwLang - 1 - na)) ++na;
    const int verschil = nieuwLang - oudLang;
    const int oudEinde = oudLang - na;
    const int nieuwEinde = nieuwLang - na;

    tekst_ = tekst;
    vlaggen_ = vlaggen;

    // From the line before the one the change starts in (a change at the start of a line can
    // take away the break that ended the line before it) to the first line that starts after
    // the change: those lines go; the ones after it hold as they did, moved.
    const int eerste = std::max(0, Zoek(std::max(0, voor - 1)) - 1);
    int tot = eerste;
    while (tot < Aantal() && regels_[static_cast<std::size_t>(tot)].Geometrie.Start < oudEinde) ++tot;
    for (int i = tot; i < Aantal(); ++i) regels_[static_cast<std::size_t>(i)].Geometrie.Start += verschil;
    for (int i = eerste; i < tot; ++i)
        if (regels_[static_cast<std::size_t>(i)].Layout) --gehouden_;
    regels_.erase(regels_.begin() + eerste, regels_.begin() + tot);
    if (volgende_ >= oudEinde) volgende_ += verschil;

    if (eerste <= geldig_) {
        // The change is in the lines that hold: they hold up to it; the ones that cover it
        // are broken, and at most Voorraad after it while they do not meet the old lines.
        geldig_ = eerste;
        volgende_ = eerste == 0 ? 0 : VolgendeStart(regels_[static_cast<std::size_t>(eerste - 1)]);
        const long long begin = gebroken_;
        long long voorbij = -1;
        Voltooi([&] {
            if (volgende_ < nieuwEinde) return false;
            if (voorbij < 0) voorbij = gebroken_;
            return gebroken_ - voorbij >= Voorraad && gebroken_ > begin;
        });
    }
    ZetHoogten(std::max(0, std::min(eerste, geldig_) - 1));
    if (gehouden_ > MaxGehouden) Ruim(eerste - Rand, eerste + Voorraad + Rand);
}

void TekstRegels::WerkAf(int aantal)
{
    const long long begin = gebroken_;
    Voltooi([&] { return gebroken_ - begin >= aantal; });
}

template <class Genoeg> void TekstRegels::Voltooi(Genoeg genoeg)
{
    const int begin = geldig_;
    bool gewijzigd = false;
    while (!Volledig() && !genoeg()) {
        gewijzigd = true;
        if (volgende_ < 0) {
            // The lines that hold reach the end of the text: what lies after them goes.
            for (int i = geldig_; i < Aantal(); ++i)
                if (regels_[static_cast<std::size_t>(i)].Layout) --gehouden_;
            regels_.erase(regels_.begin() + geldig_, regels_.end());
            break;
        }
        Stuk stuk = Breek(volgende_);
        const int volgende = VolgendeStart(stuk);
        // The lines left for later that the new line covers go.
        int tot = geldig_;
        while (tot < Aantal() && (volgende < 0 || regels_[static_cast<std::size_t>(tot)].Geometrie.Start < volgende))
            ++tot;
        for (int i = geldig_; i < tot; ++i)
            if (regels_[static_cast<std::size_t>(i)].Layout) --gehouden_;
        ++gehouden_;
        regels_.erase(regels_.begin() + geldig_, regels_.begin() + tot);
        regels_.insert(regels_.begin() + geldig_, std::move(stuk));
        const int nieuw = geldig_++;
        volgende_ = volgende;
        // Where it meets a line left for later, that line and the ones that follow on from it
        // hold: they were broken for the same text from their starts on.
        while (geldig_ < Aantal() && volgende_ >= 0 &&
               regels_[static_cast<std::size_t>(geldig_)].Geometrie.Start == volgende_) {
            volgende_ = VolgendeStart(regels_[static_cast<std::size_t>(geldig_)]);
            ++geldig_;
        }
        ZetHoogten(nieuw, geldig_);
    }
    if (gewijzigd) ZetHoogten(std::max(0, begin - 1));
}

double TekstRegels::Hoogte() const noexcept
{
    if (regels_.empty()) return 0;
    const Regel& laatste = regels_.back().Geometrie;
    return laatste.Y + laatste.Hoogte;
}

int TekstRegels::Zoek(int positie) const
{
    const auto it = std::upper_bound(regels_.begin(), regels_.end(), positie,
                                     [](int p, const Stuk& s) { return p < s.Geometrie.Start; });
    return std::max(0, static_cast<int>(it - regels_.begin()) - 1);
}

double TekstRegels::OnderkantGeldig() const noexcept
{
    if (geldig_ == 0) return 0;
    const Regel& r = regels_[static_cast<std::size_t>(geldig_ - 1)].Geometrie;
    return r.Y + r.Hoogte;
}

int TekstRegels::RegelVan(int positie)
{
    // The lines that hold reach past the position (a position where the last of them wraps
    // belongs to the next line).
    Voltooi([&] { return volgende_ > positie; });
    return Zoek(positie);
}

int TekstRegels::RegelOp(double y)
{
    Voltooi([&] { return OnderkantGeldig() > y; });
    const auto it = std::upper_bound(regels_.begin(), regels_.end(), y, [](double hoogte, const Stuk& s) {
        return hoogte < s.Geometrie.Y + s.Geometrie.Hoogte;
    });
    return std::min(Aantal() - 1, static_cast<int>(it - regels_.begin()));
}

QTextLine TekstRegels::Lijn(int i)
{
    Stuk& stuk = regels_[static_cast<std::size_t>(i)];
    if (!stuk.Layout) {
        stuk.Layout = MaakLayout(stuk.Geometrie.Start, stuk.Geometrie.Einde(), OnbeperkteBreedte);
        ++gehouden_;
    }
    return stuk.Layout->lineAt(0);
}

void TekstRegels::Teken(QPainter& painter, double van, double tot)
{
    if (regels_.empty()) return;
    Voltooi([&] { return OnderkantGeldig() >= tot; });
    const int eerste = RegelOp(van);
    int laatste = eerste;
    for (int i = eerste; i < Aantal() && regels_[static_cast<std::size_t>(i)].Geometrie.Y < tot; ++i) {
        Lijn(i);
        Stuk& stuk = regels_[static_cast<std::size_t>(i)];
        stuk.Layout->draw(&painter, QPointF(0, stuk.Geometrie.Y));
        laatste = i;
    }
    if (gehouden_ > MaxGehouden) Ruim(eerste - Rand, laatste + 1 + Rand);
}

TekstRegels::Stuk TekstRegels::Breek(int start)
{
    ++gebroken_;
    const int lengte = static_cast<int>(tekst_.size());
    for (int venster = venster_;; venster *= 2) {
        const int grens = std::min(lengte, start + venster);
        const qsizetype regelEinde = QStringView(tekst_).mid(start, grens - start).indexOf(u'\n');
        const bool alineaEinde = regelEinde >= 0 || grens == lengte;
        const int einde = regelEinde >= 0 ? start + static_cast<int>(regelEinde) : grens;
        auto layout = MaakLayout(start, einde, breedte_);
        const QTextLine lijn = layout->lineAt(0);
        int aantal = einde > start ? lijn.textLength() : 0;
        if (einde > start && aantal <= 0) aantal = 1; // a line takes at least one character
        // The line may end near the end of the stretch only where the paragraph ends there too.
        if (!alineaEinde && start + aantal > einde - Marge) continue;
        Stuk stuk;
        stuk.Geometrie.Start = start;
        stuk.Geometrie.Lengte = aantal;
        stuk.Geometrie.Zacht = start + aantal < einde;
        stuk.Geometrie.Hoogte = lijn.height() > 0 ? lijn.height() : ReserveHoogte;
        stuk.Layout = std::move(layout);
        return stuk;
    }
}

int TekstRegels::VolgendeStart(const Stuk& stuk) const
{
    const Regel& r = stuk.Geometrie;
    if (r.Zacht) return r.Einde();
    // Past the line feed that ends the paragraph; none at the end of the text.
    return r.Einde() < static_cast<int>(tekst_.size()) ? r.Einde() + 1 : -1;
}

std::unique_ptr<QTextLayout> TekstRegels::MaakLayout(int start, int einde, double breedte) const
{
    // An empty line is laid out as one space, for the height of an empty line.
    auto layout =
        std::make_unique<QTextLayout>(einde > start ? tekst_.mid(start, einde - start) : QStringLiteral(" "), font_);
    QTextOption optie(Qt::AlignLeft);
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(optie);
    QList<QTextLayout::FormatRange> bereiken;
    for (int i = start; i < einde && i < static_cast<int>(vlaggen_.size());) {
        const StijlVlaggen stijl = vlaggen_[static_cast<std::size_t>(i)];
        int j = i + 1;
        while (j < einde && j < static_cast<int>(vlaggen_.size()) && vlaggen_[static_cast<std::size_t>(j)] == stijl)
            ++j;
        if (stijl != StijlVlaggen::Geen) bereiken.append(QTextLayout::FormatRange{i - start, j - i, FormaatVan(stijl)});
        i = j;
    }
    layout->setFormats(bereiken);
    layout->beginLayout();
    QTextLine lijn = layout->createLine();
    lijn.setLineWidth(breedte);
    lijn.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

void TekstRegels::ZetHoogten(int vanaf, int tot)
{
    vanaf = std::max(0, vanaf);
    tot = tot < 0 ? Aantal() : std::min(tot, Aantal());
    double y = 0;
    if (vanaf > 0) {
        const Regel& vorige = regels_[static_cast<std::size_t>(vanaf - 1)].Geometrie;
        y = vorige.Y + vorige.Hoogte;
    }
    for (int i = vanaf; i < tot; ++i) {
        Regel& r = regels_[static_cast<std::size_t>(i)].Geometrie;
        r.Y = y;
        y += r.Hoogte;
    }
}

void TekstRegels::Ruim(int houdVan, int houdTot)
{
    for (int i = 0; i < Aantal(); ++i) {
        if (i >= houdVan && i < houdTot) continue;
        auto& layout = regels_[static_cast<std::size_t>(i)].Layout;
        if (layout) {
            layout.reset();
            --gehouden_;
        }
    }
}

} // namespace vdv
