import QtQuick
import QtQuick.Controls
import Vededuvezi

// The factor of a harmonic chart, bound to its HarmonischSoort `soort`.
GroupBox {
    id: groep
    required property var soort

    title: Strings.HeaderHarmonischeFactor
    CompacteSpinBox {
        objectName: "harmonieFactor"
        width: 130
        from: groep.soort.factorVan
        to: groep.soort.factorTot
        editable: true
        value: groep.soort.harmonieFactor
        textFromValue: (v) => String(v)
        onValueModified: groep.soort.harmonieFactor = value
    }
}
