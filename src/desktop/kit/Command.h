#pragma once

// The command of a view model that a layout binds to a button or menu item:
//
//   Button { enabled: vm.opslaanCommand.canExecute; onClicked: vm.opslaanCommand.execute() }
//
// `canExecute` asks the view model's predicate; the view model calls VerversKanUitvoeren
// whenever an input of that predicate changed, which raises canExecuteChanged only when
// the answer did change. execute() does nothing while canExecute is false, so a layout
// that forgot to bind `enabled` cannot start what may not run. A view model creates its
// commands once, as children, and exposes them as CONSTANT properties.

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace vdv {

class Command : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Commands are made by their view model.")
    Q_PROPERTY(bool canExecute READ canExecute NOTIFY canExecuteChanged)

public:
    using Uitvoering = std::function<void(const QVariant& parameter)>;
    using Voorwaarde = std::function<bool()>;

    Command(Uitvoering uitvoering, Voorwaarde voorwaarde, QObject* ouder);
    explicit Command(Uitvoering uitvoering, QObject* ouder = nullptr) : Command(std::move(uitvoering), {}, ouder) {}

    virtual bool canExecute() const;
    Q_INVOKABLE virtual void execute(const QVariant& parameter = QVariant());

    // Re-asks the predicate; raises canExecuteChanged when the answer changed.
    void VerversKanUitvoeren();

signals:
    void canExecuteChanged();

protected:
    bool VoorwaardeVoldaan() const { return !voorwaarde_ || voorwaarde_(); }
    void Voer(const QVariant& parameter)
    {
        if (uitvoering_) uitvoering_(parameter);
    }

private:
    Uitvoering uitvoering_;
    Voorwaarde voorwaarde_;
    mutable bool laatste_ = true;
};

} // namespace vdv
