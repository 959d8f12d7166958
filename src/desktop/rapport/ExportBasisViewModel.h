#pragma once

// The common base of the export screens: the preview of the document that is being made,
// its zoom and the way to the save dialog.
//
// Preview. A screen asks for a new preview whenever a choice changed (VraagVoorvertoning);
// 200 ms after the last such request the base asks the screen for its generator
// (MaakVoorvertoningBron, built on the user-interface thread from the choices of that moment)
// and runs it on the worker pool; the bytes are kept, their pages counted, and only the page
// shown is rasterised through QtPdf (the first, then whichever the navigation turns to, on a
// runner of its own), so a long document costs one page of pixels. The newest request wins: a
// newer one stops an older one, whose pages never show. A new document replaces the shown one
// only once its first page is there, and shows that page. A failure is logged at error level
// with the screen's line ("[PdfVoorvertoning] voorvertoning mislukt") and shown as the screen's
// error line, and no page is shown; a screen without a generator (none given) shows no page
// and no error. VoorvertoningGetoond runs once a new document shows.
//
// Zoom. At factor 1 the page is fitted into the preview area (700 px at most); above 1 it is
// zoomed to 700 × the factor and scrolls. The zoom buttons step it by a quarter (to two
// decimals) up to 4, down to 1, or back to 1.
//
// User-interface thread only; the generator runs on the pool and captures values only.

#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "pdf/core/PdfBytes.h"

#include <QImage>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

class QTimer;

namespace vdv {

class ITaakUitvoerder;

class ExportBasisViewModel : public vdv::LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An export screen is opened by the main window.")
    Q_PROPERTY(double previewZoom READ PreviewZoom WRITE SetPreviewZoom NOTIFY previewZoomChanged)
    Q_PROPERTY(bool isPreviewZoomed READ IsPreviewZoomed NOTIFY previewZoomChanged)
    // Device-independent pixels.
    Q_PROPERTY(double previewZoomBreedte READ PreviewZoomBreedte NOTIFY previewZoomChanged)
    // "125%": the factor in percent, the fraction dropped.
    Q_PROPERTY(QString previewZoomLabel READ PreviewZoomLabel NOTIFY previewZoomChanged)
    Q_PROPERTY(vdv::Command* previewZoomInCommand READ previewZoomInCommand CONSTANT)
    Q_PROPERTY(vdv::Command* previewZoomUitCommand READ previewZoomUitCommand CONSTANT)
    Q_PROPERTY(vdv::Command* previewZoomResetCommand READ previewZoomResetCommand CONSTANT)
    // The page shown (a null image while there is none), the count and "2 / 5".
    Q_PROPERTY(QImage huidigePagina READ HuidigePagina NOTIFY paginasChanged)
    Q_PROPERTY(bool heeftPagina READ HeeftPagina NOTIFY paginasChanged)
    // Height over width of the page shown (an A4 portrait page while there is none).
    Q_PROPERTY(double paginaVerhouding READ PaginaVerhouding NOTIFY paginasChanged)
    Q_PROPERTY(int paginaAantal READ PaginaAantal NOTIFY paginasChanged)
    Q_PROPERTY(bool heeftMeerderePaginas READ HeeftMeerderePaginas NOTIFY paginasChanged)
    Q_PROPERTY(bool heeftVorigePagina READ HeeftVorigePagina NOTIFY paginasChanged)
    Q_PROPERTY(bool heeftVolgendePagina READ HeeftVolgendePagina NOTIFY paginasChanged)
    Q_PROPERTY(QString paginaLabel READ PaginaLabel NOTIFY paginasChanged)
    Q_PROPERTY(bool isVoorvertoningBezig READ IsVoorvertoningBezig NOTIFY isVoorvertoningBezigChanged)
    Q_PROPERTY(vdv::Command* vorigePaginaCommand READ vorigePaginaCommand CONSTANT)
    Q_PROPERTY(vdv::Command* volgendePaginaCommand READ volgendePaginaCommand CONSTANT)

public:
    using PdfBron = std::function<pdf::PdfBytes(std::stop_token)>;

    static constexpr double NormaleBreedte = 700.0;
    static constexpr double ZoomStap = 0.25;
    static constexpr double MaximaleZoom = 4.0;
    // From the last request of a preview to its start.
    static constexpr int WachttijdMs = 200;

