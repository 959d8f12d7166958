#pragma once

// A file or folder picker: open one file, save one file, or choose one folder. The answer
// is the local path chosen, or none when the user cancelled.

#include "desktop/dialogen/DialoogViewModel.h"

#include <QStringList>
#include <QUrl>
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
    Q_PROPERTY(QUrl voorgesteldBestand READ voorgesteldBestand CONSTANT)

public:
    enum Soort { Openen = 0, Opslaan = 1, Map = 2 };
    Q_ENUM(Soort)

    // One file type of the dialog: "PDF" with the pattern "*.pdf".
    struct BestandsType {
        std::string Naam;
        std::string Patroon;
        friend bool operator==(const BestandsType&, const BestandsType&) = default;
    };

    BestandKiesDialogViewModel(Soort soort, QString titel, std::vector<std::string> extensies,
                               QString voorgesteldeNaam = {}, QObject* ouder = nullptr);

    QString Layout() const override { return QStringLiteral("dialogen/BestandKiesDialog.qml"); }
    // That the file dialog could not be opened (the log file holds the details).
    QString NietGeopendMelding() const override;
    int soort() const noexcept { return soort_; }
    QStringList filters() const { return filters_; }
    QString voorgesteldeNaam() const { return voorgesteldeNaam_; }
    QString standaardExtensie() const { return standaardExtensie_; }
    // The folder the dialog opens in: the suggested file's own folder when the suggestion has
    // one, else the user's documents folder (else the home folder), never the folder the
    // program happened to be started from.
    QUrl beginMap() const;
    // The suggested file in that folder; empty without a suggestion.
    QUrl voorgesteldBestand() const;

    const std::optional<std::string>& Resultaat() const noexcept { return resultaat_; }

    // The chosen file or folder; a URL without a local path counts as no answer. A file name
    // without its folder (Qt's save dialog gives the suggested name back as it was set, "file:x.pdf",
    // when the user keeps it) lies in `map`, the folder the dialog shows.
    Q_INVOKABLE void kies(const QUrl& url, const QUrl& map = {});

    // Per extension: the leading full stops removed, the rest in upper case as the name,
    // and "*." with the rest as the pattern (".pdf" gives PDF and *.pdf).
    static std::vector<BestandsType> NaarFileTypes(const std::vector<std::string>& extensies);
    // The types as Qt's name filters: "PDF (*.pdf)".
    static QStringList NaamFilters(const std::vector<BestandsType>& types);

private:
    Soort soort_;
    QStringList filters_;
    QString voorgesteldeNaam_;
    QString standaardExtensie_;
    std::optional<std::string> resultaat_;
};

} // namespace vdv
