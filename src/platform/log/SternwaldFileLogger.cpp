/*
 * Writes the program's log as sessions in one file. Init rotates old files, opens the current one
 * and writes a header; Write then formats each message and appends it, and Close or Dispose ends
 * the session. Info, Waarschuwing and Fout turn the caller's source location into a member and
 * file name and pass through Write. One mutex, slot_, guards the file handle, the session state
 * and the replaceable clock and disk-space functions, while the minimum level is atomic and read
 * without it. The mutex is not recursive, so the private helpers that touch the file rely on their
 * caller holding it.
 */
#include "platform/log/SternwaldFileLogger.h"

#include "core/bestanden/PriveOpslag.h"
#include "platform/systeem/SchijfRuimteHelper.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <fcntl.h>
#include <filesystem>
#include <stdio.h>
#include <sys/utsname.h>
#include <typeinfo>

namespace vdv {

namespace fs = std::filesystem;

namespace {

std::tm UtcDelen(std::chrono::system_clock::time_point t)
{
    const std::time_t s = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    ::gmtime_r(&s, &tm);
    return tm;
}

// "HH:mm:ss.fff" in UTC.
std::string TijdVanDag(std::chrono::system_clock::time_point t)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    // The remainder is negative for times before 1970, so it is shifted into 0 to 999. One
    // millisecond before the epoch gives 999, and flooring the seconds gives 23:59:59, so both
    // parts agree.
    const auto rest = static_cast<int>(((ms % 1000) + 1000) % 1000);
    const std::tm tm = UtcDelen(std::chrono::floor<std::chrono::seconds>(t));
    std::array<char, 48> buf{};
    std::snprintf(buf.data(), buf.size(), "%02d:%02d:%02d.%03d", tm.tm_hour, tm.tm_min, tm.tm_sec, rest);
    return buf.data();
}

// "yyyy-MM-dd HH:mm:ss" in UTC.
std::string DatumTijd(std::chrono::system_clock::time_point t)
{
    const std::tm tm = UtcDelen(t);
    std::array<char, 64> buf{};
    std::snprintf(buf.data(), buf.size(), "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf.data();
}

std::string TweeCijfers(long long n)
{
    // Pads to at least two digits and never cuts: 7 becomes "07", 123 stays "123".
    std::string s = std::to_string(n);
    return s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
}

std::string ProgrammaPad()
{
    std::error_code ec;
    auto pad = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : pad.string();
}

std::string BesturingsSysteem()
{
    struct utsname u {};
    if (::uname(&u) != 0) return "Unix";
    return std::string(u.sysname) + " " + u.release;
}

std::string Looptijd()
{
    // A __cplusplus of 202002 gives 2020 after the division and 20 after the remainder, so
    // "C++20".
    std::string tekst = "C++" + std::to_string(__cplusplus / 100 % 100);
#if defined(__clang__)
    tekst += ", Clang " __clang_version__;
#elif defined(__GNUC__)
    tekst += ", GCC " __VERSION__;
#endif
#if defined(_GLIBCXX_RELEASE)
    tekst += ", libstdc++ " + std::to_string(_GLIBCXX_RELEASE);
#endif
    return tekst;
}

std::string Ontleed(const char* naam)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into a string and then
    // freed; free accepts the null pointer of a failed call. On failure the raw type name is used.
    char* leesbaar = abi::__cxa_demangle(naam, nullptr, nullptr, &status);
    std::string uit = (status == 0 && leesbaar != nullptr) ? leesbaar : naam;
    std::free(leesbaar);
    return uit;
}

void VoegFoutToe(std::string& uit, const std::exception_ptr& ex, int diepte)
{
    // A null pointer ends the chain without an arrow. The depth limit lets through at most nine
    // errors, 0 to 8, so a very long chain cannot recurse without bound.
    if (!ex || diepte > 8) return;
    if (diepte > 0) uit += " ---> ";
    try {
        // Rethrowing is how the type and text of an exception_ptr are reached. The typeid of the
        // reference gives the thrown type, not std::exception.
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        uit += Ontleed(typeid(e).name());
        uit += ": ";
        uit += e.what();
        // An error thrown with std::throw_with_nested also derives from std::nested_exception,
        // which this cast finds; its inner error is then appended after " ---> ".
        if (const auto* genest = dynamic_cast<const std::nested_exception*>(&e)) {
            VoegFoutToe(uit, genest->nested_ptr(), diepte + 1);
        }
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        uit += type != nullptr ? Ontleed(type->name()) : std::string("onbekende fout");
    }
}

// Renames without replacing an existing target; false when it could not.
bool HernoemZonderOverschrijven(const fs::path& van, const fs::path& naar)
{
    if (::renameat2(AT_FDCWD, van.c_str(), AT_FDCWD, naar.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only a kernel or file system that does not know the flag goes on to the fallback; another
    // error, such as an existing target, is final.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: test, then rename (the log folder is the user's own).
    std::error_code ec;
    // The test has to come first because fs::rename replaces an existing file.
    if (fs::exists(naar, ec)) return false;
    fs::rename(van, naar, ec);
    return !ec;
}

} // namespace

SternwaldFileLogger::SternwaldFileLogger() : SternwaldFileLogger(StandaardLogPad()) {}

SternwaldFileLogger::SternwaldFileLogger(std::string logPad)
    : logPad_(std::move(logPad)),
      schijfRuimte_([](const std::string& pad) { return SchijfRuimteHelper::GetVrijeRuimte(pad); }),
      klok_([] { return std::chrono::system_clock::now(); })
{
}

SternwaldFileLogger::~SternwaldFileLogger()
{
    // Ends without a closing line; a session that should have one must be closed with Close
    // beforehand.
    Dispose();
}

const std::string& SternwaldFileLogger::StandaardLogPad()
{
    // The static is initialised once, also when threads race for it, so later changes to the
    // environment have no effect. Without a usable XDG_DATA_HOME or HOME the path becomes
    // "/tmp/.local/share/Sternwald/debug.log".
    static const std::string pad = [] {
        fs::path basis;
        const char* xdg = std::getenv("XDG_DATA_HOME");
        if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) {
            basis = xdg;
        } else {
            const char* home = std::getenv("HOME");
            basis = fs::path(home != nullptr && *home != '\0' ? home : "/tmp") / ".local" / "share";
        }
        return (basis / "Sternwald" / "debug.log").string();
    }();
    return pad;
}

void SternwaldFileLogger::ZetSchijfRuimteFunctie(SchijfRuimteFunctieType functie)
{
    std::lock_guard slot(slot_);
    // An empty function is accepted here; Init then skips the disk-space check.
    schijfRuimte_ = std::move(functie);
}

void SternwaldFileLogger::ZetKlok(KlokType klok)
{
    std::lock_guard slot(slot_);
    // An empty clock is ignored, because klok_ is called elsewhere without a test.
    if (klok) klok_ = std::move(klok);
}

bool SternwaldFileLogger::IsGeinitialiseerd() const
{
    std::lock_guard slot(slot_);
    return geinitialiseerd_;
}

void SternwaldFileLogger::Init()
{
    // The lock is held for the whole start, including the calls to the clock and the disk-space
    // function. Those functions must not call back into a method of this logger that takes slot_,
    // or the thread would block on itself.
    std::lock_guard slot(slot_);
    if (geinitialiseerd_) return;
    schrijfFout_.reset();
    try {
        sessieStart_ = klok_();
        const fs::path pad(logPad_);
        if (pad.has_parent_path()) PriveOpslag::MaakMap(pad.parent_path().string());
        RoteerIndienNodig();

        std::error_code ec;
        // Measured after the rotation and before the file is made, so blank lines separate
        // sessions only when earlier text is still in this file. The final !ec matters: a failed
        // file_size returns the largest value, which would pass as content.
        const bool hadInhoud = fs::exists(pad, ec) && fs::file_size(pad, ec) > 0 && !ec;

        PriveOpslag::MaakBestand(logPad_);
        // Cleared so that an old error number is not reported as the reason; EIO stands in when
        // the failed call sets none.
        errno = 0;
        bestand_ = std::fopen(logPad_.c_str(), "ab");
        if (bestand_ == nullptr) {
            schrijfFout_ = errno != 0 ? errno : EIO;
            return;
        }
        // setvbuf must come before the first write to the stream. With full buffering a line stays
        // in memory until the flush in SchrijfRegel.
        std::setvbuf(bestand_, nullptr, _IOFBF, 4096);

        std::string kop;
        if (hadInhoud) kop += "\n\n";
        kop += "=== Nieuwe sessie gestart: " + DatumTijd(sessieStart_) + "Z ===\n";
        kop += "LogPad:       " + logPad_ + "\n";
        const std::string programma = ProgrammaPad();
        kop += "ProcessPath:  " + programma + "\n";
        kop +=
            "BaseDir:      " + (programma.empty() ? std::string() : fs::path(programma).parent_path().string() + "/") +
            "\n";
        kop += "OS:           " + BesturingsSysteem() + "\n";
        kop += "Runtime:      " + Looptijd() + "\n";
        kop += std::string(60, '-') + "\n";

        std::optional<std::int64_t> vrij;
        try {
            if (schijfRuimte_) vrij = schijfRuimte_(logPad_);
        } catch (...) {
            // A failed measurement only leaves out the warning; the session still opens.
            vrij.reset();
        }
        // The limit itself counts as low. With 52,428,800 bytes free the header reports 50 MB.
        if (vrij && *vrij <= WeinigRuimteGrens) {
            kop += "!!! WAARSCHUWING: Weinig schijfruimte \u2014 " + std::to_string(*vrij / 1'048'576) +
                   " MB vrij op " + SchijfRuimteHelper::GetSchijfRoot(logPad_) +
                   " \u2014 risico op databasecorruptie !!!\n";
        }
        errno = 0;
        if (!SchrijfRegel(kop)) {
            schrijfFout_ = errno != 0 ? errno : EIO;
            SluitBestand();
            return;
        }
        // Set only once the header is on its way to the file, so Write and Close act on no session
        // whose start failed.
        geinitialiseerd_ = true;
    } catch (const fs::filesystem_error& e) {
        // The folder or the file could not be made.
        schrijfFout_ = e.code().value() != 0 ? e.code().value() : EIO;
        SluitBestand();
        geinitialiseerd_ = false;
    } catch (...) {
        schrijfFout_ = EIO;
        SluitBestand();
        geinitialiseerd_ = false;
    }
}

std::optional<int> SternwaldFileLogger::SchrijfFout() const
{
    std::lock_guard slot(slot_);
    return schrijfFout_;
}

void SternwaldFileLogger::Close(std::optional<std::string_view> reden)
{
    std::lock_guard slot(slot_);
    // Without an open file there is nothing to close, so a second Close adds no second closing
    // line.
    if (!geinitialiseerd_ || bestand_ == nullptr) return;
    try {
        const auto nu = klok_();
        const auto duur = std::chrono::duration_cast<std::chrono::seconds>(nu - sessieStart_).count();
        // A clock set back during the session would give a negative length, which is shown as
        // zero. A length of 3725 seconds reads 01:02:05, and the hours run on past 24.
        const auto positief = duur < 0 ? 0 : duur;
        std::string regel =
            "=== Sternwald afgesloten: " + DatumTijd(nu) + "Z, sessieduur: " + TweeCijfers(positief / 3600) + ":" +
            TweeCijfers(positief / 60 % 60) + ":" + TweeCijfers(positief % 60) +
            ", reden: " + std::string(reden.has_value() ? *reden : std::string_view("Normaal")) + " ===\n";
        SchrijfRegel(regel);
    } catch (...) {
        // The closing line is a courtesy; the file is closed below all the same.
    }
    SluitBestand();
    geinitialiseerd_ = false;
}

void SternwaldFileLogger::Dispose()
{
    std::lock_guard slot(slot_);
    SluitBestand();
    geinitialiseerd_ = false;
}

void SternwaldFileLogger::Info(std::string_view bericht, std::source_location waar)
{
    Write(SternwaldLogNiveau::Info, MemberNaam(waar.function_name()), waar.file_name(), bericht);
}

void SternwaldFileLogger::Waarschuwing(std::string_view bericht, std::source_location waar)
{
    Write(SternwaldLogNiveau::Waarschuwing, MemberNaam(waar.function_name()), waar.file_name(), bericht);
}

void SternwaldFileLogger::Fout(std::string_view bericht, std::exception_ptr ex, std::source_location waar)
{
    const std::string member = MemberNaam(waar.function_name());
    Write(SternwaldLogNiveau::Fout, member, waar.file_name(), bericht);
    // The level is tested here too, so no error text is built for a line that Write would drop.
    // The two lines are separate writes, so another thread's message can land between them.
    if (ex && SternwaldLogNiveau::Fout >= MinimumNiveau()) {
        Write(SternwaldLogNiveau::Fout, member, waar.file_name(), FoutTekst(ex));
    }
}

void SternwaldFileLogger::Write(SternwaldLogNiveau niveau, std::string_view member, std::string_view bronPad,
                                std::string_view bericht)
{
    if (niveau < MinimumNiveau()) return;
    std::string regel;
    try {
        regel.reserve(40 + member.size() + bericht.size());
        std::chrono::system_clock::time_point nu;
        {
            std::lock_guard slot(slot_);
            // Only the clock is read under the lock, since ZetKlok may replace it; the text is
            // built outside so that threads wait less. Lines can therefore land in a slightly
            // different order than their times.
            nu = klok_();
        }
        regel += TijdVanDag(nu);
        regel += "Z [";
        regel += NiveauNaam(niveau);
        regel += "] ";
        regel += BronNaam(bronPad);
        regel += '.';
        regel += member;
        regel += ": ";
        regel += bericht;
        regel += '\n';
    } catch (...) {
        // If the text cannot be built, for instance for lack of memory, this message is dropped
        // and the caller notices nothing.
        return;
    }
    std::lock_guard slot(slot_);
    if (!geinitialiseerd_ || bestand_ == nullptr) return;
    if (!SchrijfRegel(regel)) SluitBestand(); // stays initialised: the rest of the session is dropped
}

bool SternwaldFileLogger::SchrijfRegel(const std::string& regel)
{
    if (bestand_ == nullptr) return false;
    // A short write counts as failure, as does a failed flush; the caller decides what to do with
    // the file.
    if (std::fwrite(regel.data(), 1, regel.size(), bestand_) != regel.size()) return false;
    return std::fflush(bestand_) == 0;
}

void SternwaldFileLogger::SluitBestand()
{
    if (bestand_ == nullptr) return;
    std::fclose(bestand_);
    // Clearing the pointer makes a repeated call harmless and tells the writers that the file is
    // gone.
    bestand_ = nullptr;
}

void SternwaldFileLogger::RoteerIndienNodig()
{
    // Works on paths alone and takes no lock. Call it while the file is closed: an open stream
    // would keep writing to the renamed file.
    try {
        const fs::path pad(logPad_);
        std::error_code ec;
        if (!fs::exists(pad, ec)) return;
        const auto grootte = fs::file_size(pad, ec);
        // A file of 1,048,575 bytes stays; one of 1,048,576 is rotated.
        if (ec || grootte < static_cast<std::uintmax_t>(RotatieGrens)) return;

        const fs::path map = pad.parent_path();
        const std::string basis = pad.stem().string();
        const std::string extensie = pad.extension().string();
        const auto genummerd = [&](int n) { return map / (basis + "." + std::to_string(n) + extensie); };

        // The oldest file goes first and the others move up from high to low, 3 to 4, 2 to 3, 1 to
        // 2. Each move needs a free target, because the rename refuses to replace a file.
        if (fs::exists(genummerd(4), ec)) fs::remove(genummerd(4), ec);
        for (int n = 3; n >= 1; --n) {
            if (fs::exists(genummerd(n), ec)) HernoemZonderOverschrijven(genummerd(n), genummerd(n + 1));
        }
        // If debug.1.log is still there, this rename fails and the current file simply grows on.
        HernoemZonderOverschrijven(pad, genummerd(1));
    } catch (...) {
        // A rotation that fails leaves the current file to be appended to.
    }
}

std::string SternwaldFileLogger::MemberNaam(std::string_view f)
{
    // Cut at the parameter list: the first '(' outside template brackets.
    int diepte = 0;
    std::size_t eind = f.size();
    // Counting the brackets skips a '(' inside template arguments, as in "std::function<void(int)>
    // A::Geef(int)", where the cut falls after "Geef".
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '<')
            ++diepte;
        else if (c == '>' && diepte > 0)
            --diepte;
        else if (c == '(' && diepte == 0) {
            eind = i;
            break;
        }
    }
    std::string_view naam = f.substr(0, eind);
    // Drop template arguments of the function itself ("Geef<T>").
    if (!naam.empty() && naam.back() == '>') {
        int d = 0;
        // Walks back to the '<' that matches the last '>', so nested arguments go as a whole:
        // "Geef<std::vector<int>>" becomes "Geef".
        for (std::size_t i = naam.size(); i-- > 0;) {
            if (naam[i] == '>')
                ++d;
            else if (naam[i] == '<' && --d == 0) {
                naam = naam.substr(0, i);
                break;
            }
        }
    }
    // Runs after the template arguments are gone; otherwise "Geef<std::string>" would yield
    // "string>". The last colon or space then ends the scope or return type.
    const std::size_t scheiding = naam.find_last_of(": ");
    if (scheiding != std::string_view::npos) naam = naam.substr(scheiding + 1);
    return std::string(naam);
}

std::string SternwaldFileLogger::BronNaam(std::string_view bronPad)
{
    if (bronPad.empty()) return {};
    return fs::path(bronPad).stem().string();
}

std::string SternwaldFileLogger::FoutTekst(const std::exception_ptr& ex)
{
    std::string uit;
    // Depth 0 marks the outermost error, which gets no arrow; a null pointer gives an empty text.
    VoegFoutToe(uit, ex, 0);
    return uit;
}

} // namespace vdv
