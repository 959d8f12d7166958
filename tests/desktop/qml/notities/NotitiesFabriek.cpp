// The notes screen on fakes for its layout tests, as `NotitiesFabriek`: a stored natal
// chart with its notes in memory, questions answered yes, writes on the shared pool that
// can be told to fail.
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/notities/NotitiesViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/KaartOmgeving.h"
#include "support/GeheugenNotities.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <deque>
#include <memory>
#include <string>

namespace vdv {

class NotitiesFabriek : public QObject {
    Q_OBJECT
public:
    NotitiesFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // The screen of a stored natal chart with `aantal` notes ("notitie 1" oldest; the newest,
    // "[b]notitie N[/b]", edited once).
    Q_INVOKABLE QObject* scherm(int aantal)
    {
        auto& o = *omgevingen_.emplace_back(std::make_unique<Omgeving>());
        auto kaart = o.Kaarten.Kaart("Anna");
        for (int i = 1; i <= aantal; ++i) {
            const std::string tekst = "notitie " + std::to_string(i);
            auto n = o.Notities->Voeg(kaart->Id, i == aantal ? "[b]" + tekst + "[/b]" : tekst, "",
                                      DateTime(2024, 1, i, 9, 0, 0, 0, DateTimeKind::Utc));
            if (i == aantal) {
                n->LaatstGewijzigdOp = DateTime(2024, 2, 1, 9, 0, 0, 0, DateTimeKind::Utc);
                o.Notities->Update(*n);
            }
        }
        o.Dialogen.Antwoord = [](DialoogViewModel& d) { static_cast<BevestigDialogViewModel&>(d).ja(); };
        NotitiesViewModel::Argumenten a;
        a.Thema = o.Kaarten.Bewijs(kaart);
        a.Repo = o.Notities;
        return new NotitiesViewModel(a, NotitiesViewModel::LeesNotities(*o.Notities, kaart->Id), uitvoerder_,
                                     o.Dialogen);
    }
    // The titles of the notes the screen made last has stored, newest id last.
    Q_INVOKABLE QStringList opgeslagenTitels() const
    {
        QStringList titels;
        for (const auto& [id, n] : omgevingen_.back()->Notities->rijen) titels.append(QString::fromStdString(n->Titel));
        return titels;
    }
    // Puts `tekst` on the clipboard, as another program's copy does; whether it holds it now.
    Q_INVOKABLE bool zetKlembord(const QString& tekst) const
    {
        QGuiApplication::clipboard()->setText(tekst);
        return QGuiApplication::clipboard()->text() == tekst;
    }
    // The writes of the screen made last fail ("schijf vol") or work again.
    Q_INVOKABLE void schrijvenFaalt(bool faalt) { omgevingen_.back()->Notities->faal = faalt; }

private:
    struct Omgeving {
        testhulp::KaartOmgeving Kaarten;
        std::shared_ptr<test::GeheugenNotities> Notities = std::make_shared<test::GeheugenNotities>();
        testhulp::GescripteDialogHost Dialogen;
    };
    ITaakUitvoerder& uitvoerder_;
    std::deque<std::unique_ptr<Omgeving>> omgevingen_;
};

namespace {
const TestFabriekRegistratie<NotitiesFabriek> registratie("NotitiesFabriek");
} // namespace

} // namespace vdv

#include "NotitiesFabriek.moc"
