// The maintenance windows for their layout tests, as `OnderhoudFabriek`: the repair window
// and the backup and company details dialogs over a backup service of the test's own and
// settings in a temporary folder, with the shared pool of the layout tests; and the question
// about the charts computed with a zone city's mean time.
#include "composition/SqliteDatabaseBestanden.h"
#include "core/base/BestandOpslaanFout.h"
#include "core/interfaces/DatabaseToestand.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/onderhoud/BackupEnHerstelDialogViewModel.h"
#include "desktop/onderhoud/BedrijfsgegevensDialogViewModel.h"
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"
#include "desktop/onderhoud/StadsLmtDialogViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/NepBackupService.h"
#include "services/backup/BackupService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace vdv {

class OnderhoudFabriek : public QObject {
    Q_OBJECT
public:
    OnderhoudFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), gedeeld_(gedeeld) {}

    // The backup dialog with `aantal` backups listed once its work has run.
    Q_INVOKABLE QObject* backupDialoog(int aantal)
    {
        Vers();
        VulBackups(aantal);
        return BackupDialoogOver(backup_);
    }
    // The backup dialog over the program's backup service on the test's folders, listing the
    // folder the stored settings name: one backup in the default folder, two in
    // `andereBackupMap`.
    Q_INVOKABLE QObject* backupDialoogOpSchijf()
    {
        namespace fs = std::filesystem;
        Vers();
        const auto leg = [](const fs::path& pad, std::size_t bytes) { std::ofstream(pad) << std::string(bytes, 'x'); };
        leg(fs::path(platform_->GetBackupsPath()) / "vededuvezi_20250301_081500_Handmatig.db", 10);
        const fs::path elders = map_->Pad() / "stick" / "backups";
        fs::create_directories(elders);
        leg(elders / "vededuvezi_20250310_090000_Dagelijks.db", 20);
        leg(elders / "vededuvezi_20250311_090000_BijAfsluiten.db", 30);
        return BackupDialoogOver(std::make_shared<BackupService>(
            platform_, instellingen_, [] { return DateTime::UtcNow(); }, std::make_shared<SqliteDatabaseBestanden>()));
    }
    Q_INVOKABLE QString andereBackupMap() const
    {
        return QString::fromStdString((map_->Pad() / "stick" / "backups").string());
    }

    // The company details dialog on settings of its own, without details yet; with `faalt`
    // every save fails. The system's locale is `systeem` ("C": one without a region).
    Q_INVOKABLE QObject* bedrijfsgegevens(bool faalt, const QString& systeem = QStringLiteral("C"))
    {
        map_ = std::make_unique<test::TijdelijkeMap>();
        platform_ = std::make_shared<test::TestPlatform>(map_->Pad());
        instellingen_ = std::make_shared<AppSettingsService>(platform_);
        instellingen_->ZetVoorSchrijfHaak(
            faalt ? AppSettingsService::VoorSchrijfHaakType(
                        [](const AppSettings&, std::stop_token) { throw std::runtime_error("schijf vol"); })
                  : AppSettingsService::VoorSchrijfHaakType());
        return new BedrijfsgegevensDialogViewModel({instellingen_, nullptr, &gedeeld_.Uitvoerder(), QLocale(systeem)});
    }
    Q_INVOKABLE bool isGesloten(QObject* vm) const
    {
        auto* d = qobject_cast<DialoogViewModel*>(vm);
        return d != nullptr && d->IsGesloten();
    }
    // The stored website of the company details.
    Q_INVOKABLE QString opgeslagenWebsite() const
    {
        const auto b = instellingen_->Opgeslagen()->Bedrijfsgegevens;
        return b ? QString::fromStdString(b->Website.value_or(std::string())) : QString();
    }

    // A repair window for a database in state `status` (the number of DatabaseStatus)
    // whose start failed with `oorzaak`, with `aantal` backups listed once its work has run.
    Q_INVOKABLE QObject* herstel(int status, const QString& pad, const QString& oorzaak, const QString& logPad,
                                 int aantal)
    {
        VulBackups(aantal);
        DatabaseHerstelViewModel::Diensten d;
        d.Backup = backup_;
        d.Toestand = DatabaseToestand{
            static_cast<DatabaseStatus>(status),
            oorzaak.isEmpty() ? nullptr : std::make_exception_ptr(std::runtime_error(oorzaak.toStdString())),
            pad.toStdString()};
        d.LogPad = logPad.toStdString();
        d.Platform = platform_;
        d.Dialogen = &host_;
        d.Uitvoerder = &gedeeld_.Uitvoerder();
        auto* vm = new DatabaseHerstelViewModel(std::move(d));
        vm->Laad();
        return vm;
    }
    Q_INVOKABLE int herstelResultaat(QObject* vm) const
    {
        auto* h = qobject_cast<DatabaseHerstelViewModel*>(vm);
        return h != nullptr ? static_cast<int>(h->Resultaat()) : -1;
    }
    // The path of the backup the last restore was asked for; empty for none.
    Q_INVOKABLE QString hersteld() const
    {
        return backup_ && !backup_->Hersteld.empty() ? QString::fromStdString(backup_->Hersteld.back().Pad) : QString();
    }
    Q_INVOKABLE int getoondeDialogen() const { return static_cast<int>(host_.Getoond.size()); }
    // The question last asked; empty for none.
    Q_INVOKABLE QString laatsteVraag() const
    {
        const auto* v = host_.Laatste<BevestigDialogViewModel>();
        return v != nullptr ? v->vraag() : QString();
    }
    // A folder path that goes through a file of the test's folder: no backup can go there.
    Q_INVOKABLE QString padDoorBestand()
    {
        std::ofstream(map_->Pad() / "bestand") << "geen map";
        return QString::fromStdString((map_->Pad() / "bestand" / "backups").string());
    }
    // The next backups fail as the system refusing `map` with error `code`; 0: they succeed.
    Q_INVOKABLE void laatBackupFalen(const QString& map, int code)
    {
        backup_->Fouten["maak"] =
            code == 0 ? nullptr : std::make_exception_ptr(BestandOpslaanFout(map.toStdString(), code));
    }
    // The backup location as stored; empty for none.
    Q_INVOKABLE QString opgeslagenLocatie() const
    {
        const auto b = instellingen_->Opgeslagen()->Backup;
        return b && b->AangepasteLocatie ? QString::fromStdString(*b->AangepasteLocatie) : QString();
    }

    // The question with `aantal` charts (Einstein's, again and again, the later ones with a
    // longer name) and `verborgen` more in locked folders, in the current language.
    Q_INVOKABLE QObject* stadsLmtDialoog(int aantal, int verborgen)
    {
        std::vector<StadsLmtRij> rijen;
        for (int i = 0; i < aantal; ++i) {
            StadsLmtKaart k;
            k.PersoonNaam =
                i == 0 ? "Albert Einstein" : "Maria Anna Theresia von Hohenzollern-Sigmaringen " + std::to_string(i);
            k.Label = "Radix";
            k.Plaatsnaam = "Ulm, Germany";
            k.Latitude = 48.39841;
            k.Longitude = 9.99155;
            k.Wandklok = DateTime(1879, 3, 14, 11, 30);
            k.OudMoment = DateTimeOffset(DateTime(1879, 3, 14, 10, 36, 32), TimeSpan::Zero());
            k.NieuwMoment = DateTimeOffset(DateTime(1879, 3, 14, 10, 50, 2), TimeSpan::Zero());
            rijen.emplace_back(k, 98.8249317, 101.6449925, LocalizedViewModel::Teksten());
        }
        return new StadsLmtDialogViewModel(std::move(rijen), verborgen);
    }
    // "ja", "nee", or "geen" when it closed without an answer (or is still open).
    Q_INVOKABLE QString stadsLmtAntwoord(QObject* vm) const
    {
        const auto* d = qobject_cast<StadsLmtDialogViewModel*>(vm);
        if (d == nullptr || !d->Antwoord()) return QStringLiteral("geen");
        return *d->Antwoord() ? QStringLiteral("ja") : QStringLiteral("nee");
    }

