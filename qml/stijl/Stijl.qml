pragma Singleton
import QtQuick
import Vededuvezi

// The shared resources of every screen: the tab colours of the light and dark theme, the
// badge colour, the type scale, the state colours, the icon geometries (SVG path syntax) and the glyph font-family list.
// Screens refer to these by name only; changing a value here changes every screen. The
// style classes of the application are the components beside this file (CompacteSpinBox,
// TerugKnop, Knop, TabBalk, TabKnop, TabInhoud, DatumKnop, HeersersLink, AlineaKop).
QtObject {
    readonly property bool donker: Thema.donker

    readonly property color tabBorderBrush: donker ? "#4A4A4A" : "#B0B0B0"
    readonly property color tabSelectedBg: donker ? "#2D2D2D" : "#F2F2F2"
    readonly property color tabContentBg: donker ? "#2D2D2D" : "#F2F2F2"
    readonly property color tabHoverBg: donker ? "#383838" : "#E4E4E4"

    readonly property color kaartOverrideBadgeBrush: donker ? "#EB7433" : "#B33F00"

    // The type scale, in pixels: a screen's title; a heading and the text of a dialog;
    // running text; small print (captions, notes under a field, list details); table cells
    // and column heads.
    readonly property int titelGrootte: 18
    readonly property int kopGrootte: 14
    readonly property int tekstGrootte: 12
    readonly property int kleinGrootte: 11
    readonly property int tabelGrootte: 10
    // The narrowest chart wheel whose glyphs stay apart at their size: a wheel column
    // left less gives way to the tables beside it (KolomDefinitie.leesbaar).
    readonly property int wielLeesbaar: 220
    // The same for a wheel with a ring of other positions around it (the transits over the
    // natal chart): it draws its chart in 0.78 of its radius rather than 0.96, and the ring's
    // caption takes a line over it, so it is legible where that chart and the line are.
    readonly property int wielMetRingLeesbaar: Math.ceil(wielLeesbaar * 0.96 / 0.78) + 16

    // The state colours: an error line; the frame of a field that does not read; a warning
    // before a step that removes something, and a value outside its bounds; a notice that
    // asks attention (until when an entry is locked, no folder yet); the band of a
    // calculation warning (its fill, its edge, its text).
    readonly property color foutTekst: donker ? "#FF5E5E" : "#CF0000"
    readonly property color foutRand: "#E81123"
    readonly property color waarschuwingTekst: donker ? "#E07777" : "#C61F1F"
    readonly property color aandachtTekst: donker ? "#FF6329" : "#BD3300"
    readonly property color waarschuwingBand: "#FFF3E0"
    readonly property color waarschuwingBandRand: "#FB8C00"
    readonly property color waarschuwingBandTekst: "#5D4037"
    // The other notice bands of the rulership screens: information (blue), an unknown sect
    // (purple) and a hint with an action (green).
    readonly property color infoBand: "#E3F2FD"
    readonly property color infoBandRand: "#1E88E5"
    readonly property color infoBandTekst: "#1565C0"
    readonly property color sectBand: "#F3E5F5"
    readonly property color sectBandRand: "#8E24AA"
    readonly property color sectBandTekst: "#4A148C"
    readonly property color hintBand: "#E8F5E9"
    readonly property color hintBandRand: "#43A047"
    readonly property color hintBandTekst: "#1B5E20"
    // Headings of the testimonies for and against a matter (the horary judgement).
    readonly property color getuigenisVoor: donker ? "#52A856" : "#307333"
    readonly property color getuigenisTegen: donker ? "#EC706E" : "#BE2F2C"
    // The reception kinds of the network and its legend, and the tree legend's marks.
    readonly property color receptieDomicilie: "#D4AF37"
    readonly property color receptieVerhoging: "#C0C0C0"
    readonly property color receptieTripliciteit: "#3CB371"
    readonly property color receptieTermen: "#FF8C00"
    readonly property color receptieGezicht: "#87CEEB"
    readonly property color boomLus: donker ? "#A58AC6" : "#4A148C"
    readonly property color boomPeregrien: donker ? "#D38070" : "#B23E27"
    // The two marks of the accidental table that carry a colour: near an angle, cazimi.
    readonly property color nabijHoek: donker ? "#6B9BC3" : "#396992"
    readonly property color cazimi: donker ? "#FFD700" : "#756300"
    readonly property color actiefAchtergrond: "#1565C0"
    // The badge of a retrograde ruler, with actiefTekst on it.
    readonly property color retrogradeBadge: "#C62828"
    readonly property color actiefTekst: "#FFFFFF"
    // The person's name before a line of the transit summary (magenta).
    readonly property color transitPersoon: donker ? "#E07AE0" : "#A02CA0"
    // The points that occupy a midpoint (amber).
    readonly property color bezettingTekst: donker ? "#BA9121" : "#846000"
    // The time lords: a planet in sect, a maltreating score, a loosing of the bond.
    readonly property color inSekte: donker ? "#57A757" : "#1D751D"
    readonly property color maltreatie: donker ? "#EA7088" : "#CA1237"
    readonly property color losmaking: donker ? "#FF8C00" : "#995400"
    // The planet screens: the distribution's dark point-set bar and the ground of its circles;
    // a dignity that strengthens a planet (green) or weakens it (red).
    readonly property color verdelingBalk: "#1A1A2A"
    readonly property color verdelingKaart: "#161624"
    readonly property color waardigheidPositief: donker ? "#71A259" : "#4B6F39"
    readonly property color waardigheidNegatief: donker ? "#E07777" : "#C61F1F"

    // The subtle fills of pointer-over and pressed buttons and the light accent of links.
    readonly property color subtleFillSecondary: donker ? "#0FFFFFFF" : "#09000000"
    readonly property color subtleFillTertiary: donker ? "#0AFFFFFF" : "#06000000"
    readonly property color accentLicht1: donker ? "#76B9ED" : "#0063B1"

    // Every text colour above reads at 4.5:1 (WCAG AA) on the grounds a screen draws text on,
    // from the lightest dark one to the darkest light one: the cards (Universal's
    // chromeMediumColor, #E6E6E6 light) and the tab pages (tabContentBg, #2D2D2D dark).
    readonly property color tekstGrond: donker ? "#2D2D2D" : "#E6E6E6"
    readonly property real minimaalContrast: 4.5

    // The relative luminance and the contrast ratio of WCAG 2.
    function luminantie(kleur) {
        const k = Qt.lighter(kleur, 1.0)
        const lineair = c => c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        return 0.2126 * lineair(k.r) + 0.7152 * lineair(k.g) + 0.0722 * lineair(k.b)
    }
    function contrast(a, b) {
        const la = luminantie(a), lb = luminantie(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    // A colour a view model hands over (a verdict, a planet, a testimony) as a text colour: the
    // colour itself where it reads at 4.5:1 on `grond` (tekstGrond when left out), else mixed
    // toward black on a light ground and toward white on a dark one, just as far as it takes.
    function leesbaar(kleur, grond) {
        const op = grond === undefined ? tekstGrond : grond
        const k = Qt.lighter(kleur, 1.0)
        const naar = luminantie(op) > 0.18 ? 0 : 1
        for (let t = 0; t <= 1.0001; t += 0.02) {
            const m = Qt.rgba(k.r + (naar - k.r) * t, k.g + (naar - k.g) * t, k.b + (naar - k.b) * t, 1)
            if (contrast(m, op) >= minimaalContrast + 0.05) return m
        }
        return naar === 0 ? "#000000" : "#FFFFFF"
    }
    // White or near black on a filled shape of colour `vlak`, whichever reads better.
    function tekstOp(vlak) {
        return contrast("#FFFFFF", vlak) >= contrast("#1A1A1A", vlak) ? "#FFFFFF" : "#1A1A1A"
    }

    // The application font is this list already; a screen that sets a family of its own
    // names these to keep the glyphs.
    readonly property var astroFont: ["Inter", "DejaVu Sans", "VivorEdirezi", "Noto Sans Symbols2"]

    readonly property string kopieerIcoonGeometry: "M16 1 L4 1 C2.9 1 2 1.9 2 3 L2 17 L4 17 L4 3 L16 3 L16 1 Z M19 5 L8 5 C6.9 5 6 5.9 6 7 L6 21 C6 22.1 6.9 23 8 23 L19 23 C20.1 23 21 22.1 21 21 L21 7 C21 5.9 20.1 5 19 5 Z"
    readonly property string bewerkIcoonGeometry: "M3 17.25V21h3.75L17.81 9.94l-3.75-3.75L3 17.25zM20.71 7.04c.39-.39.39-1.02 0-1.41l-2.34-2.34a.9959.9959 0 0 0-1.41 0l-1.83 1.83 3.75 3.75 1.83-1.83z"
    readonly property string verwijderIcoonGeometry: "M6 19c0 1.1.9 2 2 2h8c1.1 0 2-.9 2-2V7H6v12zM19 4h-3.5l-1-1h-5l-1 1H5v2h14V4z"
    // The file dialog's folder, file, up and home icons.
    readonly property string mapIcoonGeometry: "M10 4H4c-1.1 0-1.99.9-1.99 2L2 18c0 1.1.9 2 2 2h16c1.1 0 2-.9 2-2V8c0-1.1-.9-2-2-2h-8l-2-2z"
    readonly property string bestandIcoonGeometry: "M6 2c-1.1 0-1.99.9-1.99 2L4 20c0 1.1.89 2 1.99 2H18c1.1 0 2-.9 2-2V8l-6-6H6zm7 7V3.5L18.5 9H13z"
    readonly property string omhoogIcoonGeometry: "M4 12l1.41 1.41L11 7.83V20h2V7.83l5.58 5.59L20 12l-8-8-8 8z"
    readonly property string thuisIcoonGeometry: "M10 20v-6h4v6h5v-8h3L12 3 2 12h3v8z"
    readonly property string kalenderGeometry: "M19,3H18V1H16V3H8V1H6V3H5C3.89,3 3,3.9 3,5V19A2,2 0 0,0 5,21H19A2,2 0 0,0 21,19V5A2,2 0 0,0 19,3M19,19H5V8H19V19Z"
    // Folders and their locks in the person lists: a closed folder, an open one, a closed
    // and an open padlock.
    readonly property string mapGeometry: "M2 5 L9 5 L11 7 L22 7 L22 19 L2 19 Z"
    readonly property string openMapGeometry: "M2 5 L9 5 L11 7 L20 7 L20 9 L6.5 9 L3.5 19 L2 19 Z M7.5 10 L23 10 L20 19 L4.5 19 Z"
    readonly property string slotGeometry: "M5 10 L19 10 L19 21 L5 21 Z M7 10 L7 7 A5 5 0 0 1 17 7 L17 10 L14.5 10 L14.5 7 A2.5 2.5 0 0 0 9.5 7 L9.5 10 Z"
    readonly property string slotOpenGeometry: "M3 10 L17 10 L17 21 L3 21 Z M12 10 L12 6 A5 5 0 0 1 22 6 L22 8 L19.5 8 L19.5 6 A2.5 2.5 0 0 0 14.5 6 L14.5 10 Z"

    // The tool bar of the main window (drawn at 32 × 32, holes by the even-odd rule).
    readonly property string paneelIcoonGeometry: "M2 4H22V20H2Z M3.5 5.5V18.5H14.5V5.5Z M16 7H20.5V8.5H16Z M16 10H20.5V11.5H16Z M16 13H20.5V14.5H16Z"
    readonly property string geboortegegevensIcoonGeometry: "M3 4H17V6H3Z M3 4H5V20H3Z M3 18H10V20H3Z M15 4H17V9H15Z M6.5 8H8.5V10H6.5Z M10 8H12V10H10Z M6.5 11.5H8.5V13.5H6.5Z M10 11.5H12V13.5H10Z M6.5 15H8.5V17H6.5Z M11 20.5V23H13.5L21 15.5L18.5 13Z M19.5 12L22 14.5L23 13.5C23.4 13.1 23.4 12.5 23 12.1L21.9 11C21.5 10.6 20.9 10.6 20.5 11Z"
    readonly property string persoonIcoonGeometry: "M12 3A4.5 4.5 0 1 1 11.99 3Z M3.5 21C3.5 15.8 7.4 13.5 12 13.5C16.6 13.5 20.5 15.8 20.5 21Z"
    readonly property string nieuweRadixIcoonGeometry: "M10 1.5A8.5 8.5 0 1 1 9.99 1.5Z M10 3A7 7 0 1 1 9.99 3Z M10 6.5A3.5 3.5 0 1 1 9.99 6.5Z M10 7.8A2.2 2.2 0 1 1 9.99 7.8Z M9.4 3H10.6V6.5H9.4Z M9.4 13.5H10.6V17H9.4Z M3 9.4H6.5V10.6H3Z M13.5 9.4H17V10.6H13.5Z M18 14.5H20V18H23.5V20H20V23.5H18V20H14.5V18H18Z"
    readonly property string nuIcoonGeometry: "M12 1.5A10.5 10.5 0 1 1 11.99 1.5Z M12 3.3A8.7 8.7 0 1 1 11.99 3.3Z M11.1 5.5H12.9V12.1L17.2 14.6L16.3 16.2L11.1 13.2Z"
    readonly property string transitsIcoonGeometry: "M12 1A11 11 0 1 1 11.99 1Z M12 2.6A9.4 9.4 0 1 1 11.99 2.6Z M12 6A6 6 0 1 1 11.99 6Z M12 7.6A4.4 4.4 0 1 1 11.99 7.6Z M11.3 9.2H12.7V11.3H14.8V12.7H12.7V14.8H11.3V12.7H9.2V11.3H11.3Z M11.2 2.6H12.8V6H11.2Z M11.2 18H12.8V21.4H11.2Z M2.6 11.2H6V12.8H2.6Z M18 11.2H21.4V12.8H18Z"
    readonly property string synastrieIcoonGeometry: "M8.5 4A8 8 0 1 1 8.49 4Z M8.5 5.6A6.4 6.4 0 1 1 8.49 5.6Z M15.5 4A8 8 0 1 1 15.49 4Z M15.5 5.6A6.4 6.4 0 1 1 15.49 5.6Z"

    // The dim layer over a screen while a picker lies over it (black at 192 of 255).
    readonly property color kiezerSluier: "#C0000000"
    // The preview page of the export screens: white paper with a faint edge.
    readonly property color voorbeeldPagina: "#FFFFFF"
    readonly property color voorbeeldPaginaRand: "#33000000"
}
