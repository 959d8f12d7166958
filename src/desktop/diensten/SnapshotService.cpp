/*
 * Finds the control to save from the clicked button, asks for a path and writes the control's
 * image there. MaakSnapshotViaKnop leads: it shows the picker and, in its callback, calls
 * OpslaanAlsPng, which grabs the image, passes it to the worker pool for SchrijfPng and queues the
 * outcome back to the application's thread. Failures travel as exception pointers, because they
 * cross from the worker to the callback that logs and shows them. The dialog host and the pool are
 * captured by reference, so both must outlive the dialog and the write.
 */
#include "desktop/diensten/SnapshotService.h"

#include "core/base/BestandOpslaanFout.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/kit/BestandsNaam.h"
#include "desktop/kit/OpslaanFoutTekst.h"
#include "localization/LocalizationService.h"
#include "platform/log/SternwaldLog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSaveFile>
#include <QSharedPointer>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

namespace vdv {

namespace {

const QString kHoofdTabs = QStringLiteral("HoofdTabs");

const QQuickItem* Wortel(const QQuickItem* item)
{
    while (item->parentItem() != nullptr) item = item->parentItem();
    return item;
}

// Searches depth first and gives the first match, or null. The starting item itself is not
// compared, so ZoekHoofdTabs tests the root separately.
QQuickItem* ZoekOnder(const QQuickItem* item, const QString& naam)
{
    for (QQuickItem* kind : item->childItems()) {
        if (kind->objectName() == naam) return kind;
        if (QQuickItem* gevonden = ZoekOnder(kind, naam)) return gevonden;
    }
    return nullptr;
}

// The PNG bytes written beside the target and renamed over it.
void SchrijfPng(const QImage& beeld, const QString& pad)
{
    QByteArray png;
    {
        // The inner block closes the buffer before its bytes are used.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!beeld.save(&buffer, "PNG")) throw IoFout("PNG coderen mislukt");
    }
    QSaveFile bestand(pad);
    // Always throws. It reads errno before anything else, because the calls after it may change
    // the value.
    const auto faal = [&bestand, &pad] {
        // The system's own reason when it gave one (a read-only disk, a full disk, a folder
        // that is not there), for the message that names it.
        if (const int code = errno; code != 0) throw BestandOpslaanFout(pad.toStdString(), code);
        const std::string bericht = bestand.errorString().toStdString();
        if (bestand.error() == QFileDevice::PermissionsError || bestand.error() == QFileDevice::OpenError) {
            // Opening fails for a folder without write access as well: ask the file system.
            std::error_code ec;
            const auto map = std::filesystem::path(pad.toStdString()).parent_path();
            const auto rechten = std::filesystem::status(map, ec).permissions();
            // A folder with mode 0555 lacks the owner's write bit, so a failed open is reported as
            // permission denied. If the folder's status cannot be read, ec is set and an open
            // error ends as the plain IoFout below.
            if (bestand.error() == QFileDevice::PermissionsError ||
                (!ec && (rechten & std::filesystem::perms::owner_write) == std::filesystem::perms::none))
                throw std::filesystem::filesystem_error(bericht, std::filesystem::path(pad.toStdString()),
                                                        std::make_error_code(std::errc::permission_denied));
        }
        throw IoFout(bericht);
    };
    // Cleared before each of the three steps, so that a code left by an earlier call is not taken
    // for the reason of this failure.
    errno = 0;
    if (!bestand.open(QIODevice::WriteOnly)) faal();
    errno = 0;
    // A partial write counts as a failure too.
    if (bestand.write(png) != png.size()) faal();
    errno = 0;
    // Only the commit puts the new file in the target's place. When an earlier step throws,
    // QSaveFile discards its temporary file and the target stays as it was.
    if (!bestand.commit()) faal();
}

// An exception pointer does not show its type, so the exception is thrown again and caught by
// type.
bool IsGeenToegang(const std::exception_ptr& fout)
{
    try {
        std::rethrow_exception(fout);
    } catch (const std::filesystem::filesystem_error& e) {
        return e.code() == std::errc::permission_denied;
    } catch (...) {
        return false;
    }
}

bool IsIoFout(const std::exception_ptr& fout)
{
    try {
        std::rethrow_exception(fout);
    } catch (const IoFout&) {
        return true;
    } catch (const std::filesystem::filesystem_error&) {
        return true;
    } catch (...) {
        return false;
    }
}

void LogFout(const QString& naam, const std::exception_ptr& fout)
{
    const std::string n = naam.toStdString();
    // Access is tested first: a refused permission is also a filesystem_error, so the IO test
    // would claim it.
    if (IsGeenToegang(fout))
        SternwaldLog::Warn("[Snapshot] Opslaan van '" + n + "' mislukt (geen toegang): " + FoutBericht(fout));
    else if (IsIoFout(fout))
        SternwaldLog::Warn("[Snapshot] Opslaan van '" + n + "' mislukt (IO-fout): " + FoutBericht(fout));
    else
        SternwaldLog::Error("[Snapshot] Onverwachte fout bij opslaan van '" + n + "'", fout);
}

} // namespace

QString SnapshotService::VoorgesteldeNaam(const std::optional<QString>& kaartNaam, const QString& soort)
{
    return BestandsNaam::Voorstel(kaartNaam ? *kaartNaam : QString(), soort, QStringLiteral("png"));
}

QString SnapshotService::VoorgesteldeNaam(const QQuickItem* knop, const QString& soort)
{
    std::optional<QString> kaartNaam;
    // Items without a `vm` property are passed over. The first one that has it ends the walk, even
    // if its view model offers no chart name; the suggestion then rests on `soort` alone.
    for (const QQuickItem* o = knop; o != nullptr; o = o->parentItem()) {
        const QVariant vm = o->property("vm");
        if (!vm.isValid()) continue;
        if (const auto* scherm = dynamic_cast<const ISnapshotKaartNaam*>(vm.value<QObject*>()))
            kaartNaam = scherm->SnapshotKaartNaam();
        break;
    }
    return VoorgesteldeNaam(kaartNaam, soort);
}

QQuickItem* SnapshotService::ZoekHoofdTabs(const QQuickItem* knop)
{
    if (knop == nullptr) return nullptr;
    const QQuickItem* wortel = Wortel(knop);
    if (wortel->objectName() == kHoofdTabs) return const_cast<QQuickItem*>(wortel);
    return ZoekOnder(wortel, kHoofdTabs);
}

void SnapshotService::MaakSnapshotViaKnop(QQuickItem* knop, const QString& soort, IDialogHost& host,
                                          ITaakUitvoerder& uitvoerder, std::function<void()> klaar)
{
    // Every way out below goes through this, so the caller hears the end even when nothing was
    // saved.
    const auto einde = [klaar] {
        if (klaar) klaar();
    };
    // The layout may be destroyed while the picker is open; the guarded pointer then turns null
    // and the callback stops without saving.
    QPointer<QQuickItem> tabs = ZoekHoofdTabs(knop);
    if (!tabs || knop->window() == nullptr) return einde();
    const QString naam = VoorgesteldeNaam(knop, soort);
    auto kiezer = std::make_shared<BestandKiesDialogViewModel>(
        BestandKiesDialogViewModel::Opslaan,
        QString::fromUtf8(LocalizationService::Instance().Strings().TitelSchermafdrukOpslaan()),
        std::vector<std::string>{"png"}, naam);
    host.Toon(kiezer, [kiezer, tabs, naam, &host, &uitvoerder, einde] {
        const auto& pad = kiezer->Resultaat();
        if (!pad || !tabs) return einde();
        // Where the image went, or why it did not, in a message over the screen.
        const auto meld = [&host, pad = *pad](std::exception_ptr fout) {
            const IAppStrings& t = LocalizationService::Instance().Strings();
            std::string tekst;
            if (!fout) {
                tekst = FormatteerTekst(t.SnapshotOpgeslagen(), pad);
            } else if (const auto w = OpslaanFoutTekst::Van(fout)) {
                tekst = FormatteerTekst(t.PdfOpslaanMislukt(), std::filesystem::path(w->Pad).filename().string(),
                                        OpslaanFoutTekst::Reden(w->SysteemCode, t));
            } else {
                tekst = std::string(t.FoutZieLogboek());
            }
            host.Toon(std::make_shared<BerichtDialogViewModel>(QString::fromStdString(tekst)), {});
        };
        // Catches what OpslaanAlsPng throws before the work is handed over, such as a control that
        // cannot be grabbed. Failures of the writing itself arrive through the callback instead.
        try {
            OpslaanAlsPng(tabs, *pad, uitvoerder, [naam, einde, meld](bool geschreven, std::exception_ptr fout) {
                if (fout) LogFout(naam, fout);
                // A control without a size gives neither a file nor an error, so no message is
                // shown.
                if (fout || geschreven) meld(fout);
                einde();
            });
        } catch (...) {
            LogFout(naam, std::current_exception());
            meld(std::current_exception());
            einde();
        }
    });
}

void SnapshotService::OpslaanAlsPng(QQuickItem* item, const std::string& pad, ITaakUitvoerder& uitvoerder,
                                    PngKlaar klaar)
{
    if (item == nullptr) throw ArgumentNullFout("item");
    const double breedte = item->width();
    const double hoogte = item->height();
    // Written as a negation so that a NaN size is refused as well.
    if (!(breedte > 0.0) || !(hoogte > 0.0)) {
        klaar(false, nullptr);
        return;
    }
    // A control of 640.7 by 0.4 units becomes 640 by 1 pixels.
    const QSize pixels(std::max(1, static_cast<int>(std::trunc(breedte))),
                       std::max(1, static_cast<int>(std::trunc(hoogte))));
    QSharedPointer<QQuickItemGrabResult> opname = item->grabToImage(pixels);
    if (!opname) throw OngeldigeBewerkingFout("het besturingselement staat in geen venster en is niet te tekenen");
    const QString bestand = QString::fromStdString(pad);
    // The grab result arrives on the user-interface thread after the next frame.
    auto* ontvanger = new QObject;
    // The lambda holds the grab result, which would otherwise vanish when this function returns,
    // before the image is ready. Deleting the receiver removes the connection and with it that
    // hold.
    QObject::connect(opname.data(), &QQuickItemGrabResult::ready, ontvanger,
                     [ontvanger, opname, pixels, bestand, &uitvoerder, klaar] {
                         ontvanger->deleteLater();
                         QImage beeld = opname->image();
                         // One pixel per unit: a scaled screen gives a larger grab.
                         if (beeld.size() != pixels)
                             beeld = beeld.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                         beeld.setDevicePixelRatio(1.0);
                         // 96 / 0.0254 = 3779.5, rounded up.
                         constexpr int kDpm96 = 3780; // 96 dots per inch in dots per metre
                         beeld.setDotsPerMeterX(kDpm96);
                         beeld.setDotsPerMeterY(kDpm96);
                         QPointer<QCoreApplication> app = QCoreApplication::instance();
                         // The worker gets the image itself and no longer needs the control.
                         // Errors are caught here and carried along, so that they reach `klaar`
                         // instead of leaving the task.
                         uitvoerder.Voer([beeld = std::move(beeld), bestand, klaar, app] {
                             std::exception_ptr fout;
                             try {
                                 SchrijfPng(beeld, bestand);
                             } catch (...) {
                                 fout = std::current_exception();
                             }
                             // Without the application object there is no event loop to deliver
                             // to, so `klaar` is not called.
                             if (!app) return;
                             QMetaObject::invokeMethod(
                                 app, [klaar, fout] { klaar(fout == nullptr, fout); }, Qt::QueuedConnection);
                         });
                     });
}

} // namespace vdv
