#pragma once

// A file or folder picker: open one file, save one file, or choose one folder. The answer
// is the local path chosen, or none when the user cancelled.
//
// The layout (dialogen/BestandKiesDialog.qml) is the program's own file dialog: it lists a
// folder, takes what the user types in its name field and asks this view model what that
// means: `volledigPad` places a typed name in the folder on show (a bare name, a relative or
// absolute path, "~" for the home folder) and, when saving, adds the kind's extension when
// the user typed none; `foutVoor` says why a path cannot be taken; `vervangVraag` is the
// question asked before an existing file is replaced; `bewerkt` cleans what the user typed or
// pasted into a field as it comes in.
//
// The extension "*" stands for every file: an open picker given it offers "All files" after
// its own kinds.

#include "desktop/dialogen/DialoogViewModel.h"
#include "platform/linux/LinuxPlatformService.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class BestandKiesDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(int soort READ soort CONSTANT)
    Q_PROPERTY(QStringList filters READ filters CONSTANT)
    Q_PROPERTY(QString voorgesteldeNaam READ voorgesteldeNaam CONSTANT)
    Q_PROPERTY(QString standaardExtensie READ standaardExtensie CONSTANT)
    Q_PROPERTY(QUrl beginMap READ beginMap CONSTANT)
    Q_PROPERTY(QUrl thuisMap READ thuisMap CONSTANT)
    Q_PROPERTY(QUrl documentenMap READ documentenMap CONSTANT)
    // That the window behind stays open while the dialog is; empty until the user asked to
    // close that window.
    Q_PROPERTY(QString sluitMelding READ sluitMelding NOTIFY sluitMeldingChanged)

public:
    enum Soort { Openen = 0, Opslaan = 1, Map = 2 };
    Q_ENUM(Soort)

    // One file type of the dialog: "PDF" with the pattern "*.pdf".
    struct BestandsType {
        std::string Naam;
        std::string Patroon;
        friend bool operator==(const BestandsType&, const BestandsType&) = default;
    };

    // The title is the words of the menu or button that opened the picker; a trailing "…" or
    // "..." (which says there that a dialog follows) is left off.
    BestandKiesDialogViewModel(Soort soort, QString titel, std::vector<std::string> extensies,
                               QString voorgesteldeNaam = {}, QObject* ouder = nullptr);

    QString Layout() const override { return QStringLiteral("dialogen/BestandKiesDialog.qml"); }
    // That the file dialog could not be opened (the log file holds the details).
    QString NietGeopendMelding() const override;
    int soort() const noexcept { return soort_; }
    // The choices of the type list: one per type, and, for opening one of several types, all of
    // them together first ("PNG, JPG (*.png *.jpg)"); "All files (*)" last where the caller
    // gave "*".
    QStringList filters() const { return filters_; }
    // The patterns of choice `index` ("*.pdf"), for the folder list; none for no choice.
    Q_INVOKABLE QStringList patronenVan(int index) const;
    QString voorgesteldeNaam() const { return voorgesteldeNaam_; }
    QString standaardExtensie() const { return standaardExtensie_; }
    // The folder the dialog opens in: the suggested file's own folder when the suggestion has
    // one, else the user's documents folder (the platform's rule, the folder the database's
    // data folder lies in), else the home folder; never the folder the program was started from.
    QUrl beginMap() const;
    QUrl thuisMap() const;
    // The documents folder, or none when it does not exist.
    QUrl documentenMap() const;

    // Where the home and documents folders are found: the process's environment by default.
    void ZetSysteem(LinuxPlatformService::Systeem systeem);

    // What the user typed in the name field, as a clean absolute path: "~" and "~/…" in the
    // home folder, an absolute path as it is, anything else in `map`; control characters left
    // out. A text that ends in "/" names a folder and keeps its "/". When saving and the name
    // is no folder, the default extension is added unless the name already ends in one of the
    // dialog's extensions. Empty for a blank text.
    Q_INVOKABLE QString volledigPad(const QString& getypt, const QUrl& map) const;
    // A field's text after an edit, with the cursor at `cursor`, as { tekst, cursor }: control
    // characters and the marks that turn the direction of a text around left out, the cursor
    // kept at its place in what remains. In the name field (`naam`) an extension typed over
    // the selected stem of a suggestion ("Bert.pdf" over "Anna" of "Anna.pdf") is not doubled:
    // typed right before an extension of the dialog's kinds, it stands for it, and the one
    // after the cursor goes.
    Q_INVOKABLE QVariantMap bewerkt(const QString& tekst, int cursor, bool naam) const;
    Q_INVOKABLE bool isMap(const QString& pad) const;
    Q_INVOKABLE bool bestaat(const QString& pad) const;
    // Why the path cannot be the answer, in the user's language; empty when it can: its folder
    // does not exist (a path ending in "/" that is no folder names a missing folder), its name
    // is longer than the file system takes, or (opening) it is no file.
    Q_INVOKABLE QString foutVoor(const QString& pad) const;
    // The question before an existing file is replaced, naming it.
    Q_INVOKABLE QString vervangVraag(const QString& pad) const;
    // The list's size and date columns in the user's language ("49 152 o", "31.12.2026 02:00").
    Q_INVOKABLE QString grootteTekst(qint64 bytes) const;
    Q_INVOKABLE QString datumTekst(const QDateTime& moment) const;
    // The folder above, or the folder itself at the root.
    Q_INVOKABLE QUrl bovenMap(const QUrl& map) const;
    Q_INVOKABLE QString padVan(const QUrl& map) const;
    Q_INVOKABLE QUrl urlVan(const QString& pad) const;

    QString sluitMelding() const { return sluitMelding_; }
    void SluitenOnderGeweigerd() override;

    const std::optional<std::string>& Resultaat() const noexcept { return resultaat_; }

    // The chosen path (the layout gives it clean and absolute).
    Q_INVOKABLE void kiesPad(const QString& pad);
    // The chosen file or folder as a URL; a URL without a local path counts as no answer, a
    // relative one lies in `map`.
    Q_INVOKABLE void kies(const QUrl& url, const QUrl& map = {});

    // Per extension: the leading full stops removed, the rest in upper case as the name,
    // and "*." with the rest as the pattern (".pdf" gives PDF and *.pdf).
    static std::vector<BestandsType> NaarFileTypes(const std::vector<std::string>& extensies);
    // The types as name filters: "PDF (*.pdf)".
    static QStringList NaamFilters(const std::vector<BestandsType>& types);

signals:
    void sluitMeldingChanged();

private:
    QString Documenten() const;
    QString Thuis() const;

    Soort soort_;
    QStringList filters_;
    std::vector<QStringList> patronen_;
    QStringList extensies_;
    QString voorgesteldeNaam_;
    QString standaardExtensie_;
    LinuxPlatformService::Systeem systeem_;
    std::optional<std::string> resultaat_;
    QString sluitMelding_;
};

} // namespace vdv
