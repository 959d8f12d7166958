#pragma once

// The logger that writes: one line per message appended to "debug.log", a header at the
// start of every session and a closing line at its end. Every service of the program
// logs through the one instance that SternwaldLog owns.
//
// A line reads "HH:mm:ss.fffZ [LEVEL] File.Member: text" with the time of day in UTC, the
// caller's source file without folder and extension and the calling function's name.
// The file is UTF-8 without byte-order mark, each line flushed as it is written (the file
// is complete up to the last message if the process dies) and readable by other
// processes meanwhile. Older files are kept beside it as debug.1.log (newest) to
// debug.4.log (oldest); the file is rotated only when logging starts, once it has reached
// 1 MiB, so one session never loses its beginning.
//
// No operation raises an error: a log that cannot be opened or written drops messages, and
// the reason it could not be opened is kept (SchrijfFout).

#include "core/interfaces/ISternwaldLogger.h"
#include "platform/log/SternwaldLogNiveau.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace vdv {

class SternwaldFileLogger final : public ISternwaldLogger {
public:
    using SchijfRuimteFunctieType = std::function<std::optional<std::int64_t>(const std::string& pad)>;
    using KlokType = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::int64_t RotatieGrens = 1'048'576;
    static constexpr std::int64_t WeinigRuimteGrens = 104'857'600;

    // The default path; touches nothing on disk.
    SternwaldFileLogger();
    explicit SternwaldFileLogger(std::string logPad);
    ~SternwaldFileLogger() override;

    SternwaldFileLogger(const SternwaldFileLogger&) = delete;
    SternwaldFileLogger& operator=(const SternwaldFileLogger&) = delete;

    // The local application-data folder ($XDG_DATA_HOME, else ~/.local/share), then
    // "Sternwald", then "debug.log"; worked out once per process.
    static const std::string& StandaardLogPad();

    const std::string& LogPad() const noexcept { return logPad_; }

    SternwaldLogNiveau MinimumNiveau() const noexcept { return minimum_.load(); }
    void ZetMinimumNiveau(SternwaldLogNiveau niveau) noexcept { minimum_.store(niveau); }

    // Asked once, by Init, for LogPad; by default SchijfRuimteHelper::GetVrijeRuimte.
    void ZetSchijfRuimteFunctie(SchijfRuimteFunctieType functie);
    // The clock of the session header and the session length; by default the system clock.
    void ZetKlok(KlokType klok);

    // Opens the session; a second call while open does nothing.
    void Init();
    // The system's error number when the last Init could not open the session (the folder
    // or the file could not be made, opened or written); none once it opened. Every message
    // of that session is dropped: the start tells the user so, once.
    std::optional<int> SchrijfFout() const;
    // The closing line with the reason ("Normaal" when none), then closes the file. A
    // later Init starts a new session in the same file.
    void Close(std::optional<std::string_view> reden = std::nullopt);
    // Closes the file without a closing line.
    void Dispose();
    bool IsGeinitialiseerd() const;

    void Info(std::string_view bericht, std::source_location waar = std::source_location::current()) override;
    void Waarschuwing(std::string_view bericht, std::source_location waar = std::source_location::current()) override;
    // With an error: a second ERROR line holding the error's type and message (and those
    // of the errors nested in it).
    void Fout(std::string_view bericht, std::exception_ptr ex = nullptr,
              std::source_location waar = std::source_location::current()) override;

    // One line; member and source path as the caller gives them.
    void Write(SternwaldLogNiveau niveau, std::string_view member, std::string_view bronPad, std::string_view bericht);

    // The size rotation; Init runs it before opening the file.
    void RoteerIndienNodig();

    // "Main" out of "int vdv::Program::Main(int, char**)": the function's own name
    // without class, namespace, return type and parameters.
    static std::string MemberNaam(std::string_view functieNaam);
    // "Program" out of "/src/desktop/shell/Program.cpp".
    static std::string BronNaam(std::string_view bronPad);
    // The type and message of an error, with the errors nested in it.
    static std::string FoutTekst(const std::exception_ptr& ex);

private:
    bool SchrijfRegel(const std::string& regel); // under slot_
    void SluitBestand();                         // under slot_

    const std::string logPad_;
    std::atomic<SternwaldLogNiveau> minimum_{SternwaldLogNiveau::Info};
    SchijfRuimteFunctieType schijfRuimte_;
    KlokType klok_;

    mutable std::mutex slot_;
    std::FILE* bestand_ = nullptr;
    std::chrono::system_clock::time_point sessieStart_{};
    bool geinitialiseerd_ = false;
    std::optional<int> schrijfFout_;
};

} // namespace vdv
