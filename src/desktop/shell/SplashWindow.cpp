#include "desktop/shell/SplashWindow.h"

#include "platform/log/SternwaldLog.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>

namespace vdv {

SplashWindow::SplashWindow(QWindow* ouder) : QRasterWindow(ouder)
{
    setObjectName(QStringLiteral("splash"));
    setTitle(QStringLiteral("Sternwald"));
    setFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(Grootte);
    setMinimumSize(Grootte);
    setMaximumSize(Grootte);
    if (const QScreen* scherm = screen())
        setPosition(scherm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // Premultiplied once, so every paint copies it without converting.
    logo_ = QImage(QString::fromLatin1(LogoPad)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (logo_.isNull()) SternwaldLog::Warn(std::string("[Opstart] Splashlogo niet gelezen: ") + LogoPad);
}

QRectF SplashWindow::LogoVlak(QSizeF logo, QSizeF venster)
{
    if (logo.isEmpty() || venster.isEmpty()) return {};
    const QSizeF maat = logo.scaled(venster, Qt::KeepAspectRatio);
    return {(venster.width() - maat.width()) / 2, (venster.height() - maat.height()) / 2, maat.width(), maat.height()};
}

void SplashWindow::Teken(QPainter& painter, QSizeF maat) const
{
    painter.fillRect(QRectF(QPointF(), maat), Qt::white);
    if (logo_.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(LogoVlak(logo_.size(), maat), logo_);
}

QImage SplashWindow::Beeld() const
{
    QImage beeld(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&beeld);
    Teken(painter, size());
    return beeld;
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Teken(painter, size());
}

bool SplashWindow::event(QEvent* event)
{
    const QEvent::Type soort = event->type();
    // The deferred delete of deleteLater() ends in the base with this window deleted:
    // nothing of it may be read after that call.
    if (soort == QEvent::DeferredDelete) return QRasterWindow::event(event);
    const bool verwerkt = QRasterWindow::event(event);
    // An exposure or an update request paints and flushes at once.
    if (!getekend_ && isExposed() && (soort == QEvent::Expose || soort == QEvent::UpdateRequest)) {
        getekend_ = true;
        emit getekend();
    }
    return verwerkt;
}

} // namespace vdv
