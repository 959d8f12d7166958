#pragma once

// A bare panel for choosing some of a chart's points: one check box per offered point, in
// the order offered, ticked for the points already chosen, and OK and Cancel. OK hands the
// ticked points, in list order, to the caller's confirm callback; Cancel calls its cancel
// callback; what comes next is the caller's. A point offered twice gives two boxes, each
// adding its point when ticked; a chosen point that is not offered is ignored.

#include "core/enums/AstroPoint.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace vdv {

// One offered point; its name is read in the language of the moment.
class PlaneetToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A toggle belongs to its planet selection.")
    Q_PROPERTY(int punt READ PuntWaarde CONSTANT)
    Q_PROPERTY(QString naam READ Naam NOTIFY naamChanged)
    Q_PROPERTY(bool isGeselecteerd READ IsGeselecteerd WRITE SetIsGeselecteerd NOTIFY isGeselecteerdChanged)

public:
    PlaneetToggle(AstroPoint punt, bool geselecteerd, QObject* ouder = nullptr);

    AstroPoint Punt() const noexcept { return punt_; }
    int PuntWaarde() const noexcept { return static_cast<int>(punt_); }
    QString Naam() const;
    bool IsGeselecteerd() const noexcept { return geselecteerd_; }
    void SetIsGeselecteerd(bool aan);

signals:
    void naamChanged();
    void isGeselecteerdChanged();

private:
    AstroPoint punt_;
    bool geselecteerd_;
};

class PlaneetSelectieViewModel : public vdv::LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The planet selection is made by the screen that asks for it.")
    // Each a PlaneetToggle.
    Q_PROPERTY(vdv::ObjectLijst* planeten READ Planeten CONSTANT)
    Q_PROPERTY(vdv::Command* okCommand READ OkCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerCommand READ AnnuleerCommand CONSTANT)

public:
    using Bevestig = std::function<void(std::vector<AstroPoint>)>;
    using Annuleer = std::function<void()>;

    PlaneetSelectieViewModel(const std::vector<AstroPoint>& aangeboden, const std::vector<AstroPoint>& gekozen,
                             Bevestig bevestig, Annuleer annuleer, QObject* ouder = nullptr);

    ObjectLijst* Planeten() const noexcept { return planeten_; }
    Command* OkCommand() const noexcept { return okCommand_; }
    Command* AnnuleerCommand() const noexcept { return annuleerCommand_; }

    // The ticked points in list order.
    std::vector<AstroPoint> Gekozen() const;

protected:
    void OnLanguageChanged() override;

private:
    Bevestig bevestig_;
    Annuleer annuleer_;
    ObjectLijst* planeten_;
    Command* okCommand_;
    Command* annuleerCommand_;
};

} // namespace vdv
