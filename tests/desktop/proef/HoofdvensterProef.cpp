// A small program that shows the main window with its menus, tool bar and the chart screen
// of a real chart (the ephemeris files of the program, persons and charts in memory), and
// saves a picture of it. For looking at the layouts under Xvfb.
//
//   vdv_hoofdvenster_proef <scenario> <nl|en|de|fr> <width> <height> <picture.png>
//
//   leeg       the window without a chart
//   kaart      the chart screen of a natal chart, side panel shown
//   paneel     the same with the side panel hidden
//   tab<n>     the same on side-panel tab n (0 positions … 5 settings)
//   dashboard  the chart screen with its dashboard panels shown
//   menu<n>    the window with a chart and menu n (0 to 6) open
//   banner     the chart with a calculation-method warning
//   aspectenlijst[-type|-educatie]  the aspect list of the chart, as the menu opens it;
//              -type sorted by aspect type with the sextiles hidden; -educatie with the
//              first explanation open (click its tab with xdotool)
//   transits   the chart with the transits of now around it, as the View menu opens it
//   buitenring the chart with Bram de Vries (3 March 1985 06:30 UT, Rotterdam) chosen in the
//              person picker as its outer ring
//   aiduiding-alles  the AI prompt screen with a focus question and all four sections on;
//              the prompt is also written to standard error
// Each prints the window's title and the shown screen's title and name on standard error.
//   commando:<id>  the chart and the screen a command of the menu opens
//              ("commando:toonGeschiedenisCommand", "commando:combineerCommand:Composiet" with
//              its parameter); with VDV_PROEF_PDF=<file> the PDF export
//              screen it opens saves its document there (the dashboard's in its mode), with
//              VDV_PROEF_ONTWERP=1 the dashboard's zone designer is open; with VDV_PROEF_SECTIES=1 its Calculate
//              is pressed first; with VDV_PROEF_KOPIEER=1 the screen's copy command runs (its status line)
//   kleuren-opgeslagen  the colour scheme editor's new scheme (a plum background) saved:
//              the chart is shown again in it
//   kleuren-eigen  the colour scheme editor on a new scheme of the user's (editable)
//   over       the about window alone, with the credit of the build's places database
//   uurhoek[-<house>[-<y>]]  a horary chart (Amsterdam, 15 March 2023 10:20 CET, "Krijg ik de
//              baan?") and its horary screen, as the Chart menu opens it; with the quesited
//              house, and the analysis column scrolled down by y pixels
//   duidingen<n>[-solaar]  the interpretations screen of the chart on tab n (0 report, 1 story,
//              2 explanations); with -solaar for the chart taken as a solar return
// With VDV_PROEF_TROMSO=zomer or =winter the natal chart is a birth in Tromsø under the
// midnight Sun or in the polar night (for the sect of the rulership screens).
#include "core/utilities/GraadNotatie.h"
#include "desktop/analyse/AiDuidingViewModel.h"
#include "desktop/analyse/TekstlijstViewModel.h"
#include "desktop/export/DashboardExportViewModel.h"
#include "desktop/export/PrintExportViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kleuren/KleurRij.h"
#include "desktop/kleuren/KleurenAanpassenViewModel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/naslag/AboutWindowViewModel.h"
#include "desktop/scherm/PersoonKiezerViewModel.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"
#include "desktop/weergave/EducatieRij.h"
#include "infrastructure/places/PlacesAttributieLezer.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/plaatsen/OverVensterTeksten.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s scenario taal breedte hoogte uit.png\n", argv[0]);
        return 2;
    }
    const std::string scenario = argv[1];
    testhulp::ProefApplicatie app(argc, argv);
    // Sign glyphs in the position texts, as the program shows them.
    GraadNotatie::TekenSymboolLeverancier = [](Zodiac teken) -> std::optional<std::string> {
        return AstroTeksten::TekenSymbool(teken);
    };

    // The program's calculation and screen services (the ephemeris files it ships, the wheel
    // context of each language) over persons and charts in memory.
    testhulp::HoofdvensterOmgeving o([](ServiceContainer& c) { testhulp::VoegProgrammaDienstenToe(c); });
    LocalizationService::Instance().SetLanguage(argv[2]);
    if (scenario != "leeg") {
        auto kaart = o.Kaarten.Kaart("Anna Jansen");
        kaart->GeboorteTijdUtc = DateTimeOffset(1985, 3, 21, 8, 42, 0, TimeSpan::FromHours(1));
        kaart->Label = "Anna Jansen";
        // VDV_PROEF_TROMSO=zomer: a birth in Tromsø (69.65 N, 18.96 E) at 01:00 CEST on 21 June
        // 1990, the midnight Sun 3.1° up; =winter: noon of 21 December 1990 there, the Sun
        // 3.1° down in the polar night (swetest's altitudes).
        if (qEnvironmentVariableIsSet("VDV_PROEF_TROMSO") && scenario.rfind("uurhoek", 0) != 0) {
            const bool zomer = qEnvironmentVariable("VDV_PROEF_TROMSO") == QStringLiteral("zomer");
            kaart->GeboorteTijdUtc = zomer ? DateTimeOffset(1990, 6, 21, 1, 0, 0, TimeSpan::FromHours(2))
                                           : DateTimeOffset(1990, 12, 21, 12, 0, 0, TimeSpan::FromHours(1));
            kaart->Latitude = 69.6492;
            kaart->Longitude = 18.9553;
            kaart->Plaatsnaam = "Tromsø, Norge";
        }
        if (scenario.rfind("uurhoek", 0) == 0) {
            kaart->Type = ChartType::Horary;
            kaart->GeboorteTijdUtc = DateTimeOffset(2023, 3, 15, 10, 20, 0, TimeSpan::FromHours(1));
            kaart->Vraag = "Krijg ik de baan waarvoor ik gesolliciteerd heb?";
        }
        if (scenario.rfind("duidingen", 0) == 0 && scenario.ends_with("-solaar")) kaart->Type = ChartType::ZonneReturn;
        o.Open(kaart);
    }
    if (scenario == "banner") {
        PositieHerkomst h;
        h.AantalUitBestanden = 10;
        h.AantalUitBenadering = 3;
        o.Vm->ZetKaartHerkomst(h);
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (scenario == "over") {
        const QString geo = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/resources/geonames.db");
        const auto attributie = PlacesAttributieLezer::Lees(geo.toStdString());
        auto over = std::make_shared<AboutWindowViewModel>(QString::fromStdString(OverVensterTeksten::Bronvermelding(
            &LocalizationService::Instance().Strings(), attributie.value_or(std::string()))));
        std::unique_ptr<QQuickWindow> venster(
            VensterFabriek::Maak(engine, QStringLiteral("naslag/AboutWindow.qml"), over.get()));
        if (!venster) return 1;
        venster->setPosition(0, 0);
        venster->show();
        const QString uit = QString::fromLocal8Bit(argv[5]);
        QTimer::singleShot(1200, venster.get(), [&] {
            venster->grabWindow().save(uit);
            QGuiApplication::quit();
        });
        return QGuiApplication::exec();
    }
    std::unique_ptr<QQuickWindow> venster(
        VensterFabriek::Maak(engine, QStringLiteral("hoofdvenster/MainWindow.qml"), o.Vm.get()));
    if (!venster) return 1;
    venster->resize(std::stoi(argv[3]), std::stoi(argv[4]));
    venster->setPosition(0, 0);
    venster->show();

    auto* chart = o.ChartScherm().get();
    if (chart != nullptr) {
        if (scenario == "paneel") chart->setProperty("paneelZichtbaar", false);
        if (scenario == "dashboard" || scenario == "dashboard-paneel") {
            auto* paneel = chart->property("settingsPanelViewModel").value<QObject*>();
            for (const char* naam : {"toonMiniAspectGrid", "toonElementenStaaf", "toonModaliteitenStaaf",
                                     "toonPolariteitenStaaf", "toonPlaneetverdelingMini"})
                paneel->setProperty(naam, true);
            if (scenario == "dashboard") chart->setProperty("paneelZichtbaar", false);
        }
        if (scenario.rfind("tab", 0) == 0) chart->setProperty("actieveTab", std::stoi(scenario.substr(3)));
    }
    if (scenario.rfind("menu", 0) == 0) {
        // A click on the menu's title, as the user opens it.
        QTimer::singleShot(600, venster.get(), [&] {
            // The bar is the window's menu bar, beside its content item, not inside it.
            auto* balk = venster->findChild<QQuickItem*>(QStringLiteral("menuBalk"));
            if (balk == nullptr) {
                std::fprintf(stderr, "menu: no menu bar\n");
                return;
            }
            QVariant titel;
            QMetaObject::invokeMethod(balk, "itemAt", Q_RETURN_ARG(QVariant, titel),
                                      Q_ARG(QVariant, std::stoi(scenario.substr(4))));
            auto* kop = qvariant_cast<QQuickItem*>(titel);
            if (kop == nullptr) {
                std::fprintf(stderr, "menu: no title %s\n", scenario.c_str());
                return;
            }
            // Through the window system's input queue, as the user's pointer: it comes over the
            // title first, then presses and lets go (events sent straight to the window skip
            // the pointer's state, and the menu did not open).
            const QPoint punt = kop->mapToScene(QPointF(kop->width() / 2, kop->height() / 2)).toPoint();
            QTest::mouseMove(venster.get(), punt);
            QTest::mouseClick(venster.get(), Qt::LeftButton, Qt::NoModifier, punt);
        });
    }
    if (scenario.rfind("aspectenlijst", 0) == 0) {
        o.Vm->Commando("toonAspectenlijstCommand")->execute();
        o.Draai();
        if (auto lijst = std::dynamic_pointer_cast<TekstlijstViewModel>(o.Navigatie->CurrentView())) {
            if (scenario == "aspectenlijst-type") {
                lijst->SetSortering(AspectlijstSortering::AspectType);
                for (auto* f : lijst->AspectFilters())
                    if (f->Type() == AspectType::Sextiel) f->SetZichtbaar(false);
            }
            if (scenario == "aspectenlijst-educatie") {
                if (!lijst->EducatieLijst()->IsLeeg()) lijst->EducatieLijst()->Op<EducatieRij>(0)->SetIsGeopend(true);
            }
        }
    }
    if (scenario == "transits") {
        o.Vm->Commando("combineerDubbeleTekeningCommand")->execute();
        o.Draai();
    }
    if (scenario == "buitenring") {
        auto bram = o.Kaarten.Kaart("Bram de Vries");
        bram->GeboorteTijdUtc = DateTimeOffset(1985, 3, 3, 6, 30, 0, TimeSpan::Zero());
        bram->Latitude = 51.92;
        bram->Longitude = 4.48;
        bram->Plaatsnaam = "Rotterdam, Nederland";
        o.Vm->Commando("combineerBuitenRingCommand")->execute();
        o.Draai();
        if (auto kiezer = std::dynamic_pointer_cast<PersoonKiezerViewModel>(o.Navigatie->CurrentView())) {
            kiezer->setGeselecteerdePersoon(kiezer->ZoekPersoonRij(bram->PersoonId));
            o.Draai();
            if (kiezer->horoscopenVanPersoon()->count() > 0)
                kiezer->setGeselecteerdeHoroscoop(kiezer->horoscopenVanPersoon()->at(0));
            kiezer->okCommand()->execute();
            o.Draai();
        }
    }
    if (scenario.rfind("uurhoek", 0) == 0) {
        o.Vm->Commando("toonUurhoekAnalyseCommand")->execute();
        o.Draai();
        auto uurhoek = std::dynamic_pointer_cast<UurhoekAnalyseViewModel>(o.Navigatie->CurrentView());
        const auto streep = scenario.find('-', 8);
        if (uurhoek && scenario.size() > 8) uurhoek->SetGeselecteerdHuisIndex(std::stoi(scenario.substr(8)) - 1);
        o.Draai();
        if (streep != std::string::npos) {
            const double y = std::stod(scenario.substr(streep + 1));
            QTimer::singleShot(1500, venster.get(), [&venster, y] {
                // Through the item tree: the content host's screens are no object children.
                std::function<QQuickItem*(QQuickItem*)> zoek = [&zoek](QQuickItem* i) -> QQuickItem* {
                    if (i->objectName() == QStringLiteral("analyseKolom")) return i;
                    for (QQuickItem* kind : i->childItems())
                        if (QQuickItem* gevonden = zoek(kind)) return gevonden;
                    return nullptr;
                };
                auto* kolom = zoek(venster->contentItem());
                if (auto* vlak = kolom ? kolom->property("contentItem").value<QQuickItem*>() : nullptr)
                    vlak->setProperty("contentY", y);
            });
        }
        if (uurhoek)
            testhulp::Meld("verdict: " + uurhoek->OordeelVerdict().toStdString() + " " +
                           uurhoek->OordeelScoreTekst().toStdString() + " " + uurhoek->foutmelding().toStdString());
    }
    if (scenario == "aiduiding-alles") {
        o.Vm->Commando("toonAiDuidingCommand")->execute();
        o.Draai();
        if (auto prompt = std::dynamic_pointer_cast<AiDuidingViewModel>(o.Navigatie->CurrentView())) {
            prompt->SetFocusvraag(QStringLiteral("Werk en roeping?"));
            prompt->SetMetStructuuroverzicht(true);
            prompt->SetMetMajeureAspecten(true);
            prompt->SetMetToepassing(true);
            prompt->SetMetHuiscuspen(true);
            testhulp::Meld(prompt->PromptTekst().toStdString());
        }
    }
    if (scenario.rfind("commando:", 0) == 0) {
        // "commando:<id>:<parameter>" gives the command its parameter.
        const std::string rest = scenario.substr(9);
        const auto dubbelepunt = rest.find(':');
        o.Vm->Commando(rest.substr(0, dubbelepunt))
            ->execute(dubbelepunt == std::string::npos
                          ? QVariant()
                          : QVariant(QString::fromStdString(rest.substr(dubbelepunt + 1))));
        o.Draai();
        // VDV_PROEF_KOPIEER=1: the screen's copy command run, so its status line shows.
        if (qEnvironmentVariableIsSet("VDV_PROEF_KOPIEER"))
            if (QObject* scherm = o.Navigatie->CurrentView().get())
                if (auto* kopieer = scherm->property("kopieerCommand").value<QObject*>()) {
                    QMetaObject::invokeMethod(kopieer, "execute", Q_ARG(QVariant, QVariant()));
                    o.Draai();
                }
        // VDV_PROEF_SECTIES=1: the chart export screen's Calculate pressed first.
        if (qEnvironmentVariableIsSet("VDV_PROEF_SECTIES"))
            if (auto pdf = std::dynamic_pointer_cast<PrintExportViewModel>(o.Navigatie->CurrentView())) {
                pdf->berekenSectiesCommand()->execute();
                o.Draai();
            }
        // VDV_PROEF_PDF=<file>: the PDF export screen the command opened saves its document there.
        if (qEnvironmentVariableIsSet("VDV_PROEF_PDF"))
            if (auto pdf = std::dynamic_pointer_cast<KaartExportBasis>(o.Navigatie->CurrentView())) {
                o.Kaarten.Platform->ZetOpslaanPad(qEnvironmentVariable("VDV_PROEF_PDF").toStdString());
                auto* rapport = dynamic_cast<PrintExportViewModel*>(pdf.get());
                auto* dashboard = dynamic_cast<DashboardExportViewModel*>(pdf.get());
                (rapport ? rapport->exporteerPdfCommand() : dashboard->exporteerDashboardCommand())->execute();
                o.Draai();
            }
        // VDV_PROEF_ONTWERP=1: the dashboard's zone designer open.
        if (qEnvironmentVariableIsSet("VDV_PROEF_ONTWERP"))
            if (auto pdf = std::dynamic_pointer_cast<DashboardExportViewModel>(o.Navigatie->CurrentView())) {
                pdf->SetIsEditModus(true);
                o.Draai();
            }
    }
    if (scenario.rfind("duidingen", 0) == 0) {
        o.Vm->Commando("toonDuidingenCommand")->execute();
        o.Draai();
        if (QObject* scherm = o.Navigatie->CurrentView().get())
            scherm->setProperty("actieveTabIndex", std::stoi(scenario.substr(9, 1)));
    }
    if (scenario == "kleuren-eigen") {
        o.Vm->Commando("openKleurenAanpassenCommand")->execute();
        o.Draai();
        if (auto editor = std::dynamic_pointer_cast<KleurenAanpassenViewModel>(o.Navigatie->CurrentView()))
            editor->MaakNieuwSchema(QStringLiteral("Mijn schema"));
    }
    if (scenario == "kleuren-opgeslagen") {
        o.Vm->Commando("openKleurenAanpassenCommand")->execute();
        o.Draai();
        if (auto editor = std::dynamic_pointer_cast<KleurenAanpassenViewModel>(o.Navigatie->CurrentView())) {
            editor->MaakNieuwSchema(QStringLiteral("Pruim"));
            editor->StructuurRijen()->Op<KleurRij>(0)->setInvoer(QStringLiteral("#3B1F3A"));
            editor->StructuurRijen()->Op<KleurRij>(1)->setInvoer(QStringLiteral("#5A2E55"));
            editor->ElementRijen()->Op<KleurRij>(0)->setInvoer(QStringLiteral("#E0702A"));
            editor->Opslaan();
            o.Draai();
        }
    }
    // Work that a click starts (a menu command) runs as the program's pool would run it.
    QTimer pomp;
    QObject::connect(&pomp, &QTimer::timeout, [&] { o.Draai(); });
    pomp.start(50);
    const QString uit = QString::fromLocal8Bit(argv[5]);
    // VDV_PROEF_WACHT: milliseconds before the picture (to open a menu with xdotool first).
    const int wacht =
        qEnvironmentVariableIsSet("VDV_PROEF_WACHT") ? qEnvironmentVariableIntValue("VDV_PROEF_WACHT") : 1800;
    QTimer::singleShot(wacht, venster.get(), [&] {
        venster->grabWindow().save(uit);
        // The window's title and the shown screen's, with its name, on standard error.
        const auto tekst = [&](const char* naam) {
            const auto gevonden = venster->contentItem()->findChildren<QQuickItem*>(QString::fromLatin1(naam));
            for (auto* item : gevonden)
                if (item->isVisible()) return item->property("text").toString();
            return QString();
        };
        std::fprintf(stderr, "venster: %s\nkop: %s\nnaam: %s\n", qPrintable(venster->title()),
                     qPrintable(tekst("titel")), qPrintable(tekst("naam")));
        QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
