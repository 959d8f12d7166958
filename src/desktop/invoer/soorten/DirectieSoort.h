#pragma once

// What the directed kinds (the three progressions, the solar arc, the primary directions)
// share: the year they are directed to, with a step back and forth, and the converse
// direction. Choosing a year proposes its moment; a typed date takes the year with it.
// The status line gives the age at the date and what it is directed to; the chart stores
// the age in years (negative for a converse direction) as its direction value. A chosen
// year lies between jaarVan and jaarTot; a typed date brings its year whatever it is.

#include "desktop/invoer/soorten/HoroscoopSoort.h"
#include "desktop/kit/Command.h"

namespace vdv {

class DirectieSoort : public vdv::HoroscoopSoort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")
    Q_PROPERTY(int directieJaar READ directieJaar WRITE setDirectieJaar NOTIFY directieJaarChanged)
    Q_PROPERTY(bool isConversief READ isConversief WRITE setIsConversief NOTIFY isConversiefChanged)
    Q_PROPERTY(vdv::Command* vorigDirectieJaarCommand READ vorigDirectieJaarCommand CONSTANT)
    Q_PROPERTY(vdv::Command* volgendDirectieJaarCommand READ volgendDirectieJaarCommand CONSTANT)

public:
    int directieJaar() const { return jaar_; }
    void setDirectieJaar(int jaar);
    bool isConversief() const { return conversief_; }
    void setIsConversief(bool b);
    Command* vorigDirectieJaarCommand() const { return vorig_; }
    Command* volgendDirectieJaarCommand() const { return volgend_; }

    bool IsDirectie() const override { return true; }
    bool IsLocatieNodig() const override { return false; }
    void OpGeboortekaart(const std::shared_ptr<Radix>& kaart) override;
    void OpDatumGewijzigd(bool getypt) override;
    void VulKaart(Radix& kaart, const DateTimeOffset& moment) const override;

signals:
    void directieJaarChanged();
    void isConversiefChanged();

protected:
    DirectieSoort(ChartType type, Omgeving& omgeving, QObject* ouder);

    // The moment of the chosen year, and its status line.
    virtual void BerekenDatum(const Radix& kaart) = 0;
    virtual void BerekenStatus(const Radix& kaart) = 0;
    // A year was chosen (not taken from a typed date).
    virtual void OpJaarGekozen() {}
    // The date was typed rather than proposed.
    virtual void OpDatumGetypt() {}

    // The age at midnight of the shown date, in tropical years; 0 before birth.
    double LeeftijdJaren(const Radix& kaart) const;
    // "(Conversief)" behind a label of a converse direction.
    QString ConversiefAchtervoegsel() const;
    // The year of the present moment in the moment's zone.
    int HuidigJaar() const;
    // Proposes the year's date (the present moment in the present year).
    void ZetJaarDatum(const QDate& datum, const QString& tijd);

private:
    int jaar_;
    bool conversief_ = false;
    bool volgtDatum_ = false;
    Command* vorig_;
    Command* volgend_;
};

} // namespace vdv
