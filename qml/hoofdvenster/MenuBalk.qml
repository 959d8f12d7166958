import QtQuick
import QtQuick.Controls
import Vededuvezi

// The menu bar of the main window: seven menus whose items run the window's commands.
// Every text comes from the catalogue except the four language names.
MenuBar {
    id: balk
    objectName: "menuBalk"
    required property MainWindowViewModel vm
    readonly property var s: vm.Strings

    delegate: MenuBarItem {
        enabled: menu.enabled
        Accessible.name: text
    }

    VensterMenu {
        objectName: "menuBestand"
        title: balk.s.MenuBestand
        MenuOptie { text: balk.s.MenuPersonenBeheren; commando: balk.vm.personenBeheerCommand }
        MenuOptie { text: balk.s.MenuMasterWachtwoordBeheren; commando: balk.vm.masterWachtwoordBeherenCommand }
        MenuOptie { text: balk.s.MenuVergrendelSessie; commando: balk.vm.vergrendelSessieCommand }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuDatabaseBackupEnHerstel; commando: balk.vm.openBackupDialogCommand }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuBedrijfsgegevens; commando: balk.vm.openBedrijfsgegevensDialogCommand }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuAfsluiten; commando: balk.vm.exitCommand }
    }

    VensterMenu {
        objectName: "menuHoroscoop"
        title: balk.s.MenuHoroscoop
        VensterMenu {
            objectName: "menuNieuweHoroscoop"
            title: balk.s.MenuNieuweHoroscoop
            MenuOptie { text: balk.s.MenuRadix; commando: balk.vm.newChartCommand; parameter: "Radix" }
            MenuSeparator {}
            MenuOptie { text: balk.s.MenuSolaar; commando: balk.vm.newChartCommand; parameter: "Solaar" }
            MenuOptie { text: balk.s.MenuLunaar; commando: balk.vm.newChartCommand; parameter: "Lunaar" }
            MenuOptie { text: balk.s.MenuIngres; commando: balk.vm.newChartCommand; parameter: "Ingres" }
            MenuSeparator {}
            MenuOptie { text: balk.s.MenuHarmonische; commando: balk.vm.newChartCommand; parameter: "Harmonische" }
            MenuOptie { text: balk.s.MenuUurhoek; commando: balk.vm.newChartCommand; parameter: "Uurhoek" }
            MenuSeparator {}
            MenuOptie {
                text: balk.s.MenuPrimaireDirecties; commando: balk.vm.newChartCommand; parameter: "PrimaireDirecties"
            }
            MenuOptie {
                text: balk.s.MenuSecundaireDirecties; commando: balk.vm.newChartCommand
                parameter: "SecundaireDirecties"
            }
            MenuOptie {
                text: balk.s.MenuTertiaireDirecties; commando: balk.vm.newChartCommand; parameter: "TertiaireDirecties"
            }
            MenuOptie {
                text: balk.s.MenuZonneboogDirecties; commando: balk.vm.newChartCommand; parameter: "ZonneboogDirecties"
            }
            MenuOptie {
                text: balk.s.MenuMinEenSysteemDirecties; commando: balk.vm.newChartCommand
                parameter: "MinEenSysteemDirecties"
            }
            MenuSeparator {}
            VensterMenu {
                objectName: "menuPrenatalHoroscoop"
                title: balk.s.MenuPrenatalHoroscoop
                MenuOptie {
                    text: balk.s.MenuPrenatalSyzygie; commando: balk.vm.newChartCommand; parameter: "PrenatalSyzygie"
                }
                MenuOptie {
                    text: balk.s.MenuPrenatalLunatie; commando: balk.vm.newChartCommand; parameter: "PrenatalLunatie"
                }
                MenuOptie {
                    text: balk.s.MenuPrenatalEclips; commando: balk.vm.newChartCommand; parameter: "PrenatalEclips"
                }
            }
        }
        MenuSeparator {}
        VensterMenu {
            objectName: "menuHoroscopenCombineren"
            title: balk.s.MenuHoroscopenCombineren
            enabled: balk.vm.hasActiveChart
            MenuOptie { text: balk.s.MenuSynastrie; commando: balk.vm.toonSynastrieCommand }
            MenuOptie { text: balk.s.MenuComposiet; commando: balk.vm.combineerCommand; parameter: "Composiet" }
            MenuOptie { text: balk.s.MenuCombineDavison; commando: balk.vm.combineerCommand; parameter: "Combine" }
        }
        MenuSeparator {}
        MenuOptie {
            text: balk.s.MenuVergelijkHoroscopen; commando: balk.vm.toonTweeWielenCommand
            toegestaan: balk.vm.hasActiveChart
        }
        MenuSeparator {}
        MenuOptie {
            text: balk.s.MenuComposietCombineWeergave; commando: balk.vm.toonComposietCombineViewCommand
            toegestaan: balk.vm.isComposietOfCombine
        }
        MenuOptie {
            text: balk.s.MenuUurhoekAnalyse; commando: balk.vm.toonUurhoekAnalyseCommand
            toegestaan: balk.vm.isUurhoekActief
        }
        MenuSeparator {}
        MenuOptie {
            text: balk.s.MenuExporteerPdf; commando: balk.vm.exporteerPdfCommand; toegestaan: balk.vm.hasActiveChart
        }
        MenuOptie {
            text: balk.s.MenuExporteerStatistieken; commando: balk.vm.exporteerStatistiekenPdfCommand
            toegestaan: balk.vm.hasActiveChart
        }
        MenuSeparator {}
        MenuOptie {
            text: balk.s.MenuAiDuiding; commando: balk.vm.toonAiDuidingCommand; toegestaan: balk.vm.hasActiveChart
        }
        MenuSeparator {}
        MenuOptie {
            text: balk.s.MenuNotities; commando: balk.vm.toonNotitiesCommand
            toegestaan: balk.vm.hasActiveOpgeslagenChart
        }
    }

    VensterMenu {
        objectName: "menuOverzicht"
        title: balk.s.MenuOverzicht
        enabled: balk.vm.hasActiveChart
        MenuOptie { text: balk.s.MenuHoroscoopgegevens; commando: balk.vm.toonHoroscoopgegevensCommand }
        MenuOptie {
            text: balk.s.MenuDuidingen; commando: balk.vm.toonDuidingenCommand
            toegestaan: balk.vm.duidingBeschikbaar
        }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuDecanaten; commando: balk.vm.toonDecanatenCommand }
        MenuOptie { text: balk.s.MenuDisposities; commando: balk.vm.toonDispositorCommand }
        MenuOptie { text: balk.s.MenuHalfsommen; commando: balk.vm.toonHalfsommenCommand }
        MenuOptie { text: balk.s.MenuHarmonics; commando: balk.vm.toonHarmonicsCommand }
        VensterMenu {
            objectName: "menuHeersers"
            title: balk.s.MenuHeersers
            MenuOptie { text: balk.s.MenuHeerschap; commando: balk.vm.toonHeerschapCommand }
            MenuOptie { text: balk.s.MenuDigniteiten; commando: balk.vm.toonDigniteitenCommand }
            MenuOptie { text: balk.s.MenuTijdsheren; commando: balk.vm.toonTijdsherenCommand }
            MenuOptie { text: balk.s.MenuArchetypen; commando: balk.vm.toonArchetypenZielsevolutieCommand }
        }
        MenuOptie { text: balk.s.MenuPlaneetpatronen; commando: balk.vm.toonPlaneetPatronenCommand }
        MenuOptie { text: balk.s.MenuPlaneetverdeling; commando: balk.vm.toonPlaneetverdelingCommand }
        MenuOptie { text: balk.s.MenuPlaneetwaardering; commando: balk.vm.toonPlaneetwaarderingCommand }
        MenuOptie {
            text: balk.s.MenuAntiscionen; commando: balk.vm.toonAntiscionenCommand
            toegestaan: balk.vm.hasActiveChart
        }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuAspectenlijst; commando: balk.vm.toonAspectenlijstCommand }
        MenuOptie { text: balk.s.MenuAspectenGrid; commando: balk.vm.toonAspectenCommand }
        MenuOptie { text: balk.s.MenuAspectpatronen; commando: balk.vm.toonAspectPatronenCommand }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuActueleTransits; commando: balk.vm.toonTransitiesCommand }
        MenuOptie { text: balk.s.MenuActueleProgressies; commando: balk.vm.toonProgressiesCommand }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuLevenslijn; commando: balk.vm.toonLevenslijnCommand }
    }

    VensterMenu {
        objectName: "menuInstellingen"
        title: balk.s.MenuInstellingen
        MenuOptie { text: balk.s.MenuHoroscoopwiel; commando: balk.vm.openSettingsCommand }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuSymbolen; commando: balk.vm.openPlaneetInstellingenCommand }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuAspecten; commando: balk.vm.openAspectInstellingenCommand }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuKleuren; commando: balk.vm.openKleurenAanpassenCommand }
    }

    VensterMenu {
        objectName: "menuWeergave"
        title: balk.s.MenuWeergave
        enabled: balk.vm.hasActiveChart
        MenuOptie {
            text: balk.s.MenuTekening; commando: balk.vm.toonChartCommand; toegestaan: balk.vm.hasActiveChart
        }
        MenuOptie {
            text: balk.s.MenuHoroscoopAspectenGrid; commando: balk.vm.toonAspectenCommand
            toegestaan: balk.vm.hasActiveChart
        }
        MenuOptie {
            text: balk.s.MenuHoroscoopPlusTransits; commando: balk.vm.combineerCommand; parameter: "DubbeleTransit"
            toegestaan: balk.vm.hasActiveChart
        }
        MenuSeparator {}
        MenuOptie {
            text: balk.s.MenuTweeWielen; commando: balk.vm.toonTweeWielenCommand; toegestaan: balk.vm.hasActiveChart
        }
        MenuSeparator {}
        MenuOptie {
            text: balk.s.MenuAstrocartografie; commando: balk.vm.toonAstrocartografieCommand
            toegestaan: balk.vm.hasActiveChart
        }
        MenuOptie {
            text: balk.s.MenuLocalSpace; commando: balk.vm.toonLocalSpaceCommand; toegestaan: balk.vm.hasActiveChart
        }
        MenuOptie {
            text: balk.s.MenuWindroos; commando: balk.vm.toonWindroosCommand; toegestaan: balk.vm.hasActiveChart
        }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuHuidigeDateijdEnPlaats; commando: balk.vm.huidigeMomentCommand }
        MenuOptie { text: balk.s.MenuMaanfasenEnEclipsen; commando: balk.vm.toonMaandatumsCommand }
        MenuOptie { text: balk.s.MenuRetrogradePeriodes; commando: balk.vm.toonRetrogradePeriodesCommand }
    }

    VensterMenu {
        objectName: "menuHelp"
        title: balk.s.MenuHelp
        MenuOptie { text: balk.s.MenuAstrologischeBegrippen; commando: balk.vm.toonAstrologischeBegrippenCommand }
        MenuOptie { text: balk.s.MenuGeschiedenis; commando: balk.vm.toonGeschiedenisCommand }
        MenuSeparator {}
        MenuOptie { text: balk.s.MenuOver; commando: balk.vm.toonOverCommand }
    }

    VensterMenu {
        objectName: "menuTaal"
        title: balk.s.MenuTaal
        MenuOptie { text: "Nederlands"; commando: balk.vm.stelTaalInCommand; parameter: "nl" }
        MenuOptie { text: "English"; commando: balk.vm.stelTaalInCommand; parameter: "en" }
        MenuOptie { text: "Deutsch"; commando: balk.vm.stelTaalInCommand; parameter: "de" }
        MenuOptie { text: "Français"; commando: balk.vm.stelTaalInCommand; parameter: "fr" }
    }
}
