#include "rendering/QtTypeface.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>

namespace vdv {

namespace {

constexpr float BasisGrootte = 10.0f;

// Resizing a window asks for ever new fractional sizes and threads come and go: past these
// bounds a cache starts afresh (the fonts handed out live on in their copies), which keeps
// memory bounded and every size drawn exactly as asked.
constexpr std::size_t MaxGroottes = 64;
constexpr std::size_t MaxDraden = 8;

} // namespace

QtTypeface::QtTypeface(QRawFont font, std::shared_ptr<const std::vector<std::uint8_t>> data)
    : WielTypeface(std::move(data)), basis_(std::move(font))
{
}

QtTypeface::QtTypeface(QRawFont font, std::span<const std::uint8_t> vasteData)
    : WielTypeface(vasteData), basis_(std::move(font))
{
}

std::shared_ptr<const QtTypeface> QtTypeface::UitData(std::span<const std::uint8_t> data)
{
    if (data.empty()) return nullptr;
    auto kopie = std::make_shared<const std::vector<std::uint8_t>>(data.begin(), data.end());
    const QByteArray bytes(reinterpret_cast<const char*>(kopie->data()), static_cast<qsizetype>(kopie->size()));
    QRawFont font;
    font.loadFromData(bytes, BasisGrootte, QFont::PreferNoHinting);
    if (!font.isValid()) return nullptr;
    return std::make_shared<const QtTypeface>(std::move(font), std::move(kopie));
}

std::shared_ptr<const QtTypeface> QtTypeface::UitVasteData(std::span<const std::uint8_t> data)
{
    if (data.empty()) return nullptr;
    // The font engine reads the bytes in place; nothing writes them, so the array never
    // makes a copy of its own.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    QRawFont font;
    font.loadFromData(bytes, BasisGrootte, QFont::PreferNoHinting);
    if (!font.isValid()) return nullptr;
    return std::make_shared<const QtTypeface>(std::move(font), data);
}

std::shared_ptr<const QtTypeface> QtTypeface::UitFamilie(const QString& familie)
{
    if (!QFontDatabase::hasFamily(familie)) return nullptr;
    QFont f(familie);
    f.setPixelSize(static_cast<int>(BasisGrootte));
    f.setHintingPreference(QFont::PreferNoHinting);
    QRawFont font = QRawFont::fromFont(f);
    if (!font.isValid()) return nullptr;
    return std::make_shared<const QtTypeface>(std::move(font));
}

std::shared_ptr<const QtTypeface> QtTypeface::VoorTeken(char32_t teken)
{
    for (const QString& familie : QFontDatabase::families()) {
        QFont f(familie);
        f.setPixelSize(static_cast<int>(BasisGrootte));
        f.setHintingPreference(QFont::PreferNoHinting);
        QRawFont font = QRawFont::fromFont(f);
        if (font.isValid() && font.supportsCharacter(static_cast<uint>(teken)))
            return std::make_shared<const QtTypeface>(std::move(font));
    }
    return nullptr;
}

std::shared_ptr<const QtTypeface> QtTypeface::Standaard()
{
    static const std::shared_ptr<const QtTypeface> standaard = [] {
        QFont f = QFont();
        f.setPixelSize(static_cast<int>(BasisGrootte));
        f.setHintingPreference(QFont::PreferNoHinting);
        return std::make_shared<const QtTypeface>(QRawFont::fromFont(f));
    }();
    return standaard;
}

std::shared_ptr<const QtTypeface> QtTypeface::Van(const std::shared_ptr<const WielTypeface>& typeface)
{
    if (auto qt = std::dynamic_pointer_cast<const QtTypeface>(typeface)) return qt;
    return Standaard();
}

std::string QtTypeface::Familienaam() const
{
    std::lock_guard slot(mutex_);
    return basis_.familyName().toStdString();
}

int QtTypeface::GlyphAantal() const
{
    // numGlyphs is the big-endian 16-bit value at offset 4 of the 'maxp' table.
    QByteArray maxp;
    {
        std::lock_guard slot(mutex_);
        maxp = basis_.fontTable("maxp");
    }
    if (maxp.size() < 6) return 0;
    return (static_cast<unsigned char>(maxp[4]) << 8) | static_cast<unsigned char>(maxp[5]);
}

bool QtTypeface::HeeftGlyph(char32_t teken) const
{
    std::lock_guard slot(mutex_);
    return basis_.isValid() && basis_.supportsCharacter(static_cast<uint>(teken));
}

QRawFont QtTypeface::OpGrootte(float pixels) const
{
    std::lock_guard slot(mutex_);
    auto draad = perDraad_.find(std::this_thread::get_id());
    if (draad == perDraad_.end()) {
        if (perDraad_.size() >= MaxDraden) perDraad_.clear();
        draad = perDraad_.try_emplace(std::this_thread::get_id()).first;
    }
    auto& perGrootte = draad->second;
    if (auto it = perGrootte.find(pixels); it != perGrootte.end()) return it->second;
    if (perGrootte.size() >= MaxGroottes) perGrootte.clear();
    // setPixelSize clones the engine, except at (nearly) the base font's own size, where it
    // would keep the base engine: that size is reached through another, and drawn at the
    // base size itself, as the base font would draw it.
    QRawFont font = basis_;
    if (font.isValid() && qFuzzyCompare(font.pixelSize(), static_cast<qreal>(pixels))) {
        font.setPixelSize(basis_.pixelSize() + 1.0);
        font.setPixelSize(basis_.pixelSize());
    } else {
        font.setPixelSize(pixels);
    }
    perGrootte.emplace(pixels, font);
    return font;
}

} // namespace vdv
