#pragma once

// The company details dialog: the practitioner's name, company, address and contact
// details for the printed block of the reports, a print flag per line, the United States
// order of the place line and the block's font size, with a preview of the block as it
// will print. The country code keeps a plus sign and at most three digits, the number at
// most twelve digits, whatever is typed or pasted.
//
// Nothing is stored until Save; a save that fails keeps the dialog open with what was
// typed, logs the failure with "[Bedrijfsgegevens]" and shows it as the error line.

#include "composition/ServiceContainer.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/BedrijfsgegevensInstellingen.h"
#include "desktop/dialogen/DialoogViewModel.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ITaakUitvoerder.h"
#include "services/settings/AppSettingsService.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vdv {

// One text member of the dialog: a property `lid` of the record's field `Veld`.
#define VDV_BEDRIJF_TEKSTEN(X)                                                                                         \
    X(voornaam, Voornaam)                                                                                              \
    X(tussenvoegsel, Tussenvoegsel)                                                                                    \
    X(achternaam, Achternaam)                                                                                          \
    X(bedrijfsnaam, Bedrijfsnaam)                                                                                      \
    X(straatHuisnummer, StraatHuisnummer)                                                                              \
    X(postcode, Postcode)                                                                                              \
    X(vestigingsplaats, Vestigingsplaats)                                                                              \
    X(staat, Staat)                                                                                                    \
    X(land, Land)                                                                                                      \
    X(website, Website)                                                                                                \
    X(email, Email)                                                                                                    \
    X(telefoonnummerLandcode, TelefoonnummerLandcode)                                                                  \
    X(telefoonnummerNummer, TelefoonnummerNummer)

#define VDV_BEDRIJF_VLAGGEN(X)                                                                                         \
    X(toonNaam, ToonNaam)                                                                                              \
    X(toonBedrijfsnaam, ToonBedrijfsnaam)                                                                              \
    X(toonAdres, ToonAdres)                                                                                            \
    X(toonPlaats, ToonPlaats)                                                                                          \
    X(toonLand, ToonLand)                                                                                              \
    X(toonWebsite, ToonWebsite)                                                                                        \
    X(toonEmail, ToonEmail)                                                                                            \
    X(toonTelefoonnummer, ToonTelefoonnummer)                                                                          \
    X(vsAdresnotatie, VsAdresnotatie)

class BedrijfsgegevensDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString voornaam READ voornaam WRITE setVoornaam NOTIFY gegevensChanged)
    Q_PROPERTY(QString tussenvoegsel READ tussenvoegsel WRITE setTussenvoegsel NOTIFY gegevensChanged)
    Q_PROPERTY(QString achternaam READ achternaam WRITE setAchternaam NOTIFY gegevensChanged)
    Q_PROPERTY(QString bedrijfsnaam READ bedrijfsnaam WRITE setBedrijfsnaam NOTIFY gegevensChanged)
    Q_PROPERTY(QString straatHuisnummer READ straatHuisnummer WRITE setStraatHuisnummer NOTIFY gegevensChanged)
    Q_PROPERTY(QString postcode READ postcode WRITE setPostcode NOTIFY gegevensChanged)
    Q_PROPERTY(QString vestigingsplaats READ vestigingsplaats WRITE setVestigingsplaats NOTIFY gegevensChanged)
    Q_PROPERTY(QString staat READ staat WRITE setStaat NOTIFY gegevensChanged)
    Q_PROPERTY(QString land READ land WRITE setLand NOTIFY gegevensChanged)
    Q_PROPERTY(QString website READ website WRITE setWebsite NOTIFY gegevensChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY gegevensChanged)
    Q_PROPERTY(QString telefoonnummerLandcode READ telefoonnummerLandcode WRITE setTelefoonnummerLandcode NOTIFY
                   gegevensChanged)
    Q_PROPERTY(
        QString telefoonnummerNummer READ telefoonnummerNummer WRITE setTelefoonnummerNummer NOTIFY gegevensChanged)
    Q_PROPERTY(bool toonNaam READ toonNaam WRITE setToonNaam NOTIFY gegevensChanged)
    Q_PROPERTY(bool toonBedrijfsnaam READ toonBedrijfsnaam WRITE setToonBedrijfsnaam NOTIFY gegevensChanged)
    Q_PROPERTY(bool toonAdres READ toonAdres WRITE setToonAdres NOTIFY gegevensChanged)
    Q_PROPERTY(bool toonPlaats READ toonPlaats WRITE setToonPlaats NOTIFY gegevensChanged)
    Q_PROPERTY(bool toonLand READ toonLand WRITE setToonLand NOTIFY gegevensChanged)
    Q_PROPERTY(bool toonWebsite READ toonWebsite WRITE setToonWebsite NOTIFY gegevensChanged)
    Q_PROPERTY(bool toonEmail READ toonEmail WRITE setToonEmail NOTIFY gegevensChanged)
    Q_PROPERTY(bool toonTelefoonnummer READ toonTelefoonnummer WRITE setToonTelefoonnummer NOTIFY gegevensChanged)
    Q_PROPERTY(bool vsAdresnotatie READ vsAdresnotatie WRITE setVsAdresnotatie NOTIFY gegevensChanged)
    Q_PROPERTY(int puntGrootte READ puntGrootte WRITE setPuntGrootte NOTIFY gegevensChanged)
    Q_PROPERTY(QList<int> puntGrootteOpties READ puntGrootteOpties CONSTANT)
    // The place of puntGrootte in the options; -1 for a size the list does not offer.
    Q_PROPERTY(int puntGrootteIndex READ puntGrootteIndex NOTIFY gegevensChanged)
    Q_PROPERTY(QString voorbeeldTekst READ voorbeeldTekst NOTIFY gegevensChanged)
    Q_PROPERTY(int maxLengte READ maxLengte CONSTANT)
    // The country code shown in the empty box: the user's country's ("+32" in Belgium), from
    // the system's region, else from the interface language ("+44" for English).
    Q_PROPERTY(QString landcodeVoorbeeld READ landcodeVoorbeeld CONSTANT)
    Q_PROPERTY(bool opslaanBezig READ opslaanBezig NOTIFY opslaanBezigChanged)
    Q_PROPERTY(QString foutmelding READ foutmelding NOTIFY foutmeldingChanged)
    Q_PROPERTY(bool heeftFoutmelding READ heeftFoutmelding NOTIFY foutmeldingChanged)
    Q_PROPERTY(vdv::Command* opslaanCommand READ opslaanCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerCommand READ annuleerCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<ISternwaldLogger> Logger;
        ITaakUitvoerder* Uitvoerder = nullptr;
        // The system's locale, whose region names the user's country.
        QLocale Systeem = QLocale::system();

        static Diensten Uit(const ServiceContainer& c, ITaakUitvoerder& uitvoerder);
    };

    explicit BedrijfsgegevensDialogViewModel(Diensten diensten, QObject* ouder = nullptr);

    QString Layout() const override { return QStringLiteral("onderhoud/BedrijfsgegevensDialog.qml"); }

