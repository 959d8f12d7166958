#pragma once

// The planet distribution screen of the active chart: where its points stand in the house
// frame, over the four quadrants, the eastern and western halves (split by the meridian) and
// the halves above and below the horizon, each drawn as a small circle of sectors. By default
// the ten planets count; four switches add Chiron, the four angles, the four main asteroids
// or every point the wheel shows, each point once. The angles stand in their own houses
// (Ascendant 1, Imum Coeli 4, Descendant 7, Midheaven 10); every other point in the house the
// cusps give. The count is the chart screen's own (PlaneetverdelingPunten for the set,
// HuisHeerschappij::PuntenMetHuis and PlaneetverdelingBerekenaar for the houses and halves),
// a table walk on the user-interface thread. Without positions or cusps there is nothing to
// count and the circles stay empty.

#include "core/base/Lijst.h"
#include "core/calculation/PlaneetverdelingResultaat.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/settings/GeordendeMap.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/weergave/EducatieRij.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <string>

namespace vdv {

class PlaneetverdelingViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The planet distribution screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool incChiron READ IncChiron WRITE SetIncChiron NOTIFY puntensetChanged)
    Q_PROPERTY(bool incHoeken READ IncHoeken WRITE SetIncHoeken NOTIFY puntensetChanged)
    Q_PROPERTY(bool incAsteroiden READ IncAsteroiden WRITE SetIncAsteroiden NOTIFY puntensetChanged)
    Q_PROPERTY(bool incAlleZichtbaar READ IncAlleZichtbaar WRITE SetIncAlleZichtbaar NOTIFY puntensetChanged)
    // Quadrants I to IV, east and west, above and below; empty when nothing was counted.
    Q_PROPERTY(vdv::VerdelingsSectorLijst kwadrantSectoren READ KwadrantSectoren NOTIFY sectorenChanged)
    Q_PROPERTY(vdv::VerdelingsSectorLijst linksRechtsSectoren READ LinksRechtsSectoren NOTIFY sectorenChanged)
    Q_PROPERTY(vdv::VerdelingsSectorLijst bovenOnderSectoren READ BovenOnderSectoren NOTIFY sectorenChanged)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    struct Argumenten {
        std::string Naam;
        Lijst<PuntPositie> Posities;
        Lijst<HuisCusp> Huizen;
        // Whether the wheel shows a point; empty without a chart screen.
        GeordendeMap<AstroPoint, bool> Zichtbaarheid;
        std::function<void()> Terug;
    };

    explicit PlaneetverdelingViewModel(Argumenten a, QObject* ouder = nullptr);
    ~PlaneetverdelingViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    bool IncChiron() const noexcept { return chiron_; }
    bool IncHoeken() const noexcept { return hoeken_; }
    bool IncAsteroiden() const noexcept { return asteroiden_; }
    bool IncAlleZichtbaar() const noexcept { return alleZichtbaar_; }
    void SetIncChiron(bool aan);
    void SetIncHoeken(bool aan);
    void SetIncAsteroiden(bool aan);
    void SetIncAlleZichtbaar(bool aan);

    const std::optional<PlaneetverdelingResultaat>& Resultaat() const noexcept { return resultaat_; }
    const VerdelingsSectorLijst& KwadrantSectoren() const noexcept { return kwadranten_; }
    const VerdelingsSectorLijst& LinksRechtsSectoren() const noexcept { return linksRechts_; }
    const VerdelingsSectorLijst& BovenOnderSectoren() const noexcept { return bovenOnder_; }
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }
    Command* TerugCommand() const noexcept { return terugCommand_; }

signals:
    void schermTitelChanged();
    void puntensetChanged();
    void sectorenChanged();

protected:
    void OnLanguageChanged() override;

private:
    void ZetSchakelaar(bool& veld, bool aan);
    void Herbereken();
    void MaakSectoren();

    QString naam_;
    Lijst<PuntPositie> posities_;
    Lijst<HuisCusp> huizen_;
    GeordendeMap<AstroPoint, bool> zichtbaarheid_;
    std::function<void()> terug_;
    bool chiron_ = false;
    bool hoeken_ = false;
    bool asteroiden_ = false;
    bool alleZichtbaar_ = false;
    std::optional<PlaneetverdelingResultaat> resultaat_;
    VerdelingsSectorLijst kwadranten_;
    VerdelingsSectorLijst linksRechts_;
    VerdelingsSectorLijst bovenOnder_;

    EducatieNiveaus* educatie_;
    Command* terugCommand_;
};

} // namespace vdv
