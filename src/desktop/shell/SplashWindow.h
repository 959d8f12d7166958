#pragma once

// The splash while the program starts: the logo on white, fitted into the window with its
// proportions kept, without window decorations, above the other windows, in the middle of
// the screen.
//
// The process entry shows it straight after the application object, before the database,
// the services, the fonts and the QML engine with the program's module exist. So it is a
// window painted on the processor (no QML, no graphics context of its own): its first frame
// needs nothing but the logo, and it is on screen sooner than an empty Qt Quick window.

#include <QImage>
#include <QRasterWindow>
#include <QSize>

namespace vdv {

class SplashWindow final : public QRasterWindow {
    Q_OBJECT
public:
    static constexpr QSize Grootte{734, 550};
    // The logo in the program's resources.
    static constexpr const char* LogoPad = ":/qt/qml/Vededuvezi/afbeeldingen/sternwaldlogo.png";

    explicit SplashWindow(QWindow* ouder = nullptr);

    // The logo as it is drawn; a null image when it could not be read (the splash is then
    // plain white).
    const QImage& Logo() const { return logo_; }
    // Where the logo is drawn in the window: as large as fits, centred.
    static QRectF LogoVlak(QSizeF logo, QSizeF venster);
    // What the window shows, at its size.
    QImage Beeld() const;
    bool IsGetekend() const { return getekend_; }

signals:
    // Its first frame is on screen.
    void getekend();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Teken(QPainter& painter, QSizeF maat) const;

    QImage logo_;
    bool getekend_ = false;
};

} // namespace vdv
