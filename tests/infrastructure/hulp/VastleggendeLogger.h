#pragma once

// A logger for tests that keeps every line with its level and whether an error was
// attached. Safe to use from several threads.

#include "core/interfaces/ISternwaldLogger.h"

#include <exception>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace vdv::testhulp {

class VastleggendeLogger final : public ISternwaldLogger {
public:
    struct Regel {
        std::string Niveau; // "INFO", "WARN" or "ERROR"
        std::string Tekst;
        bool HeeftFout = false;
    };

    void Info(std::string_view bericht, std::source_location = std::source_location::current()) override
    {
        Voeg("INFO", bericht, false);
    }
    void Waarschuwing(std::string_view bericht, std::source_location = std::source_location::current()) override
    {
        Voeg("WARN", bericht, false);
    }
    void Fout(std::string_view bericht, std::exception_ptr ex = nullptr,
              std::source_location = std::source_location::current()) override
    {
        Voeg("ERROR", bericht, ex != nullptr);
    }

    std::vector<Regel> Regels() const
    {
        std::lock_guard slot(slot_);
        return regels_;
    }

    // The lines of one level ("" for any) whose text contains `deel`.
    std::vector<Regel> Met(std::string_view niveau, std::string_view deel = {}) const
    {
        std::vector<Regel> uit;
        for (const Regel& r : Regels()) {
            if ((niveau.empty() || r.Niveau == niveau) && r.Tekst.find(deel) != std::string::npos) uit.push_back(r);
        }
        return uit;
    }

    void Wis()
    {
        std::lock_guard slot(slot_);
        regels_.clear();
    }

private:
    void Voeg(const char* niveau, std::string_view bericht, bool fout)
    {
        std::lock_guard slot(slot_);
        regels_.push_back({niveau, std::string(bericht), fout});
    }

    mutable std::mutex slot_;
    std::vector<Regel> regels_;
};

} // namespace vdv::testhulp
