#pragma once

// The question, asked once at a start, whether the charts that earlier builds computed with
// the mean time of their zone's city (before the zone's first standard time) are computed
// again with their birthplace's own mean time, keeping the clock time that was typed: the
// charts (the ones in locked folders counted, not named), Recompute and Keep as they are.
// Recompute has the focus, so Enter recomputes (a backup was made just before); Escape and
// the close control leave the question unanswered, to be asked at the next start.

#include "desktop/dialogen/DialoogViewModel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/onderhoud/StadsLmtRij.h"

#include <QString>
#include <optional>
#include <vector>

namespace vdv {

class StadsLmtDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString kop READ kop CONSTANT)
    Q_PROPERTY(QString uitleg READ uitleg CONSTANT)
    Q_PROPERTY(QString vraag READ vraag CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* rijen READ rijen CONSTANT)
    // How many charts in locked folders are recomputed too; empty when there are none.
    Q_PROPERTY(QString verborgenTekst READ verborgenTekst CONSTANT)
    Q_PROPERTY(bool heeftVerborgen READ heeftVerborgen CONSTANT)
    Q_PROPERTY(QString jaTekst READ jaTekst CONSTANT)
    Q_PROPERTY(QString neeTekst READ neeTekst CONSTANT)

public:
    // The texts of the current language; `verborgen` charts are not among the rows.
    StadsLmtDialogViewModel(std::vector<StadsLmtRij> rijen, int verborgen, QObject* ouder = nullptr);

    QString Layout() const override { return QStringLiteral("onderhoud/StadsLmtDialog.qml"); }
    QString kop() const { return kop_; }
    QString uitleg() const { return uitleg_; }
    QString vraag() const { return vraag_; }
    WaardeLijst* rijen() const { return rijen_; }
    QString verborgenTekst() const { return verborgenTekst_; }
    bool heeftVerborgen() const { return !verborgenTekst_.isEmpty(); }
    QString jaTekst() const { return jaTekst_; }
    QString neeTekst() const { return neeTekst_; }

    // True: recompute; false: keep; none: closed without an answer.
    std::optional<bool> Antwoord() const noexcept { return antwoord_; }

    Q_INVOKABLE void ja() { Beantwoord(true); }
    Q_INVOKABLE void nee() { Beantwoord(false); }

private:
    void Beantwoord(bool ja);

    QString kop_;
    QString uitleg_;
    QString vraag_;
    WaardeLijst* rijen_;
    QString verborgenTekst_;
    QString jaTekst_;
    QString neeTekst_;
    std::optional<bool> antwoord_;
};

} // namespace vdv
