/*
 * Turns requests for a preview into a page image: a single-shot timer gathers the requests, its
 * timeout takes a generator from the screen, and one background runner makes the bytes and the
 * first page. ZetDocument then replaces bytes, count, index and image together, so these four
 * belong to the same document. Turning a page goes through ZetIndex and a second runner that
 * rasterises from the bytes already held. Failures of both runners end in Mislukt, which empties
 * the preview.
 */
#include "desktop/rapport/ExportBasisViewModel.h"

#include "core/base/IsGeannuleerd.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/diensten/ParvekVoorvertoning.h"
#include "desktop/kit/WerkPool.h"

#include <QTimer>
#include <algorithm>

namespace vdv {

ExportBasisViewModel::ExportBasisViewModel(QObject* ouder)
    : ExportBasisViewModel(WerkPool::Gedeeld(), nullptr, {}, ouder)
{
}

ExportBasisViewModel::ExportBasisViewModel(ITaakUitvoerder& uitvoerder, std::shared_ptr<ISternwaldLogger> logger,
                                           std::string foutRegel, QObject* ouder)
    : LocalizedViewModel(ouder), logger_(NullSternwaldLogger::OfNull(std::move(logger))),
      foutRegel_(foutRegel.empty() ? std::string("[PdfVoorvertoning] voorvertoning mislukt") : std::move(foutRegel)),
      voorvertoning_(std::make_unique<AchtergrondTaak>(uitvoerder)),
      pagina_(std::make_unique<AchtergrondTaak>(uitvoerder))
{
    // Both runners raise the same signal, because IsVoorvertoningBezig is true while either of
    // them works.
    voorvertoning_->ZetBezigGewijzigd([this](bool) { emit isVoorvertoningBezigChanged(); });
    pagina_->ZetBezigGewijzigd([this](bool) { emit isVoorvertoningBezigChanged(); });
    wachter_ = new QTimer(this);
    wachter_->setSingleShot(true);
    wachter_->setInterval(WachttijdMs);
    connect(wachter_, &QTimer::timeout, this, [this] { VernieuwVoorvertoningNu(); });

    zoomIn_ = new Command(
        [this](const QVariant&) { SetPreviewZoom(std::min(MaximaleZoom, Afgerond(zoom_ + ZoomStap))); }, this);
    // The comparison keeps a step from ending below 1: 1.5 goes to 1.25, while 1.25 and 1.1 both
    // go straight to 1.
    zoomUit_ = new Command(
        [this](const QVariant&) { SetPreviewZoom(zoom_ > 1.0 + ZoomStap ? Afgerond(zoom_ - ZoomStap) : 1.0); }, this);
    zoomReset_ = new Command([this](const QVariant&) { SetPreviewZoom(1.0); }, this);
    vorige_ =
        new Command([this](const QVariant&) { ZetIndex(index_ - 1); }, [this] { return HeeftVorigePagina(); }, this);
    volgende_ =
        new Command([this](const QVariant&) { ZetIndex(index_ + 1); }, [this] { return HeeftVolgendePagina(); }, this);
}

ExportBasisViewModel::~ExportBasisViewModel() = default;

// The timer and both runners stop before the fields are emptied, so that no pending request starts
// work for a closed screen. No signal is sent for the emptied fields.
void ExportBasisViewModel::Dispose(bool disposing)
{
    if (disposing) {
        wachter_->stop();
        voorvertoning_->Annuleer();
        pagina_->Annuleer();
        bytes_.reset();
        beeld_ = QImage();
        aantal_ = index_ = 0;
    }
    LocalizedViewModel::Dispose(disposing);
}

void ExportBasisViewModel::SetPreviewZoom(double zoom)
{
    // NaN differs from itself, so without the second test setting NaN again would signal a change
    // each time.
    if (zoom == zoom_ || (std::isnan(zoom) && std::isnan(zoom_))) return;
    zoom_ = zoom;
    emit previewZoomChanged();
}

QString ExportBasisViewModel::PreviewZoomLabel() const
{
    // A hair above, so that a factor such as 1.1 (110.00000000000001) keeps its percent.
    return QString::number(static_cast<long long>(std::floor(zoom_ * 100.0 + 1e-9))) + QStringLiteral("%");
}

double ExportBasisViewModel::PaginaVerhouding() const
{
    if (beeld_.isNull() || beeld_.width() <= 0) return 842.0 / 595.0;
    return static_cast<double>(beeld_.height()) / beeld_.width();
}

QString ExportBasisViewModel::PaginaLabel() const
{
    if (aantal_ == 0) return {};
    return QString::number(index_ + 1) + QStringLiteral(" / ") + QString::number(PaginaAantal());
}

void ExportBasisViewModel::VraagVoorvertoning()
{
    if (IsDisposed()) return;
    // Starting a running timer begins its wait anew, so a burst of changes ends in one preview.
    wachter_->start();
}

bool ExportBasisViewModel::WachtOpVoorvertoning() const
{
    return wachter_->isActive();
}

struct ExportBasisViewModel::Document {
    std::shared_ptr<const pdf::PdfBytes> Bytes;
    int Aantal = 0;
    QImage Eerste;
};

void ExportBasisViewModel::VernieuwVoorvertoningNu()
{
    wachter_->stop();
    if (IsDisposed()) return;
    PdfBron bron = MaakVoorvertoningBron();
    VoorvertoningGevraagd();
    // A page still being rasterised belongs to the old document and would otherwise land over the
    // new one.
    pagina_->Annuleer();
    if (!bron) {
        voorvertoning_->Annuleer();
        ZetDocument(nullptr, 0, QImage());
        return;
    }
    voorvertoning_->Start<Document>(
        [bron = std::move(bron)](std::stop_token ct) {
            Document d;
            d.Bytes = std::make_shared<const pdf::PdfBytes>(bron(ct));
            // A generator may finish normally after a stop was asked for; throwing here skips the
            // counting and rasterising, and Mislukt passes over this kind of error.
            if (ct.stop_requested()) throw GeannuleerdFout();
            d.Aantal = ParvekVoorvertoning::PaginaAantal(*d.Bytes);
            if (d.Aantal > 0) d.Eerste = ParvekVoorvertoning::RasterPagina(*d.Bytes, 0);
            return d;
        },
        [this](Document d) {
            // An earlier error line stays until a preview succeeds, not merely until a new one
            // starts.
            ZetFoutmelding(std::nullopt);
            ZetDocument(std::move(d.Bytes), d.Aantal, std::move(d.Eerste));
            VoorvertoningGetoond();
        },
        [this](std::exception_ptr fout) { Mislukt(fout); });
}

void ExportBasisViewModel::Mislukt(std::exception_ptr fout)
{
    if (IsGeannuleerd(fout)) return;
    pagina_->Annuleer();
    ZetDocument(nullptr, 0, QImage());
    MeldFout(*logger_, foutRegel_, fout);
}

void ExportBasisViewModel::ZetDocument(std::shared_ptr<const pdf::PdfBytes> bytes, int aantal, QImage eerste)
{
    // Going from nothing to nothing sends no signal.
    if (!bytes && !bytes_ && aantal == 0 && aantal_ == 0 && beeld_.isNull()) return;
    bytes_ = std::move(bytes);
    aantal_ = aantal;
    index_ = 0;
    beeld_ = std::move(eerste);
    emit paginasChanged();
    vorige_->VerversKanUitvoeren();
    volgende_->VerversKanUitvoeren();
}

void ExportBasisViewModel::ZetIndex(int index)
{
    if (index < 0 || index >= aantal_ || index == index_ || !bytes_) return;
    index_ = index;
    // Label and buttons follow the new index at once; the image follows in the second signal, when
    // the raster is ready.
    emit paginasChanged();
    vorige_->VerversKanUitvoeren();
    volgende_->VerversKanUitvoeren();
    pagina_->Start<QImage>(
        [bytes = bytes_, index](std::stop_token) { return ParvekVoorvertoning::RasterPagina(*bytes, index); },
        [this](QImage beeld) {
            beeld_ = std::move(beeld);
            emit paginasChanged();
        },
        [this](std::exception_ptr fout) { Mislukt(fout); });
}

std::optional<std::string> ExportBasisViewModel::KiesPdfBestand(IPlatformService& platform, std::string_view titel,
                                                                std::string_view naam)
{
    return platform.PickSaveFile(titel, naam, {"pdf"});
}

} // namespace vdv
