import QtQuick
import Vededuvezi

// A compact number box for decimals: `waarde` between `van` and `tot`, the spinner steps by
// `stap`, the value shown with `decimalen` decimals in the current culture (a decimal comma
// in Dutch, German and French). A typed number is read with either separator; outside the
// range it is clipped. `bewerkt` tells what the user chose; the box never reports a value
// outside its range.
//
//   DecimaalSpinBox { van: 0.30; tot: 0.55; stap: 0.01; decimalen: 2
//                     waarde: vm.huisringDikte; onBewerkt: (w) => vm.huisringDikte = w }
CompacteSpinBox {
    id: root
    property real waarde: 0
    property real van: 0
    property real tot: 100
    property real stap: 1
    property int decimalen: 0
    readonly property real factor: Math.pow(10, decimalen)
    signal bewerkt(real waarde)

    editable: true
    from: Math.round(van * factor)
    to: Math.round(tot * factor)
    stepSize: Math.max(1, Math.round(stap * factor))
    value: Math.round(waarde * factor)
    onValueModified: root.bewerkt(value / factor)

    // The locale follows the language, so the box shows its value anew at a switch; the
    // text itself comes from the program's own culture. (Qt 6.4's qmllint knows no type of
    // SpinBox.locale, which is Qt's own property.)
    locale: Qt.locale(Strings.LanguageCode) // qmllint disable type
    textFromValue: function(v, locale) {
        return Weergaven.getalTekst(v / factor, "F" + decimalen)
    }
    valueFromText: function(tekst, locale) {
        const w = Weergaven.leesGetal(tekst)
        return w === undefined ? value : Math.round(Math.max(van, Math.min(tot, w)) * factor)
    }
    validator: RegularExpressionValidator { regularExpression: /^\s*[+-]?\d*([.,]\d*)?\s*$/ }
    Accessible.name: textFromValue(value, locale) // qmllint disable type
}
