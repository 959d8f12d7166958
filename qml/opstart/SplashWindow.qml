import QtQuick
import QtQuick.Window

// The splash while the program starts: the logo on white, without window decorations.
Window {
    objectName: "splash"
    title: "Sternwald"
    width: 734
    height: 550
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.SplashScreen | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "#FFFFFF"

    Image {
        objectName: "logo"
        anchors.fill: parent
        source: "qrc:/qt/qml/Vededuvezi/afbeeldingen/sternwaldlogo.png"
        fillMode: Image.PreserveAspectFit
        // Drawn at its own size: mipmaps would only take memory.
        smooth: true
    }
}
