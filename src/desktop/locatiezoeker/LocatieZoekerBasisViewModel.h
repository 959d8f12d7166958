#pragma once

// What the two return-location finders (solar and lunar) share: the chart and its name, the
// options of a search (year, theme, smallest population, number of places kept), the
// newest-wins runner with its busy flag, the progress bar, the stop, fold and back commands,
// the explanations at two reading levels, and the status line.
//
// The status line is a kind with its numbers (and the natal points that could not be had),
// built into a text of the current language whenever it is read, so it follows a language
// switch. A failure the user can meet is a kind of its own: the engine's message goes to the
// log at error level with the finder's tag, the line says in the user's language that the
// search of that year failed. The two lines that differ between the finders (progress and
// completion) come from the finder itself.

#include "core/calculation/LocatieZoekUitkomst.h"
#include "core/calculation/SolaarThema.h"
#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/Scherm.h"
#include "desktop/locatiezoeker/VoortgangsRem.h"
#include "desktop/scherm/SchermOpening.h"
#include "services/locatiezoeker/PlaatsVerdeler.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

class Command;
class EducatieNiveaus;
class IAppStrings;

class LocatieZoekerBasisViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A return-location finder is opened by the main window.")
    Q_MOC_INCLUDE("desktop/kit/Command.h")
    Q_MOC_INCLUDE("desktop/weergave/EducatieRij.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    // The person's birth time is not known: the chart stands on 12:00 assumed.
    Q_PROPERTY(bool isTijdOnbekend READ IsTijdOnbekend CONSTANT)
    Q_PROPERTY(int minJaar READ MinJaar CONSTANT)
    Q_PROPERTY(int maxJaar READ MaxJaar CONSTANT)
    // The theme's value, 0 (none) to 5 (love): the index in themaOpties.
    Q_PROPERTY(int thema READ ThemaIndex WRITE SetThemaIndex NOTIFY optiesChanged)
    Q_PROPERTY(QStringList themaOpties READ ThemaOpties NOTIFY tekstenChanged)
    Q_PROPERTY(QString themaUitleg READ ThemaUitleg NOTIFY themaUitlegChanged)
    Q_PROPERTY(int minInwoners READ MinInwoners WRITE SetMinInwoners NOTIFY optiesChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    // Percent, 0 to 100.
    Q_PROPERTY(double voortgang READ Voortgang NOTIFY voortgangChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

    Q_PROPERTY(vdv::Command* stopZoekenCommand READ StopZoekenCommand CONSTANT)
    // Its parameter is a row with an isUitgeklapt property: that row folds out or in.
    Q_PROPERTY(vdv::Command* klapUitCommand READ KlapUitCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    static constexpr int MinimumJaar = 1800;
    static constexpr int MaximumJaar = 2400;

    enum class StatusSoort {
        Geen,
        Bezig,
        Voortgang,
        Klaar,
        Geannuleerd,
        NietBeschikbaarComposiet,
        NietBeschikbaarComposietOngeverifieerd,
        GeenNatalePunten,
        GeenPlaatsendatabase,
        GeenSolaarReturn,
        Fout,
    };

    // The record of the last status: its kind, up to three numbers and the points missing.
    struct StatusStand {
        StatusSoort Soort = StatusSoort::Geen;
        int A = 0;
        int B = 0;
        int C = 0;
        std::vector<AstroPoint> Punten;
    };

    struct Opties {
        QString Naam;
        bool TijdOnbekend = false;
        int Jaar = 0; // 0: this year
        int StandaardTop = 1;
        int MaximumTop = 1;
        std::function<void()> Sluiten;
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        std::string LogTag;                       // "[ActiveAstro]"
        VoortgangsRem::Klok Klok;                 // null: the steady clock
    };

    LocatieZoekerBasisViewModel(Opties opties, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);

    // The places of a search spread over the threads of `uitvoerder` (the program's pool),
    // as many as the machine has, the search's own thread included.
    static PlaatsVerdeler Verdeler(ITaakUitvoerder& uitvoerder);
    // Reads in the background whether the birth time of the person of the opening's chart is
    // unknown and hands that to `bouw` on the user-interface thread (false for a chart
    // without a person); a read that fails, or a `bouw` that throws, goes to `mislukt`.
    static void LeesTijdOnbekend(const SchermOpening& opening, std::function<void(bool)> bouw, SchermMislukt mislukt);
    // The finder `Zoeker` made of `a` once that is read, handed with its title to `gebouwd`.
    template <class Zoeker>
    static void BouwNaGeboortetijd(const SchermOpening& opening, typename Zoeker::Argumenten a, SchermGebouwd gebouwd,
                                   SchermMislukt mislukt)
    {
        LeesTijdOnbekend(
            opening,
            [a = std::move(a), &uitvoerder = opening.Uitvoerder, gebouwd = std::move(gebouwd)](bool onbekend) mutable {
                a.TijdOnbekend = onbekend;
                auto vm = MaakScherm<Zoeker>(std::move(a), uitvoerder);
                const QString titel = vm->SchermTitel();
                gebouwd(SchermMetTitel{std::move(vm), titel});
            },
            std::move(mislukt));
    }
    ~LocatieZoekerBasisViewModel() override;

    using LocalizedViewModel::Dispose;

    QString Naam() const { return naam_; }
    bool IsTijdOnbekend() const noexcept { return tijdOnbekend_; }
    int Jaar() const noexcept { return jaar_; }
    void SetJaar(int jaar);
    int MinJaar() const noexcept { return MinimumJaar; }
    int MaxJaar() const noexcept { return MaximumJaar; }
    SolaarThema Thema() const noexcept { return thema_; }
    int ThemaIndex() const noexcept { return static_cast<int>(thema_); }
    void SetThemaIndex(int index);
    QStringList ThemaOpties() const;
    QString ThemaUitleg() const;
    int MinInwoners() const noexcept { return minInwoners_; }
    void SetMinInwoners(int n);
    int Top() const noexcept { return top_; }
    void SetTop(int n);
    bool IsBezig() const noexcept { return taak_.IsBezig(); }
    double Voortgang() const noexcept { return voortgang_; }
    QString StatusTekst() const;
    StatusSoort StatusKind() const noexcept { return status_.Soort; }
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }

    Command* ZoekCommand() const noexcept { return zoek_; }
    Command* StopZoekenCommand() const noexcept { return stop_; }
    Command* KlapUitCommand() const noexcept { return klapUit_; }
    Command* TerugCommand() const noexcept { return terug_; }

    // Starts a search with the present inputs; nothing while one runs.
    void Zoek();
    void StopZoeken();

signals:
    void tekstenChanged();
    void optiesChanged();
    void themaUitlegChanged();
    void isBezigChanged();
    void voortgangChanged();
    void statusTekstChanged();

protected:
    // The finder's own search, started on Taak() once the status says busy.
    virtual void StartZoeken() = 0;
    // The finder's explanations for the language code.
    virtual void VulEducatie(std::string_view taal) = 0;
    // The two lines of the finder's own: a search under way and a search completed.
    virtual std::string VoortgangTekst(const StatusStand& status, const IAppStrings& t) const = 0;
    virtual std::string KlaarTekst(const StatusStand& status, const IAppStrings& t) const = 0;

    // Base texts, then the derived rows (call the base first).
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

    AchtergrondTaak& Taak() noexcept { return taak_; }
    // The clock a search paces its progress reports by (VoortgangsRem), for its worker.
    const VoortgangsRem::Klok& VoortgangsKlok() const noexcept { return klok_; }
    ISternwaldLogger& Logger() const noexcept { return *logger_; }

    void ZetStatus(StatusSoort soort, int a = 0, int b = 0, int c = 0);
    void ZetVoortgang(double procent);
    // An outcome without places (natal points, places database, no solar return) becomes its
    // status; true when it was one of those.
    bool MeldUitkomstZonderPlaatsen(LocatieZoekUitkomst uitkomst, const std::vector<AstroPoint>& ontbrekend);
    // The failure handler of the search: a stop, a composite that cannot be searched, or a
    // failure, logged with the tag and shown as its kind.
    void Mislukt(std::exception_ptr fout);

private:
    QString naam_;
    bool tijdOnbekend_;
    int maximumTop_;
    std::function<void()> sluiten_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::string logTag_;
    VoortgangsRem::Klok klok_;
    AchtergrondTaak taak_;

    int jaar_;
    SolaarThema thema_ = SolaarThema::Geen;
    int minInwoners_ = 30000;
    int top_;
    double voortgang_ = 0.0;
    StatusStand status_;
    int zoekJaar_ = 0; // the year of the search started last

    EducatieNiveaus* educatie_;
    Command* zoek_;
    Command* stop_;
    Command* klapUit_;
    Command* terug_;
};

} // namespace vdv