#define VDV_TEKST_LID(lid, Veld)                                                                                       \
    QString lid() const                                                                                                \
    {                                                                                                                  \
        return QString::fromStdString(gegevens_.Veld.value_or(std::string()));                                         \
    }                                                                                                                  \
    void set##Veld(const QString& tekst);
#define VDV_VLAG_LID(lid, Veld)                                                                                        \
    bool lid() const noexcept                                                                                          \
    {                                                                                                                  \
        return gegevens_.Veld;                                                                                         \
    }                                                                                                                  \
    void set##Veld(bool aan);
    VDV_BEDRIJF_TEKSTEN(VDV_TEKST_LID)
    VDV_BEDRIJF_VLAGGEN(VDV_VLAG_LID)
#undef VDV_TEKST_LID
#undef VDV_VLAG_LID

    int puntGrootte() const noexcept
    {
        return puntGrootte_;
    }
    void setPuntGrootte(int punten);
    static QList<int> puntGrootteOpties()
    {
        return {14, 12, 11, 10, 9, 8};
    }
    int puntGrootteIndex() const
    {
        return static_cast<int>(puntGrootteOpties().indexOf(puntGrootte_));
    }
    QString voorbeeldTekst() const;
    static constexpr int maxLengte() noexcept
    {
        return 100;
    }
    QString landcodeVoorbeeld() const
    {
        return landcodeVoorbeeld_;
    }
    bool opslaanBezig() const noexcept
    {
        return opslaanBezig_;
    }
    QString foutmelding() const
    {
        return fout_;
    }
    bool heeftFoutmelding() const
    {
        return !fout_.isEmpty();
    }
    Command* opslaanCommand() const noexcept
    {
        return opslaan_;
    }
    Command* annuleerCommand() const noexcept
    {
        return annuleer_;
    }

    // The record as it would be stored now (the size bounded to 6..20).
    BedrijfsgegevensInstellingen Gegevens() const;

    // "+31" for "31", "0031" gives "+003", letters give "".
    static QString NormaliseerLandcode(const QString& tekst);
    // The first twelve digits: "06-12345678" gives "0612345678".
    static QString NormaliseerNummer(const QString& tekst);

signals:
    void gegevensChanged();
    void opslaanBezigChanged();
    void foutmeldingChanged();

private:
    void ZetTekst(std::optional<std::string>& veld, const QString& tekst);
    void ZetVlag(bool& veld, bool aan);
    void Opslaan();

    Diensten d_;
    AchtergrondStappen stappen_;
    BedrijfsgegevensInstellingen gegevens_;
    // The size as set, also beyond what is stored (a stored 13, or 30 from an older file).
    int puntGrootte_ = 10;
    QString landcodeVoorbeeld_;
    bool opslaanBezig_ = false;
    QString fout_;
    Command* opslaan_;
    Command* annuleer_;
};

} // namespace vdv
