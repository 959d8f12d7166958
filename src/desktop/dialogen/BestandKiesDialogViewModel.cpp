/*
 * Turns the file kinds a caller asks for and the text a user types into the choices, paths and
 * messages of a file dialog. The constructor builds the type list once, keeping filters_ and
 * patronen_ in the same order so that one index serves both. Typed text is cleaned by bewerkt,
 * made into a path by volledigPad and judged by foutVoor; kiesPad or kies then stores the answer
 * and closes. Questions about folders and files go to the file system at each call, so their
 * answers can change while the dialog is open.
 */
#include "desktop/dialogen/BestandKiesDialogViewModel.h"

#include "core/format/Formatteer.h"
#include "desktop/kit/BestandsNaam.h"
#include "desktop/kit/BytesTekst.h"
#include "desktop/kit/QtMoment.h"
#include "desktop/kit/QtTekst.h"
#include "localization/LocalizationService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <unistd.h>

namespace vdv {

namespace {

// The menu's "Save as…" is the dialog's "Save as".
QString ZonderPuntjes(QString titel)
{
    // Trimmed before the test so that trailing blanks do not hide the dots, and again afterwards
    // for the blank that stood before them: "Save as … " becomes "Save as".
    titel = titel.trimmed();
    if (titel.endsWith(QChar(0x2026)))
        titel.chop(1);
    else if (titel.endsWith(QStringLiteral("...")))
        titel.chop(3);
    return titel.trimmed();
}

// The longest name the file system of the folder takes, in bytes; the common 255 when the
// folder does not say.
long LangsteNaam(const QString& map)
{
    const long grens = ::pathconf(QFile::encodeName(map).constData(), _PC_NAME_MAX);
    return grens > 0 ? grens : 255;
}

} // namespace

std::vector<BestandKiesDialogViewModel::BestandsType>
BestandKiesDialogViewModel::NaarFileTypes(const std::vector<std::string>& extensies)
{
    std::vector<BestandsType> types;
    types.reserve(extensies.size());
    for (const auto& e : extensies) {
        // For an empty text or one of full stops only, find_first_not_of gives npos; the min
        // brings that back to the size, so substr returns an empty text instead of throwing.
        // ".tar.gz" loses only its first full stop.
        const std::string kaal = e.substr(std::min(e.find_first_not_of('.'), e.size()));
        std::string naam = kaal;
        for (char& c : naam) {
            // Only the ASCII letters change, whatever the locale; the bytes of other UTF-8
            // characters stay as they are.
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
    : DialoogViewModel(ZonderPuntjes(std::move(titel)), ouder), soort_(soort),
      voorgesteldeNaam_(std::move(voorgesteldeNaam))
{
    // "*" is taken out first, so it never becomes a type of its own, nor the default extension.
    const bool alleBestanden = std::erase(extensies, std::string("*")) > 0;
    const auto types = NaarFileTypes(extensies);
    filters_ = NaamFilters(types);
    QStringList namen;
    QStringList alle;
    for (const auto& t : types) {
        namen.append(QString::fromStdString(t.Naam));
        alle.append(QString::fromStdString(t.Patroon));
        patronen_.push_back({QString::fromStdString(t.Patroon)});
        // Drops the "*." that NaarFileTypes put in front, leaving the bare extension.
        extensies_.append(QString::fromStdString(t.Patroon.substr(2)));
    }
    // With "*" alone or no extensions this stays empty, and volledigPad then adds nothing to a
    // name.
    if (!types.empty()) standaardExtensie_ = extensies_.front();
    // Each change to filters_ from here on needs its twin in patronen_, at the same place. Opening
    // "png", "jpg" and "*" gives four choices: index 0 both kinds together, 1 PNG, 2 JPG, 3 all
    // files.
    if (soort_ == Openen && types.size() > 1) {
        filters_.prepend(namen.join(QStringLiteral(", ")) + QStringLiteral(" (") + alle.join(QLatin1Char(' ')) +
                         QStringLiteral(")"));
        patronen_.insert(patronen_.begin(), alle);
    }
    if (alleBestanden) {
        filters_.append(QTekst(LocalizationService::Instance().Strings().BestandsDialoogAlleBestanden()) +
                        QStringLiteral(" (*)"));
        patronen_.push_back({QStringLiteral("*")});
    }
}

QStringList BestandKiesDialogViewModel::patronenVan(int index) const
{
    if (index < 0 || index >= static_cast<int>(patronen_.size())) return {};
    return patronen_[static_cast<std::size_t>(index)];
}

void BestandKiesDialogViewModel::ZetSysteem(LinuxPlatformService::Systeem systeem)
{
    systeem_ = std::move(systeem);
}

QString BestandKiesDialogViewModel::Documenten() const
{
    // The service is made anew at each call, so a system given through ZetSysteem counts from the
    // next call on.
    return QString::fromStdString(LinuxPlatformService("Vededuvezi", "Sternwald", systeem_).DocumentenMap());
}

QString BestandKiesDialogViewModel::Thuis() const
{
    // An explicit home folder goes before the HOME of the given environment; Qt's own answer is
    // the last resort. Empty values are passed over.
    if (!systeem_.Home.empty()) return QString::fromStdString(systeem_.Home);
    if (systeem_.Omgeving) {
        if (const auto home = systeem_.Omgeving("HOME"); home && !home->empty()) return QString::fromStdString(*home);
    }
    return QDir::homePath();
}

QUrl BestandKiesDialogViewModel::thuisMap() const
{
    return QUrl::fromLocalFile(Thuis());
}

QUrl BestandKiesDialogViewModel::documentenMap() const
{
    const QString documenten = Documenten();
    return QFileInfo(documenten).isDir() ? QUrl::fromLocalFile(documenten) : QUrl();
}

QUrl BestandKiesDialogViewModel::beginMap() const
{
    // A bare name such as "Anna.pdf" says nothing about a folder, so only an absolute suggestion
    // whose folder exists decides here.
    if (!voorgesteldeNaam_.isEmpty() && !QDir::isRelativePath(voorgesteldeNaam_)) {
        const QFileInfo voorstel(voorgesteldeNaam_);
        if (voorstel.absoluteDir().exists()) return QUrl::fromLocalFile(voorstel.absolutePath());
    }
    const QUrl documenten = documentenMap();
    return documenten.isEmpty() ? thuisMap() : documenten;
}

QString BestandKiesDialogViewModel::volledigPad(const QString& getypt, const QUrl& map) const
{
    // Control characters go before the trim, so that blanks behind them at either end are trimmed
    // too.
    const QString tekst = BestandsNaam::ZonderStuurtekens(getypt).trimmed();
    if (tekst.isEmpty()) return {};
    QString pad;
    // Only "~" alone or "~/" means the home folder; "~anna" is an ordinary name in `map`. mid(1)
    // keeps the slash, so "~/a" becomes the home folder followed by "/a".
    if (tekst == QStringLiteral("~"))
        pad = Thuis();
    else if (tekst.startsWith(QStringLiteral("~/")))
        pad = Thuis() + tekst.mid(1);
    else if (!QDir::isRelativePath(tekst))
        pad = tekst;
    else
        pad = QDir(map.toLocalFile()).filePath(tekst);
    // cleanPath drops a trailing slash except at the root, which is why the test below looks at
    // the typed text and adds the slash back only where it is gone.
    pad = QDir::cleanPath(pad);
    // "nieuw/" is a folder, whether it exists or not: never a file named "nieuw".
    if (tekst.endsWith(QLatin1Char('/'))) return pad.endsWith(QLatin1Char('/')) ? pad : pad + QLatin1Char('/');
    // An existing folder is returned without an extension. Saving with "pdf" as the only kind,
    // "brief" becomes "brief.pdf", "brief.PDF" stays, and "brief.v2" becomes "brief.v2.pdf".
    if (soort_ != Opslaan || standaardExtensie_.isEmpty() || isMap(pad)) return pad;
    for (const QString& e : extensies_) {
        if (pad.endsWith(QLatin1Char('.') + e, Qt::CaseInsensitive)) return pad;
    }
    return pad + QLatin1Char('.') + standaardExtensie_;
}

QVariantMap BestandKiesDialogViewModel::bewerkt(const QString& tekst, int cursor, bool naam) const
{
    cursor = std::clamp(cursor, 0, static_cast<int>(tekst.size()));
    QString uit;
    uit.reserve(tekst.size());
    int nieuweCursor = 0;
    for (qsizetype i = 0; i < tekst.size();) {
        qsizetype lengte = 1;
        char32_t c = tekst.at(i).unicode();
        // A surrogate pair is judged and copied as one character, so it is never cut in half.
        if (tekst.at(i).isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(tekst.at(i), tekst.at(i + 1));
            lengte = 2;
        }
        if (!BestandsNaam::IsStuurteken(c)) {
            uit += tekst.mid(i, lengte);
            // Only kept characters that lie wholly before the cursor count. With "a", a removed
            // character and "b", cursor 2 becomes 1 in "ab".
            if (i + lengte <= cursor) nieuweCursor += static_cast<int>(lengte);
        }
        i += lengte;
    }
    if (naam) {
        // With `geheel` the text must be exactly an extension; without it there must also be a
        // stem before the extension, so ".pdf" alone does not count as a typed name.
        const auto eindigtOpExtensie = [this](const QString& t, bool geheel) {
            return std::any_of(extensies_.begin(), extensies_.end(), [&](const QString& e) {
                const QString punt = QLatin1Char('.') + e;
                return geheel ? t.compare(punt, Qt::CaseInsensitive) == 0
                              : t.size() > punt.size() && t.endsWith(punt, Qt::CaseInsensitive);
            });
        };
        const QString voor = uit.left(nieuweCursor);
        // "Bert.pdf" typed before ".pdf" gives "Bert.pdf.pdf" with the cursor at 8: the part after
        // it is exactly an extension and the part before it ends in one, so "Bert.pdf" remains.
        // The cursor then stands at the end and is still valid.
        if (eindigtOpExtensie(uit.mid(nieuweCursor), true) && eindigtOpExtensie(voor, false)) uit = voor;
    }
    return {{QStringLiteral("tekst"), uit}, {QStringLiteral("cursor"), nieuweCursor}};
}

bool BestandKiesDialogViewModel::isMap(const QString& pad) const
{
    return !pad.isEmpty() && QFileInfo(pad).isDir();
}

bool BestandKiesDialogViewModel::bestaat(const QString& pad) const
{
    return !pad.isEmpty() && QFileInfo::exists(pad);
}

QString BestandKiesDialogViewModel::foutVoor(const QString& pad) const
{
    const auto& s = LocalizationService::Instance().Strings();
    const QFileInfo info(pad);
    const QString map = info.absolutePath();
    // Handled before the rest because for a path ending in "/" absolutePath is that folder itself
    // and the file name is empty.
    if (soort_ == Map || (pad.size() > 1 && pad.endsWith(QLatin1Char('/')))) {
        return info.isDir() ? QString()
                            : QTekst(FormatteerTekst(s.BestandsDialoogMapOntbreekt(), StdTekst(QDir::cleanPath(pad))));
    }
    // The folder is checked before the name length, since LangsteNaam asks that folder for its
    // limit.
    if (!QFileInfo(map).isDir()) return QTekst(FormatteerTekst(s.BestandsDialoogMapOntbreekt(), StdTekst(map)));
    // The limit is in bytes, so the encoded name is measured: 200 times "é" is 400 bytes in UTF-8
    // and too long for a limit of 255.
    if (QFile::encodeName(info.fileName()).size() > LangsteNaam(map)) return QTekst(s.BestandsDialoogNaamTeLang());
    // An existing folder also ends up here when opening, as it is no regular file.
    if (soort_ == Openen && !info.isFile())
        return QTekst(FormatteerTekst(s.BestandsDialoogBestandOntbreekt(), StdTekst(info.fileName())));
    return {};
}

QString BestandKiesDialogViewModel::vervangVraag(const QString& pad) const
{
    const auto& s = LocalizationService::Instance().Strings();
    return QTekst(FormatteerTekst(s.BestandsDialoogVervangenVraag(), StdTekst(QFileInfo(pad).fileName())));
}

QString BestandKiesDialogViewModel::grootteTekst(qint64 bytes) const
{
    return BytesTekst(static_cast<std::int64_t>(bytes), LocalizationService::Instance().Strings());
}

void BestandKiesDialogViewModel::SluitenOnderGeweigerd()
{
    QString tekst = QTekst(LocalizationService::Instance().Strings().BestandsDialoogVensterBlijftOpen());
    // A repeated request to close yields the same text and raises no second signal.
    if (tekst == sluitMelding_) return;
    sluitMelding_ = std::move(tekst);
    emit sluitMeldingChanged();
}

QString BestandKiesDialogViewModel::datumTekst(const QDateTime& moment) const
{
    const auto utc = UtcUitQt(moment);
    if (!utc) return {};
    return QTekst(FormatteerDatum(utc->ToLocalTime(), "g"));
}

QUrl BestandKiesDialogViewModel::bovenMap(const QUrl& map) const
{
    QDir dir(map.toLocalFile());
    // cdUp also fails when the folder above does not exist; the given URL then comes back
    // unchanged.
    if (!dir.cdUp()) return map;
    return QUrl::fromLocalFile(dir.absolutePath());
}

QString BestandKiesDialogViewModel::padVan(const QUrl& map) const
{
    return map.toLocalFile();
}

QUrl BestandKiesDialogViewModel::urlVan(const QString& pad) const
{
    return QUrl::fromLocalFile(QDir::cleanPath(pad));
}

QString BestandKiesDialogViewModel::NietGeopendMelding() const
{
    return QTekst(LocalizationService::Instance().Strings().FoutBestandsvensterNietGeopend());
}

void BestandKiesDialogViewModel::kiesPad(const QString& pad)
{
    // SluitMetAntwoord ignores a second close but does not protect resultaat_, so this test keeps
    // a late call from changing an answer already given.
    if (IsGesloten()) return;
    // The answer is stored before closing, because the signal raised there may lead straight to a
    // reader of Resultaat. An empty or relative path closes the dialog without an answer.
    if (!pad.isEmpty() && !QDir::isRelativePath(pad)) resultaat_ = QDir::cleanPath(pad).toStdString();
    SluitMetAntwoord();
}

void BestandKiesDialogViewModel::kies(const QUrl& url, const QUrl& map)
{
    if (IsGesloten()) return;
    if (url.isLocalFile()) {
        const QString pad = url.toLocalFile();
        // An absolute path is taken as it is; a relative one is joined to `map` and cleaned, so
        // "a.pdf" with "/home/x" gives "/home/x/a.pdf". Without an absolute `map` there is no
        // answer.
        if (!QDir::isRelativePath(pad))
            resultaat_ = pad.toStdString();
        else if (map.isLocalFile() && !QDir::isRelativePath(map.toLocalFile()))
            resultaat_ = QDir::cleanPath(QDir(map.toLocalFile()).filePath(pad)).toStdString();
    }
    SluitMetAntwoord();
}

} // namespace vdv
