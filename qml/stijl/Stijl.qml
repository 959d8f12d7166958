pragma Singleton
import QtQuick
import Vededuvezi

// The shared resources of every screen: the tab colours of the light and dark theme, the
// badge colour, the icon geometries (SVG path syntax) and the glyph font-family list.
// Screens refer to these by name only; changing a value here changes every screen. The
// style classes of the application are the components beside this file (CompacteSpinBox,
// TerugKnop, Knop, TabBalk, TabKnop, TabInhoud, DatumKnop, HeersersLink, AlineaKop).
QtObject {
    readonly property bool donker: Thema.donker

    readonly property color tabBorderBrush: donker ? "#4A4A4A" : "#B0B0B0"
    readonly property color tabSelectedBg: donker ? "#2D2D2D" : "#F2F2F2"
    readonly property color tabContentBg: donker ? "#2D2D2D" : "#F2F2F2"
    readonly property color tabHoverBg: donker ? "#383838" : "#E4E4E4"

    readonly property color kaartOverrideBadgeBrush: "#E65100"
    // The error line of a dialog, and the line that says until when an entry is locked.
    readonly property color foutTekst: "#FF0000"
    readonly property color vergrendeldTekst: "#FF4500"
    readonly property color actiefAchtergrond: "#1565C0"
    readonly property color actiefTekst: "#FFFFFF"

    // The subtle fills of pointer-over and pressed buttons and the light accent of links.
    readonly property color subtleFillSecondary: donker ? "#0FFFFFFF" : "#09000000"
    readonly property color subtleFillTertiary: donker ? "#0AFFFFFF" : "#06000000"
    readonly property color accentLicht1: donker ? "#76B9ED" : "#0063B1"

    // The application font is this list already; a screen that sets a family of its own
    // names these to keep the glyphs.
    readonly property var astroFont: ["Inter", "DejaVu Sans", "VivorEdirezi", "Noto Sans Symbols2"]

    readonly property string kopieerIcoonGeometry: "M16 1 L4 1 C2.9 1 2 1.9 2 3 L2 17 L4 17 L4 3 L16 3 L16 1 Z M19 5 L8 5 C6.9 5 6 5.9 6 7 L6 21 C6 22.1 6.9 23 8 23 L19 23 C20.1 23 21 22.1 21 21 L21 7 C21 5.9 20.1 5 19 5 Z"
    readonly property string bewerkIcoonGeometry: "M3 17.25V21h3.75L17.81 9.94l-3.75-3.75L3 17.25zM20.71 7.04c.39-.39.39-1.02 0-1.41l-2.34-2.34a.9959.9959 0 0 0-1.41 0l-1.83 1.83 3.75 3.75 1.83-1.83z"
    readonly property string verwijderIcoonGeometry: "M6 19c0 1.1.9 2 2 2h8c1.1 0 2-.9 2-2V7H6v12zM19 4h-3.5l-1-1h-5l-1 1H5v2h14V4z"
    readonly property string kalenderGeometry: "M19,3H18V1H16V3H8V1H6V3H5C3.89,3 3,3.9 3,5V19A2,2 0 0,0 5,21H19A2,2 0 0,0 21,19V5A2,2 0 0,0 19,3M19,19H5V8H19V19Z"
    // Folders and their locks in the person lists: a closed folder, an open one, a closed
    // and an open padlock.
    readonly property string mapGeometry: "M2 5 L9 5 L11 7 L22 7 L22 19 L2 19 Z"
    readonly property string openMapGeometry: "M2 5 L9 5 L11 7 L20 7 L20 9 L6.5 9 L3.5 19 L2 19 Z M7.5 10 L23 10 L20 19 L4.5 19 Z"
    readonly property string slotGeometry: "M5 10 L19 10 L19 21 L5 21 Z M7 10 L7 7 A5 5 0 0 1 17 7 L17 10 L14.5 10 L14.5 7 A2.5 2.5 0 0 0 9.5 7 L9.5 10 Z"
    readonly property string slotOpenGeometry: "M3 10 L17 10 L17 21 L3 21 Z M12 10 L12 6 A5 5 0 0 1 22 6 L22 8 L19.5 8 L19.5 6 A2.5 2.5 0 0 0 14.5 6 L14.5 10 Z"
}
