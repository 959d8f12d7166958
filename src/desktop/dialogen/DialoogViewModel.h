#pragma once

// The base of the view models of modal dialogs. A caller builds one for one question,
// hands it to the dialog host (IDialogHost), and reads the answer from it when the host
// reports that it closed. The dialog's layout calls the view model's answer operations;
// closing the window any other way counts as no answer (sluit). Texts are taken from the
// language that is current when the view model is built.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class DialoogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString titel READ titel CONSTANT)

public:
    explicit DialoogViewModel(QString titel, QObject* ouder = nullptr);

    // The layout's path in the QML module ("dialogen/BevestigDialog.qml").
    virtual QString Layout() const = 0;
    // What the user reads when the layout could not be opened, in the current language: by
    // default that something went wrong and the log file holds the details.
    virtual QString NietGeopendMelding() const;

    QString titel() const { return titel_; }
    bool IsGesloten() const noexcept { return gesloten_; }

    // Closes without an answer (the window's close control, Escape where the dialog says so).
    Q_INVOKABLE void sluit();

    // The user asked to close the window beneath this dialog, which stays open while the
    // dialog is; the host has brought the dialog to the front. A dialog with a line for it says
    // so there (the file picker); by default nothing more.
    virtual void SluitenOnderGeweigerd() {}

signals:
    // Raised once, when the dialog has its answer or none.
    void gesloten();

protected:
    // Marks the dialog closed; the answer must be set before.
    void SluitMetAntwoord();

private:
    QString titel_;
    bool gesloten_ = false;
};

} // namespace vdv
