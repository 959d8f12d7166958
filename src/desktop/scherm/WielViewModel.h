#pragma once

// The base of a screen that draws wheels: a LocalizedViewModel with the wheel context its
// layout gives every wheel, `omgeving: vm.wielOmgeving`. The screen's opener hands it the
// program's context of the current language (VolgWielOmgeving, from the service container);
// without one the screen draws with a default context of its own. After a language switch
// the property is another context. User-interface thread only.

#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vdv {

class WielViewModel : public vdv::LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view model is made by the screen that shows it.")
    Q_PROPERTY(vdv::WielOmgeving* wielOmgeving READ wielOmgeving NOTIFY wielOmgevingChanged)

public:
    explicit WielViewModel(QObject* ouder = nullptr)
        : LocalizedViewModel(ouder), wiel_(this, [this] { emit wielOmgevingChanged(); })
    {
    }

    WielOmgeving* wielOmgeving() const noexcept { return wiel_.Huidig(); }
    // The program's wheel context of the current language; none keeps the default context.
    void VolgWielOmgeving(std::shared_ptr<WielOmgevingPerTaal> bron) { wiel_.Volg(std::move(bron)); }

signals:
    void wielOmgevingChanged();

private:
    WielOmgevingVolger wiel_;
};

} // namespace vdv
