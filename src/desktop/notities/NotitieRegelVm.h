#pragma once

// One note in the list of the notes screen: its markup, its title, the heading the row
// shows, whether it is open, and its dates as text (creation, and the last edit when
// there was one), in local time.

#include "core/models/entiteiten/Notitie.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vdv {

class NotitieRegelVm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by the notes screen.")
    Q_PROPERTY(int id READ Id CONSTANT)
    Q_PROPERTY(QString markup READ Markup NOTIFY markupChanged)
    Q_PROPERTY(QString titel READ Titel NOTIFY titelChanged)
    Q_PROPERTY(QString kopTekst READ KopTekst NOTIFY kopTekstChanged)
    Q_PROPERTY(bool isUitgeklapt READ IsUitgeklapt WRITE SetIsUitgeklapt NOTIFY isUitgeklaptChanged)
    Q_PROPERTY(QString aangemaaktOpTekst READ AangemaaktOpTekst NOTIFY datumTekstenChanged)
    Q_PROPERTY(QString laatstBewerktTekst READ LaatstBewerktTekst NOTIFY datumTekstenChanged)
    Q_PROPERTY(bool heeftBewerking READ HeeftBewerking NOTIFY datumTekstenChanged)

public:
    static constexpr int MaxTitelKop = 200;
    static constexpr int MaxTekstKop = 400;
    static constexpr int KopLengte = 60;
    static constexpr int MinAfbreekPositie = 30;

    explicit NotitieRegelVm(const Notitie& notitie, QObject* ouder = nullptr);

    int Id() const noexcept { return id_; }
    const DateTime& AangemaaktOp() const noexcept { return aangemaaktOp_; }
    const std::optional<DateTime>& LaatstGewijzigdOp() const noexcept { return laatstGewijzigdOp_; }
    QString Markup() const { return markup_; }
    QString Titel() const { return titel_; }
    QString KopTekst() const;
    bool IsUitgeklapt() const noexcept { return uitgeklapt_; }
    void SetIsUitgeklapt(bool uitgeklapt);
    QString AangemaaktOpTekst() const { return aangemaaktOpTekst_; }
    QString LaatstBewerktTekst() const { return laatstBewerktTekst_; }
    bool HeeftBewerking() const noexcept { return laatstGewijzigdOp_.has_value(); }

    // Takes over a saved version of the note.
    void Werkbij(const Notitie& notitie);
    // The date texts anew (after a language or time display change).
    void HerlaadStrings();

    // The heading of a row: the title when it is not blank, else the start of the text,
    // cut at a word where one ends late enough, with an ellipsis.
    static QString MaakKopTekst(const QString& titel, const QString& markup);

signals:
    void markupChanged();
    void titelChanged();
    void kopTekstChanged();
    void isUitgeklaptChanged();
    void datumTekstenChanged();

private:
    int id_;
    DateTime aangemaaktOp_;
    std::optional<DateTime> laatstGewijzigdOp_;
    QString markup_;
    QString titel_;
    bool uitgeklapt_ = true;
    QString aangemaaktOpTekst_;
    QString laatstBewerktTekst_;
};

} // namespace vdv
