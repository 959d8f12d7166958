/*
 * Turns work and its outcome into one step for `lever`, whether the work returned or threw; when
 * and on which thread that step runs is up to `lever`.
 */
#include "desktop/kit/AchtergrondWerk.h"

#include "platform/log/SternwaldLog.h"

namespace vdv::achtergrond {

Werk ZonderUitslag(std::function<void(std::stop_token)> werk, Stap klaar)
{
    return [werk = std::move(werk), klaar = std::move(klaar)](std::stop_token ct) -> Stap {
        werk(ct);
        return klaar;
    };
}

void VoerUit(const Werk& werk, std::stop_token token, Fout fout, const std::function<void(Stap)>& lever,
             std::source_location waar)
{
    try {
        lever(werk(token));
    } catch (...) {
        // The exception is captured here, inside the catch, because the step may run after it has
        // ended.
        lever([fout = std::move(fout), e = std::current_exception(), waar] {
            if (fout)
                fout(e);
            else
                SternwaldLog::Error("UnobservedTaskException", e, waar);
        });
    }
}

} // namespace vdv::achtergrond
