#pragma once

// A typeface of the wheel on Qt: a font file's bytes, or a font of the system, from which
// each thread that draws makes raw fonts of its own. A raw font's engine belongs to the
// thread that made it: its glyph and advance caches must not be used by two threads at once,
// and its face lives in that thread's FreeType library, which goes when the thread ends (a
// window's render thread ends with the window, and the next window's render thread may get
// the same thread id). So the typeface itself holds no font: every thread makes its own base
// font from the bytes or the description and its sizes from that base, keeps them while it
// lives and lets go of them when it ends. Canvases draw on the render thread while the screen
// measures on its own; each gets its own fonts. Needs a QGuiApplication.

#include "core/rendering/WielTypeface.h"

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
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

    // The raw font at a pixel size for the calling thread: this thread's own font of that
    // size, whose engine no other thread draws with. Use it on this thread only; it is valid
    // while this thread lives.
    QRawFont OpGrootte(float pixels) const;

    // A typeface of a font file's bytes, whether or not they are a font (fonts of bytes that
    // are none are invalid). `data` holds the bytes for a surface that embeds them.
    QtTypeface(QByteArray bytes, std::shared_ptr<const std::vector<std::uint8_t>> data);
    // The same of bytes that outlive every typeface and every copy of its fonts, read in place.
    QtTypeface(QByteArray bytes, std::span<const std::uint8_t> vasteData);
    // The system's font of a description.
    explicit QtTypeface(QFont font);
    ~QtTypeface() override;
    QtTypeface(const QtTypeface&) = delete;
    QtTypeface& operator=(const QtTypeface&) = delete;

private:
    // This typeface's base font for the calling thread, made from the bytes or the
    // description when the thread has none yet.
    QRawFont MaakBasis() const;
    const QRawFont& Basis() const;
    // The family name and the glyph count, read once of a base font.
    void LeesFeiten(const QRawFont& basis);

    // Tells this typeface's fonts apart in each thread's store (an address may come again).
    const std::uint64_t nummer_;
    QByteArray bytes_; // the font file, when uitBytes_
    QFont font_;       // else the description of the system's font
    bool uitBytes_ = false;
    bool geldig_ = false; // the base font made at construction was a font
    std::string familienaam_;
    int glyphAantal_ = 0;
};

} // namespace vdv
