#pragma once

// The three pies of the chart screen and the chart-data screen (TaartdiagramRenderer): the
// shares of the elements, modalities and polarities in fixed colours. They know nothing of
// charts: a layout binds each value to a count or weight of its view model.

#include "desktop/controls/DiagramControl.h"
#include "rendering/TaartdiagramRenderer.h"

#include <QStringList>
#include <vector>

namespace vdv {

class TaartdiagramControl : public vdv::DiagramControl {
    Q_OBJECT
    QML_ANONYMOUS
    // The slices' colours ("#RRGGBB") in their order, for the key beside the pie.
    Q_PROPERTY(QStringList kleuren READ Kleuren CONSTANT)

public:
    explicit TaartdiagramControl(QQuickItem* ouder = nullptr);
    QStringList Kleuren() const;

    // The slices in order, each with its current value and colour; made anew on every call.
    virtual std::vector<TaartdiagramRenderer::Segment> Segmenten() const = 0;
    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

protected:
    // Sets a value and redraws; false when it did not change.
    bool Zet(double& veld, double waarde);
};

class ElementenCirkelControl : public vdv::TaartdiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double vuur READ Vuur WRITE SetVuur NOTIFY waardenGewijzigd)
    Q_PROPERTY(double aarde READ Aarde WRITE SetAarde NOTIFY waardenGewijzigd)
    Q_PROPERTY(double lucht READ Lucht WRITE SetLucht NOTIFY waardenGewijzigd)
    Q_PROPERTY(double water READ Water WRITE SetWater NOTIFY waardenGewijzigd)

public:
    using TaartdiagramControl::TaartdiagramControl;
    double Vuur() const { return vuur_; }
    double Aarde() const { return aarde_; }
    double Lucht() const { return lucht_; }
    double Water() const { return water_; }
    void SetVuur(double w)
    {
        if (Zet(vuur_, w)) emit waardenGewijzigd();
    }
    void SetAarde(double w)
    {
        if (Zet(aarde_, w)) emit waardenGewijzigd();
    }
    void SetLucht(double w)
    {
        if (Zet(lucht_, w)) emit waardenGewijzigd();
    }
    void SetWater(double w)
    {
        if (Zet(water_, w)) emit waardenGewijzigd();
    }
    std::vector<TaartdiagramRenderer::Segment> Segmenten() const override;

signals:
    void waardenGewijzigd();

private:
    double vuur_ = 0, aarde_ = 0, lucht_ = 0, water_ = 0;
};

class ModaliteitCirkelControl : public vdv::TaartdiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double hoofd READ Hoofd WRITE SetHoofd NOTIFY waardenGewijzigd)
    Q_PROPERTY(double vast READ Vast WRITE SetVast NOTIFY waardenGewijzigd)
    Q_PROPERTY(double beweeglijk READ Beweeglijk WRITE SetBeweeglijk NOTIFY waardenGewijzigd)

public:
    using TaartdiagramControl::TaartdiagramControl;
    double Hoofd() const { return hoofd_; }
    double Vast() const { return vast_; }
    double Beweeglijk() const { return beweeglijk_; }
    void SetHoofd(double w)
    {
        if (Zet(hoofd_, w)) emit waardenGewijzigd();
    }
    void SetVast(double w)
    {
        if (Zet(vast_, w)) emit waardenGewijzigd();
    }
    void SetBeweeglijk(double w)
    {
        if (Zet(beweeglijk_, w)) emit waardenGewijzigd();
    }
    std::vector<TaartdiagramRenderer::Segment> Segmenten() const override;

signals:
    void waardenGewijzigd();

private:
    double hoofd_ = 0, vast_ = 0, beweeglijk_ = 0;
};

class PolariteitCirkelControl : public vdv::TaartdiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double positief READ Positief WRITE SetPositief NOTIFY waardenGewijzigd)
    Q_PROPERTY(double negatief READ Negatief WRITE SetNegatief NOTIFY waardenGewijzigd)

public:
    using TaartdiagramControl::TaartdiagramControl;
    double Positief() const { return positief_; }
    double Negatief() const { return negatief_; }
    void SetPositief(double w)
    {
        if (Zet(positief_, w)) emit waardenGewijzigd();
    }
    void SetNegatief(double w)
    {
        if (Zet(negatief_, w)) emit waardenGewijzigd();
    }
    std::vector<TaartdiagramRenderer::Segment> Segmenten() const override;

signals:
    void waardenGewijzigd();

private:
    double positief_ = 0, negatief_ = 0;
};

} // namespace vdv
