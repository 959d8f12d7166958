#pragma once

// The logger of the tests: keeps every line with its level, its text, the calling
// function and whether an error was attached, so a test can check the exact lines a
// service logs. Safe to use from several threads.

#include "core/interfaces/ISternwaldLogger.h"

#include <exception>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace vdv::test {

class VastleggendeLogger final : public ISternwaldLogger {
public:
    struct Regel {
        std::string Niveau; // "INFO", "WARN" or "ERROR"
        std::string Tekst;
        std::string Lid; // the calling function as the source location names it
        bool HeeftFout = false;
    };

    void Info(std::string_view bericht, std::source_location waar = std::source_location::current()) override
    {
        Voeg("INFO", bericht, waar, false);
    }
    void Waarschuwing(std::string_view bericht, std::source_location waar = std::source_location::current()) override
    {
        Voeg("WARN", bericht, waar, false);
    }
    void Fout(std::string_view bericht, std::exception_ptr ex = nullptr,
              std::source_location waar = std::source_location::current()) override
    {
        Voeg("ERROR", bericht, waar, ex != nullptr);
    }

    std::vector<Regel> Regels() const
    {
        std::lock_guard slot(slot_);
        return regels_;
    }

    // Each line as its level, a blank and its text: "WARN DrawText mislukt voor ...".
    std::vector<std::string> Lijnen() const
    {
        std::vector<std::string> uit;
        for (const Regel& r : Regels()) uit.push_back(r.Niveau + " " + r.Tekst);
        return uit;
    }

    // The lines of one level ("" for any) whose text contains `deel`.
    std::vector<Regel> Met(std::string_view niveau, std::string_view deel = {}) const
    {
        std::vector<Regel> uit;
        for (const Regel& r : Regels())
            if ((niveau.empty() || r.Niveau == niveau) && r.Tekst.find(deel) != std::string::npos) uit.push_back(r);
        return uit;
    }

    void Wis()
    {
        std::lock_guard slot(slot_);
        regels_.clear();
    }

private:
    void Voeg(const char* niveau, std::string_view bericht, const std::source_location& waar, bool fout)
    {
        std::lock_guard slot(slot_);
        regels_.push_back({niveau, std::string(bericht), waar.function_name(), fout});
    }

    mutable std::mutex slot_;
    std::vector<Regel> regels_;
};

} // namespace vdv::test
