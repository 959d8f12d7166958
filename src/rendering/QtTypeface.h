#pragma once

// A typeface of the wheel on Qt: a QRawFont made from font data or found among the
// system's fonts. Each size the wheel asks for is made once per thread and kept, so
// drawing a wheel does not rebuild font engines for every text. A raw font's engine
// (its glyph and advance caches) must not be used by two threads at once, and canvases
// draw on the render thread while the screen measures on its own: so every thread gets
// raw fonts of its own, cloned from the base font under the lock, and the base font is
// only touched under that lock. Needs a QGuiApplication.

#include "core/rendering/WielTypeface.h"

#include <QRawFont>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace vdv {

class QtTypeface final : public WielTypeface {
public:
    // A typeface from the bytes of a font file (face 0); null when they are no font.
    static std::shared_ptr<const QtTypeface> UitData(std::span<const std::uint8_t> data);
    // The same of bytes that live as long as the program (a font embedded in it): read
    // where they are, without a copy.
    static std::shared_ptr<const QtTypeface> UitVasteData(std::span<const std::uint8_t> data);
    // The system's typeface of that family (normal style); null when there is none.
    static std::shared_ptr<const QtTypeface> UitFamilie(const QString& familie);
    // The system's best typeface for a character: the first family that has a glyph
    // for it; null when none has.
    static std::shared_ptr<const QtTypeface> VoorTeken(char32_t teken);
    // The application's default typeface (never null while a QGuiApplication runs).
    static std::shared_ptr<const QtTypeface> Standaard();

    // The typeface a font asks for, or the default one for a null or foreign typeface.
    static std::shared_ptr<const QtTypeface> Van(const std::shared_ptr<const WielTypeface>& typeface);

    std::string Familienaam() const override;
    int GlyphAantal() const override;
    bool HeeftGlyph(char32_t teken) const override;

    // The raw font at a pixel size for the calling thread: a copy of this thread's own
    // font of that size, whose engine no other thread draws with. Use it on this thread only.
    QRawFont OpGrootte(float pixels) const;

    explicit QtTypeface(QRawFont font, std::shared_ptr<const std::vector<std::uint8_t>> data = nullptr);
    QtTypeface(QRawFont font, std::span<const std::uint8_t> vasteData);

private:
    QRawFont basis_;
    mutable std::mutex mutex_;
    mutable std::map<std::thread::id, std::map<float, QRawFont>> perDraad_;
};

} // namespace vdv
