import QtQuick
import QtTest
import Vededuvezi

TestCase {
    name: "SplashWindow"
    when: windowShown

    Component { id: splash; SplashWindow {} }

    function test_logoOnWhiteAtTheSizeOfTheSplash() {
        const w = createTemporaryObject(splash, null, { visible: true })
        compare(w.width, 734)
        compare(w.height, 550)
        compare(w.color, Qt.color("#FFFFFF"))
        verify(w.flags & Qt.FramelessWindowHint)
        const logo = findChild(w.contentItem, "logo")
        tryCompare(logo, "status", Image.Ready)
        compare(logo.fillMode, Image.PreserveAspectFit)
        verify(logo.sourceSize.width > 0)
    }
}
