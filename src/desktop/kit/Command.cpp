/*
 * Guards an action with a predicate and remembers the last answer in `laatste_`, so that only a
 * change is signalled.
 */
#include "desktop/kit/Command.h"

namespace vdv {

Command::Command(Uitvoering uitvoering, Voorwaarde voorwaarde, QObject* ouder)
    : QObject(ouder), uitvoering_(std::move(uitvoering)), voorwaarde_(std::move(voorwaarde))
{
    // The predicate is called during construction: what it reads must exist by now.
    laatste_ = VoorwaardeVoldaan();
}

bool Command::canExecute() const
{
    return VoorwaardeVoldaan();
}

void Command::execute(const QVariant& parameter)
{
    if (!canExecute()) return;
    Voer(parameter);
}

void Command::VerversKanUitvoeren()
{
    const bool nu = canExecute();
    if (nu == laatste_) return;
    // Stored before the signal, so a slot that calls back here compares with the new answer.
    laatste_ = nu;
    emit canExecuteChanged();
}

} // namespace vdv
