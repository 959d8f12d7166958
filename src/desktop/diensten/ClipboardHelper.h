#pragma once

// Text and images to and from the system clipboard. A clipboard that does not take the data
// (another program holds it for a moment) is tried three times, 100 ms apart, without
// blocking the user-interface thread; after the third refusal one warning is logged and
// the caller hears false (or none). All of it runs on the user-interface thread.

#include <QImage>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

namespace vdv {

// One clipboard; false or none means it is busy now.
class IKlembord {
public:
    virtual ~IKlembord() = default;
    virtual bool ZetTekst(const QString& tekst) = 0;
    virtual bool ZetAfbeelding(const QImage& afbeelding) = 0;
    // The text on it (none when it holds no text); `bezig` set when it could not be read.
    virtual std::optional<QString> LeesTekst(bool& bezig) = 0;
};

class ClipboardHelper {
public:
    static constexpr int Pogingen = 3;
    static constexpr std::chrono::milliseconds Pauze{100};

    ClipboardHelper() = delete;

    // The system clipboard; nullptr without a graphical application.
    static IKlembord* Get();

    static void SetText(const QString& tekst, std::function<void(bool)> klaar, std::stop_token ct = {},
                        IKlembord* klembord = Get());
    static void SetImage(const QImage& afbeelding, std::function<void(bool)> klaar, std::stop_token ct = {},
                         IKlembord* klembord = Get());
    static void GetText(std::function<void(std::optional<QString>)> klaar, std::stop_token ct = {},
                        IKlembord* klembord = Get());

    // A screen's copy command: puts the text on the clipboard (the system's when `klembord` is
    // nullptr) and hands `status` whether it took and the status line that says so ("Gekopieerd"
    // or that the clipboard is not available) in the texts current by then. Nothing is called
    // once `eigenaar` is gone, so a screen closed meanwhile hears nothing.
    static void KopieerMetStatus(const QString& tekst, const QObject* eigenaar,
                                 std::function<void(bool gelukt, QString status)> status, IKlembord* klembord);

    // The result codes by which Windows reports a busy clipboard: 0x800401F0 to 0x800401FF
    // (the clipboard's own) and 0x800700AA (resource in use). Qt reports none of them here;
    // the rule stays for data that comes from Windows.
    static bool IsKlembordHResult(std::uint32_t code) noexcept;
};

} // namespace vdv
