#include "platform/log/SternwaldLog.h"

#include "core/base/Fouten.h"

#include <mutex>

namespace vdv {

namespace {

std::mutex& InitSlot()
{
    static std::mutex slot;
    return slot;
}

// Read without the lock by the message operations: an atomic shared pointer.
std::atomic<std::shared_ptr<SternwaldFileLogger>>& Sink()
{
    static std::atomic<std::shared_ptr<SternwaldFileLogger>> sink;
    return sink;
}

std::mutex& RedenSlot()
{
    static std::mutex slot;
    return slot;
}

std::optional<std::string>& AfsluitReden()
{
    static std::optional<std::string> reden;
    return reden;
}

} // namespace

void SternwaldLog::Init(std::optional<std::string> pad)
{
    std::shared_ptr<SternwaldFileLogger> logger;
    {
        std::lock_guard slot(InitSlot());
        logger = Sink().load();
        if (!logger) {
            logger =
                pad ? std::make_shared<SternwaldFileLogger>(std::move(*pad)) : std::make_shared<SternwaldFileLogger>();
            Sink().store(logger);
        }
    }
    logger->Init();
}

SternwaldFileLogger& SternwaldLog::Instance()
{
    auto logger = Sink().load();
    if (!logger) throw OngeldigeBewerkingFout("SternwaldLog.Init() moet aangeroepen zijn vóór SternwaldLog.Instance.");
    return *logger;
}

std::shared_ptr<SternwaldFileLogger> SternwaldLog::Gedeeld()
{
    auto logger = Sink().load();
    if (!logger) throw OngeldigeBewerkingFout("SternwaldLog.Init() moet aangeroepen zijn vóór SternwaldLog.Instance.");
    return logger;
}

std::string SternwaldLog::LogPad()
{
    auto logger = Sink().load();
    return logger ? logger->LogPad() : std::string();
}

void SternwaldLog::Info(std::string_view bericht, std::source_location waar)
{
    if (auto logger = Sink().load()) logger->Info(bericht, waar);
}

void SternwaldLog::Warn(std::string_view bericht, std::source_location waar)
{
    if (auto logger = Sink().load()) logger->Waarschuwing(bericht, waar);
}

void SternwaldLog::Error(std::string_view bericht, std::exception_ptr ex, std::source_location waar)
{
    if (auto logger = Sink().load()) logger->Fout(bericht, std::move(ex), waar);
}

void SternwaldLog::SetAfsluitReden(std::string reden)
{
    std::lock_guard slot(RedenSlot());
    AfsluitReden() = std::move(reden);
}

void SternwaldLog::Close(std::optional<std::string_view> reden)
{
    auto logger = Sink().load();
    if (!logger) return;
    if (reden) {
        logger->Close(reden);
        return;
    }
    std::optional<std::string> bewaard;
    {
        std::lock_guard slot(RedenSlot());
        bewaard = AfsluitReden();
    }
    if (bewaard)
        logger->Close(std::string_view(*bewaard));
    else
        logger->Close();
}

void SternwaldLog::ZetTerugVoorToets()
{
    std::lock_guard slot(InitSlot());
    if (auto logger = Sink().exchange(nullptr)) logger->Dispose();
    std::lock_guard reden(RedenSlot());
    AfsluitReden().reset();
}

} // namespace vdv