private:
    // The backup dialog over `backup` and the test's settings and folders, its list being read.
    QObject* BackupDialoogOver(std::shared_ptr<IBackupService> backup)
    {
        BackupEnHerstelDialogViewModel::Diensten d;
        d.Backup = std::move(backup);
        d.Instellingen = instellingen_;
        d.Platform = platform_;
        d.Dialogen = &host_;
        d.Uitvoerder = &gedeeld_.Uitvoerder();
        auto* vm = new BackupEnHerstelDialogViewModel(std::move(d));
        vm->Laad();
        return vm;
    }
    // Folders and settings of the dialog's own: nothing stored by an earlier dialog.
    void Vers()
    {
        map_ = std::make_unique<test::TijdelijkeMap>();
        platform_ = std::make_shared<test::TestPlatform>(map_->Pad());
        instellingen_ = std::make_shared<AppSettingsService>(platform_);
    }
    void VulBackups(int aantal)
    {
        backup_ = std::make_shared<testhulp::NepBackupService>();
        for (int i = 0; i < aantal; ++i) {
            backup_->Lijst.push_back({"/b/vededuvezi_2025031" + std::to_string(i) + "_081500_Handmatig.db",
                                      DateTime(2025, 3, 10 + i, 8, 15, 0, DateTimeKind::Utc), 1234567 + i,
                                      BackupReden::Handmatig});
        }
    }

    TestFabriek& gedeeld_;
    std::unique_ptr<test::TijdelijkeMap> map_ = std::make_unique<test::TijdelijkeMap>();
    std::shared_ptr<test::TestPlatform> platform_ = std::make_shared<test::TestPlatform>(map_->Pad());
    std::shared_ptr<AppSettingsService> instellingen_ = std::make_shared<AppSettingsService>(platform_);
    std::shared_ptr<testhulp::NepBackupService> backup_;
    testhulp::GescripteDialogHost host_;
};

namespace {
const TestFabriekRegistratie<OnderhoudFabriek> registratie("OnderhoudFabriek");
} // namespace

} // namespace vdv

#include "OnderhoudFabriek.moc"
