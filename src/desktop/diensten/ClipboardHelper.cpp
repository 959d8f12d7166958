/*
 * Puts text and images on the system clipboard and reads text back, trying again on a timer when
 * an attempt is refused. SetText and SetImage go through Zet, which binds the value to one
 * IKlembord; Zet and GetText both hand their attempt to Probeer. The first attempt runs inside the
 * call itself, so klaar may be called before SetText, SetImage or GetText returns; later attempts
 * run from the event loop. The IKlembord is held as a plain pointer and must outlive the last
 * attempt.
 */
#include "desktop/diensten/ClipboardHelper.h"

#include "desktop/kit/QtTekst.h"
#include "localization/LocalizationService.h"
#include "platform/log/SternwaldLog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <string>

namespace vdv {

namespace {

class QtKlembord final : public IKlembord {
public:
    // Qt hands the data over without a result; reading it back tells whether it arrived.
    bool ZetTekst(const QString& tekst) override
    {
        QClipboard* k = QGuiApplication::clipboard();
        k->setText(tekst);
        return k->text() == tekst;
    }
    bool ZetAfbeelding(const QImage& afbeelding) override
    {
        QClipboard* k = QGuiApplication::clipboard();
        k->setImage(afbeelding);
        // Weaker than the text check: an image that comes back at all counts as arrived, its
        // pixels are not compared. A null image leaves nothing to read back, so it counts as a
        // success.
        return !k->image().isNull() || afbeelding.isNull();
    }
    std::optional<QString> LeesTekst(bool& bezig) override
    {
        bezig = false;
        const QString tekst = QGuiApplication::clipboard()->text();
        // Null, not empty: an empty but non-null string is still returned as a text.
        if (tekst.isNull()) return std::nullopt;
        return tekst;
    }
};

// Runs `poging` up to Pogingen times, Pauze apart; `klaar(true)` after a success,
// `opgegeven()` after the last refusal, nothing more once the token is stopped.
void Probeer(std::function<bool()> poging, std::function<void()> gelukt, std::function<void()> opgegeven,
             std::stop_token ct, int nummer = 0)
{
    // A stopped token also ends in opgegeven, so the caller still gets an answer; the callbacks
    // look at the token themselves to leave out the warning.
    if (ct.stop_requested()) {
        opgegeven();
        return;
    }
    if (poging()) {
        gelukt();
        return;
    }
    // nummer counts from 0: attempts 0, 1 and 2 run at about 0, 100 and 200 ms, and 2 + 1 >= 3
    // then gives up without a further pause.
    if (nummer + 1 >= ClipboardHelper::Pogingen) {
        opgegeven();
        return;
    }
    // The callbacks move into the timer's closure, which keeps them alive between attempts.
    QTimer::singleShot(
        ClipboardHelper::Pauze, QCoreApplication::instance(),
        [poging = std::move(poging), gelukt = std::move(gelukt), opgegeven = std::move(opgegeven), ct,
         nummer]() mutable { Probeer(std::move(poging), std::move(gelukt), std::move(opgegeven), ct, nummer + 1); });
}

} // namespace

IKlembord* ClipboardHelper::Get()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
    static QtKlembord klembord;
    return &klembord;
}

bool ClipboardHelper::IsKlembordHResult(std::uint32_t code) noexcept
{
    return (code > 0x800401EFu && code < 0x80040200u) || code == 0x800700AAu;
}

namespace {

// One value onto the clipboard with the retries; `melding` is the warning after the last.
void Zet(IKlembord* klembord, std::function<bool(IKlembord&)> poging, std::function<void(bool)> klaar,
         std::stop_token ct, std::string melding)
{
    if (klembord == nullptr) {
        // Without a clipboard a retry cannot help, so the answer comes at once and no warning is
        // logged.
        if (klaar) klaar(false);
        return;
    }
    Probeer([klembord, poging = std::move(poging)] { return poging(*klembord); },
            [klaar] {
                if (klaar) klaar(true);
            },
            [klaar, ct, melding = std::move(melding)] {
                if (!ct.stop_requested()) SternwaldLog::Warn(melding);
                if (klaar) klaar(false);
            },
            ct);
}

} // namespace

void ClipboardHelper::SetText(const QString& tekst, std::function<void(bool)> klaar, std::stop_token ct,
                              IKlembord* klembord)
{
    Zet(
        klembord, [tekst](IKlembord& k) { return k.ZetTekst(tekst); }, std::move(klaar), std::move(ct),
        "[Clipboard] Klembord niet beschikbaar na 3 pogingen");
}

void ClipboardHelper::SetImage(const QImage& afbeelding, std::function<void(bool)> klaar, std::stop_token ct,
                               IKlembord* klembord)
{
    Zet(
        klembord, [afbeelding](IKlembord& k) { return k.ZetAfbeelding(afbeelding); }, std::move(klaar), std::move(ct),
        "[Clipboard] Afbeelding niet op klembord na 3 pogingen");
}

void ClipboardHelper::GetText(std::function<void(std::optional<QString>)> klaar, std::stop_token ct,
                              IKlembord* klembord)
{
    if (klembord == nullptr) {
        if (klaar) klaar(std::nullopt);
        return;
    }
    // Shared, because the attempt and the success callback are separate closures that must see the
    // same slot.
    auto gelezen = std::make_shared<std::optional<QString>>();
    Probeer(
        [klembord, gelezen] {
            bool bezig = false;
            *gelezen = klembord->LeesTekst(bezig);
            return !bezig;
        },
        [klaar, gelezen] {
            if (klaar) klaar(*gelezen);
        },
        [klaar, ct] {
            if (!ct.stop_requested()) SternwaldLog::Warn("[Clipboard] Klembord niet beschikbaar na 3 pogingen");
            if (klaar) klaar(std::nullopt);
        },
        ct);
}

void ClipboardHelper::KopieerMetStatus(const QString& tekst, const QObject* eigenaar,
                                       std::function<void(bool, QString)> status, IKlembord* klembord)
{
    QPointer<const QObject> nogEr(eigenaar);
    SetText(
        tekst,
        [nogEr, status = std::move(status)](bool gelukt) {
            // nogEr turns null when the owner is destroyed during the pauses; a null eigenaar
            // silences status from the start.
            if (!nogEr) return;
            const IAppStrings& t = LocalizationService::Instance().Strings();
            status(gelukt, QTekst(gelukt ? t.StatusGekopieerd() : t.StatusKlembordNietBeschikbaar()));
        },
        {}, klembord != nullptr ? klembord : Get());
}

} // namespace vdv
