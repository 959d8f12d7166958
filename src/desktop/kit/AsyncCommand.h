#pragma once

// A command whose work blocks: execute() runs it on the worker pool with a stop token,
// `busy` is true meanwhile (and canExecute false, so it cannot run twice at once), and the
// result is handed back on the user-interface thread. cancel() asks the work to stop and
// drops its result.
//
//   exporteer_ = AsyncCommand::Maak<std::string>(
//       this, uitvoerder,
//       [dienst = dienst_, pad](const QVariant&, std::stop_token ct) { return dienst->Exporteer(pad, ct); },
//       [this](std::string bestand) { ZetStatus(bestand); },
//       [this](std::exception_ptr fout) { ZetStatus(fout); });
//
// The work captures values and shared services, never the view model (it runs on another
// thread); the handlers may use the view model.

#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"

#include <exception>
#include <memory>
#include <stop_token>

namespace vdv {

class AsyncCommand : public Command {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Commands are made by their view model.")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // The work, given the parameter, returns what must happen on the user-interface thread.
    using Werk = std::function<std::function<void()>(const QVariant& parameter, std::stop_token ct)>;
    using FoutAfhandeling = std::function<void(std::exception_ptr)>;

    AsyncCommand(ITaakUitvoerder& uitvoerder, Werk werk, FoutAfhandeling fout, Voorwaarde voorwaarde, QObject* ouder);

    template <class T>
    static AsyncCommand* Maak(QObject* ouder, ITaakUitvoerder& uitvoerder,
                              std::function<T(const QVariant&, std::stop_token)> werk, std::function<void(T)> klaar,
                              FoutAfhandeling fout = {}, Voorwaarde voorwaarde = {})
    {
        return new AsyncCommand(
            uitvoerder,
            [werk = std::move(werk), klaar = std::move(klaar)](const QVariant& p,
                                                               std::stop_token ct) -> std::function<void()> {
                auto uitslag = std::make_shared<T>(werk(p, ct));
                return [uitslag, klaar] {
                    if (klaar) klaar(std::move(*uitslag));
                };
            },
            std::move(fout), std::move(voorwaarde), ouder);
    }

    bool busy() const noexcept { return taak_.IsBezig(); }
    bool canExecute() const override;
    Q_INVOKABLE void execute(const QVariant& parameter = QVariant()) override;
    Q_INVOKABLE void cancel();

signals:
    void busyChanged();

private:
    Werk werk_;
    FoutAfhandeling fout_;
    AchtergrondTaak taak_;
};

} // namespace vdv
