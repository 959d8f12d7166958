#include "desktop/dialogen/BestandKiesDialogViewModel.h"

#include "desktop/kit/QtTekst.h"
#include "localization/LocalizationService.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace vdv {

std::vector<BestandKiesDialogViewModel::BestandsType>
BestandKiesDialogViewModel::NaarFileTypes(const std::vector<std::string>& extensies)
{
    std::vector<BestandsType> types;
    types.reserve(extensies.size());
    for (const auto& e : extensies) {
        const std::string kaal = e.substr(std::min(e.find_first_not_of('.'), e.size()));
        std::string naam = kaal;
        for (char& c : naam) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        types.push_back({naam, "*." + kaal});
    }
    return types;
}

QStringList BestandKiesDialogViewModel::NaamFilters(const std::vector<BestandsType>& types)
{
    QStringList filters;
    for (const auto& t : types) {
        filters.append(QString::fromStdString(t.Naam) + QStringLiteral(" (") + QString::fromStdString(t.Patroon) +
                       QStringLiteral(")"));
    }
    return filters;
}

BestandKiesDialogViewModel::BestandKiesDialogViewModel(Soort soort, QString titel, std::vector<std::string> extensies,
                                                       QString voorgesteldeNaam, QObject* ouder)
    : DialoogViewModel(std::move(titel), ouder), soort_(soort), voorgesteldeNaam_(std::move(voorgesteldeNaam))
{
    const auto types = NaarFileTypes(extensies);
    filters_ = NaamFilters(types);
    if (!types.empty()) standaardExtensie_ = QString::fromStdString(types.front().Patroon.substr(2));
}

QUrl BestandKiesDialogViewModel::beginMap() const
{
    if (!voorgesteldeNaam_.isEmpty() && !QDir::isRelativePath(voorgesteldeNaam_))
        return QUrl::fromLocalFile(QFileInfo(voorgesteldeNaam_).absolutePath());
    const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(!documenten.isEmpty() && QFileInfo(documenten).isDir() ? documenten : QDir::homePath());
}

QUrl BestandKiesDialogViewModel::voorgesteldBestand() const
{
    if (voorgesteldeNaam_.isEmpty()) return {};
    if (!QDir::isRelativePath(voorgesteldeNaam_)) return QUrl::fromLocalFile(voorgesteldeNaam_);
    return QUrl::fromLocalFile(QDir(beginMap().toLocalFile()).filePath(voorgesteldeNaam_));
}

QString BestandKiesDialogViewModel::NietGeopendMelding() const
{
    return QTekst(LocalizationService::Instance().Strings().FoutBestandsvensterNietGeopend());
}

void BestandKiesDialogViewModel::kies(const QUrl& url, const QUrl& map)
{
    if (IsGesloten()) return;
    if (url.isLocalFile()) {
        const QString pad = url.toLocalFile();
        if (!QDir::isRelativePath(pad))
            resultaat_ = pad.toStdString();
        else if (map.isLocalFile() && !QDir::isRelativePath(map.toLocalFile()))
            resultaat_ = QDir::cleanPath(QDir(map.toLocalFile()).filePath(pad)).toStdString();
    }
    SluitMetAntwoord();
}

} // namespace vdv
