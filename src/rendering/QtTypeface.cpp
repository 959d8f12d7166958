#include "rendering/QtTypeface.h"

#include <QFontDatabase>
#include <QObject>
#include <QThread>
#include <atomic>
#include <map>
#include <unordered_map>

namespace vdv {

namespace {

constexpr float BasisGrootte = 10.0f;

// Resizing a window asks for ever new fractional sizes and typefaces come and go: past these
// bounds a thread's fonts start afresh (the fonts handed out live on in their copies), which
// keeps memory bounded and every size drawn exactly as asked.
constexpr std::size_t MaxGroottes = 64;
constexpr std::size_t MaxTypefaces = 64;

struct Fonts {
    QRawFont Basis;
    std::map<float, QRawFont> Groottes;
};
// One thread's fonts, by the number of their typeface.
using DraadFonts = std::unordered_map<std::uint64_t, Fonts>;

// The calling thread's fonts; null until it first asks for one. They must go while Qt's data
// of the thread, its FreeType library among it, still lives: the engines are let go of before
// their faces are.
//  - A thread Qt started (a QThread: a window's render thread, the worker pool's) has an event
//    dispatcher from its start on; Qt ends its data at the end of the thread's run, before the
//    thread's thread_local objects are destroyed, so the fonts go when its QThread says it
//    finished.
//  - A thread Qt did not start (a std::thread) has none; Qt ends its data after the thread's
//    thread_local objects are destroyed, so the fonts go with a thread_local object of the
//    thread. (A connection to the finished signal of the QThread object Qt makes for such a
//    thread kept that object and its connections from being deleted as the thread ended.)
thread_local DraadFonts* eigenFonts = nullptr;

struct LaatFontsGaan {
    ~LaatFontsGaan()
    {
        delete eigenFonts;
        eigenFonts = nullptr;
    }
};

DraadFonts& EigenFonts()
{
    if (eigenFonts == nullptr) {
        eigenFonts = new DraadFonts;
        QThread* draad = QThread::currentThread();
        if (draad->eventDispatcher() != nullptr) {
            QObject::connect(draad, &QThread::finished, [] {
                delete eigenFonts;
                eigenFonts = nullptr;
            });
        } else {
            // Made once on this thread, destroyed as the thread ends.
            thread_local LaatFontsGaan gaan;
            static_cast<void>(gaan);
        }
    }
    return *eigenFonts;
}

std::uint64_t VolgendNummer()
{
    static std::atomic<std::uint64_t> teller{0};
    return ++teller;
}

QFont AlsBasis(QFont font)
{
    font.setPixelSize(static_cast<int>(BasisGrootte));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QtTypeface::QtTypeface(QByteArray bytes, std::shared_ptr<const std::vector<std::uint8_t>> data)
    : WielTypeface(std::move(data)), nummer_(VolgendNummer()), bytes_(std::move(bytes)), uitBytes_(true)
{
    LeesFeiten(Basis());
}

QtTypeface::QtTypeface(QByteArray bytes, std::span<const std::uint8_t> vasteData)
    : WielTypeface(vasteData), nummer_(VolgendNummer()), bytes_(std::move(bytes)), uitBytes_(true)
{
    LeesFeiten(Basis());
}

QtTypeface::QtTypeface(QFont font) : nummer_(VolgendNummer()), font_(AlsBasis(std::move(font)))
{
    LeesFeiten(Basis());
}

QtTypeface::~QtTypeface()
{
    // The fonts of other threads go with their thread, or when their store starts afresh.
    if (eigenFonts != nullptr) eigenFonts->erase(nummer_);
}

QRawFont QtTypeface::MaakBasis() const
{
    QRawFont font;
    if (uitBytes_) {
        font.loadFromData(bytes_, BasisGrootte, QFont::PreferNoHinting);
        return font;
    }
    // A QFont keeps the engines it found in its shared data: each thread looks with a copy
    // of its own (the setter detaches it), never with the one all threads read.
    QFont eigen = font_;
    eigen.setPixelSize(static_cast<int>(BasisGrootte));
    return QRawFont::fromFont(eigen);
}

const QRawFont& QtTypeface::Basis() const
{
    DraadFonts& fonts = EigenFonts();
    auto it = fonts.find(nummer_);
    if (it == fonts.end()) {
        if (fonts.size() >= MaxTypefaces) fonts.clear();
        it = fonts.try_emplace(nummer_, Fonts{MaakBasis(), {}}).first;
    }
    return it->second.Basis;
}

void QtTypeface::LeesFeiten(const QRawFont& basis)
{
    geldig_ = basis.isValid();
    if (!geldig_) return;
    familienaam_ = basis.familyName().toStdString();
    // numGlyphs is the big-endian 16-bit value at offset 4 of the 'maxp' table.
    const QByteArray maxp = basis.fontTable("maxp");
    if (maxp.size() >= 6)
        glyphAantal_ = (static_cast<unsigned char>(maxp[4]) << 8) | static_cast<unsigned char>(maxp[5]);
}

std::shared_ptr<const QtTypeface> QtTypeface::UitData(std::span<const std::uint8_t> data)
{
    if (data.empty()) return nullptr;
    auto kopie = std::make_shared<const std::vector<std::uint8_t>>(data.begin(), data.end());
    QByteArray bytes(reinterpret_cast<const char*>(kopie->data()), static_cast<qsizetype>(kopie->size()));
    auto typeface = std::make_shared<const QtTypeface>(std::move(bytes), std::move(kopie));
    return typeface->geldig_ ? typeface : nullptr;
}

std::shared_ptr<const QtTypeface> QtTypeface::UitVasteData(std::span<const std::uint8_t> data)
{
    if (data.empty()) return nullptr;
    // The font engines read the bytes in place; nothing writes them, so the array never
    // makes a copy of its own.
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    auto typeface = std::make_shared<const QtTypeface>(std::move(bytes), data);
    return typeface->geldig_ ? typeface : nullptr;
}

std::shared_ptr<const QtTypeface> QtTypeface::UitFamilie(const QString& familie)
{
    if (!QFontDatabase::hasFamily(familie)) return nullptr;
    auto typeface = std::make_shared<const QtTypeface>(QFont(familie));
    return typeface->geldig_ ? typeface : nullptr;
}

std::shared_ptr<const QtTypeface> QtTypeface::VoorTeken(char32_t teken)
{
    for (const QString& familie : QFontDatabase::families()) {
        const QFont f = AlsBasis(QFont(familie));
        const QRawFont font = QRawFont::fromFont(f);
        if (font.isValid() && font.supportsCharacter(static_cast<uint>(teken)))
            return std::make_shared<const QtTypeface>(f);
    }
    return nullptr;
}

std::shared_ptr<const QtTypeface> QtTypeface::Standaard()
{
    static const std::shared_ptr<const QtTypeface> standaard = std::make_shared<const QtTypeface>(QFont());
    return standaard;
}

std::shared_ptr<const QtTypeface> QtTypeface::Van(const std::shared_ptr<const WielTypeface>& typeface)
{
    if (auto qt = std::dynamic_pointer_cast<const QtTypeface>(typeface)) return qt;
    return Standaard();
}

std::string QtTypeface::Familienaam() const
{
    return familienaam_;
}

int QtTypeface::GlyphAantal() const
{
    return glyphAantal_;
}

bool QtTypeface::HeeftGlyph(char32_t teken) const
{
    const QRawFont& basis = Basis();
    return basis.isValid() && basis.supportsCharacter(static_cast<uint>(teken));
}

QRawFont QtTypeface::OpGrootte(float pixels) const
{
    // The base font first: it may start the thread's store afresh.
    const QRawFont basis = Basis();
    auto& groottes = eigenFonts->at(nummer_).Groottes;
    if (auto it = groottes.find(pixels); it != groottes.end()) return it->second;
    if (groottes.size() >= MaxGroottes) groottes.clear();
    // At (nearly) the base size the base font itself; any other size a clone of its engine,
    // both this thread's.
    QRawFont font = basis;
    font.setPixelSize(pixels);
    groottes.emplace(pixels, font);
    return font;
}

} // namespace vdv
