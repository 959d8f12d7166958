/*
 * Runs the command through its AchtergrondTaak, whose busy flag drives both `busy` and canExecute;
 * the base gets an empty Uitvoering, as execute is overridden here and does not go through Voer.
 */
#include "desktop/kit/AsyncCommand.h"

namespace vdv {

AsyncCommand::AsyncCommand(ITaakUitvoerder& uitvoerder, Werk werk, FoutAfhandeling fout, Voorwaarde voorwaarde,
                           QObject* ouder)
    : Command({}, std::move(voorwaarde), ouder), werk_(std::move(werk)), fout_(std::move(fout)), taak_(uitvoerder)
{
    taak_.ZetBezigGewijzigd([this](bool) {
        emit busyChanged();
        VerversKanUitvoeren();
    });
}

bool AsyncCommand::canExecute() const
{
    return !taak_.IsBezig() && VoorwaardeVoldaan();
}

void AsyncCommand::execute(const QVariant& parameter)
{
    if (!canExecute()) return;
    // Work and parameter are copied into the run, so the worker thread does not touch the command
    // itself.
    taak_.Start<std::function<void()>>(
        [werk = werk_, parameter](std::stop_token ct) -> std::function<void()> { return werk(parameter, ct); },
        [](std::function<void()> afronding) {
            if (afronding) afronding();
        },
        fout_);
}

void AsyncCommand::cancel()
{
    // `fout_` is not called for a cancelled run.
    taak_.Annuleer();
}

} // namespace vdv
