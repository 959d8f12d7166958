// The repair window of a damaged database for its layout tests, as `OnderhoudFabriek`.
#include "core/interfaces/DatabaseToestand.h"
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"
#include "desktop/qml/TestFabriek.h"

#include <stdexcept>

namespace vdv {

class OnderhoudFabriek : public QObject {
    Q_OBJECT
public:
    OnderhoudFabriek(TestFabriek&, QObject* ouder) : QObject(ouder) {}

    // A repair window for a damaged database whose check failed with `oorzaak`.
    Q_INVOKABLE QObject* herstel(const QString& pad, const QString& oorzaak, const QString& logPad)
    {
        DatabaseToestand t{DatabaseStatus::Corrupt, std::make_exception_ptr(std::runtime_error(oorzaak.toStdString())),
                           pad.toStdString()};
        return new DatabaseHerstelViewModel(t, logPad.toStdString());
    }
    Q_INVOKABLE int herstelResultaat(QObject* vm) const
    {
        auto* h = qobject_cast<DatabaseHerstelViewModel*>(vm);
        return h != nullptr ? static_cast<int>(h->Resultaat()) : -1;
    }
};

namespace {
const TestFabriekRegistratie<OnderhoudFabriek> registratie("OnderhoudFabriek");
} // namespace

} // namespace vdv

#include "OnderhoudFabriek.moc"