    // On the program's worker pool, logging nowhere.
    explicit ExportBasisViewModel(QObject* ouder = nullptr);
    // `foutRegel`: the log line of a failed preview; a null logger logs nothing.
    ExportBasisViewModel(ITaakUitvoerder& uitvoerder, std::shared_ptr<ISternwaldLogger> logger,
                         std::string foutRegel = "[PdfVoorvertoning] voorvertoning mislukt", QObject* ouder = nullptr);
    ~ExportBasisViewModel() override;

    double PreviewZoom() const noexcept { return zoom_; }
    void SetPreviewZoom(double zoom);
    bool IsPreviewZoomed() const noexcept { return zoom_ > 1.0; }
    double PreviewZoomBreedte() const noexcept { return zoom_ * NormaleBreedte; }
    QString PreviewZoomLabel() const;
    Command* previewZoomInCommand() const { return zoomIn_; }
    Command* previewZoomUitCommand() const { return zoomUit_; }
    Command* previewZoomResetCommand() const { return zoomReset_; }

    // The document shown (null while there is none) and its pages.
    const std::shared_ptr<const pdf::PdfBytes>& VoorvertoningBytes() const noexcept { return bytes_; }
    int PaginaIndex() const noexcept { return index_; }
    // The page at the index; until a page turned to is rasterised, the page shown before.
    QImage HuidigePagina() const { return beeld_; }
    bool HeeftPagina() const noexcept { return !beeld_.isNull(); }
    double PaginaVerhouding() const;
    int PaginaAantal() const noexcept { return aantal_; }
    bool HeeftMeerderePaginas() const noexcept { return aantal_ > 1; }
    bool HeeftVorigePagina() const noexcept { return index_ > 0; }
    bool HeeftVolgendePagina() const noexcept { return index_ < PaginaAantal() - 1; }
    // Empty without pages, else "2 / 5".
    QString PaginaLabel() const;
    bool IsVoorvertoningBezig() const noexcept { return voorvertoning_->IsBezig() || pagina_->IsBezig(); }
    Command* vorigePaginaCommand() const { return vorige_; }
    Command* volgendePaginaCommand() const { return volgende_; }

    // A new preview 200 ms after the last request.
    void VraagVoorvertoning();
    // A new preview now (what the wait ends in): a request still waiting is dropped.
    void VernieuwVoorvertoningNu();
    // Whether a request waits for its 200 ms.
    bool WachtOpVoorvertoning() const;

    // The platform's save dialog for a PDF (blocking: call it on a worker): the title, the
    // suggested name and the one type "pdf". None when the user cancels.
    static std::optional<std::string> KiesPdfBestand(IPlatformService& platform, std::string_view titel,
                                                     std::string_view naam);

signals:
    void previewZoomChanged();
    void paginasChanged();
    void isVoorvertoningBezigChanged();

protected:
    // The generator of the document as the choices are now, with every value it needs
    // captured; none when there is nothing to show. Called on the user-interface thread.
    virtual PdfBron MaakVoorvertoningBron() { return {}; }
    // After a preview was asked for (its choices are those the generator was built with).
    virtual void VoorvertoningGevraagd() {}
    // Once a new document shows (its first page).
    virtual void VoorvertoningGetoond() {}
    void Dispose(bool disposing) override;
    ISternwaldLogger& Log() const noexcept { return *logger_; }

private:
    struct Document;
    void ZetDocument(std::shared_ptr<const pdf::PdfBytes> bytes, int aantal, QImage eerste);
    void ZetIndex(int index);
    void Mislukt(std::exception_ptr fout);
    static double Afgerond(double zoom) { return std::round(zoom * 100.0) / 100.0; }

    std::shared_ptr<ISternwaldLogger> logger_;
    std::string foutRegel_;
    std::unique_ptr<AchtergrondTaak> voorvertoning_;
    std::unique_ptr<AchtergrondTaak> pagina_;
    QTimer* wachter_ = nullptr;
    std::shared_ptr<const pdf::PdfBytes> bytes_;
    int aantal_ = 0;
    int index_ = 0;
    QImage beeld_;
    double zoom_ = 1.0;
    Command* zoomIn_ = nullptr;
    Command* zoomUit_ = nullptr;
    Command* zoomReset_ = nullptr;
    Command* vorige_ = nullptr;
    Command* volgende_ = nullptr;
};

} // namespace vdv
