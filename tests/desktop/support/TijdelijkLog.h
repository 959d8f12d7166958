#pragma once

// The program's log (SternwaldLog) in a temporary folder for one test, forgotten again
// afterwards; Tekst() reads what was written.

#include "platform/log/SternwaldLog.h"
#include "support/TijdelijkeMap.h"

#include <fstream>
#include <sstream>
#include <string>

namespace vdv::test {

class TijdelijkLog {
public:
    TijdelijkLog()
    {
        SternwaldLog::ZetTerugVoorToets();
        SternwaldLog::Init(Pad());
    }
    ~TijdelijkLog() { SternwaldLog::ZetTerugVoorToets(); }
    TijdelijkLog(const TijdelijkLog&) = delete;
    TijdelijkLog& operator=(const TijdelijkLog&) = delete;

    std::string Pad() const { return map_ / "debug.log"; }
    const TijdelijkeMap& Map() const noexcept { return map_; }

    std::string Tekst() const
    {
        std::ifstream in(Pad());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Lines of that level ("WARN", "ERROR").
    int Aantal(const std::string& niveau) const
    {
        std::istringstream in(Tekst());
        int n = 0;
        for (std::string r; std::getline(in, r);) n += r.find("[" + niveau + "]") != std::string::npos;
        return n;
    }

private:
    TijdelijkeMap map_;
};

} // namespace vdv::test
