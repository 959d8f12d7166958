// The QML engine's own warnings (a binding that reads a property of nothing, a wrong type)
// reach the program's log with the file and line Qt names.
#include "desktop/shell/QmlMeldingen.h"

#include "support/VastleggendeLogger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

TEST(QmlMeldingen, TheEnginesWarningsReachTheLogWithTheirFileAndLine)
{
    test::VastleggendeLogger log;
    QQmlEngine engine;
    QmlMeldingen::NaarLog(engine, log);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "Item {\n"
                      "    property var rij: null\n"
                      "    property string naam: rij.naam\n"
                      "    property int getal: rij === null ? \"geen getal\" : 0\n"
                      "}\n",
                      QUrl(QStringLiteral("file:///lagen/Rij.qml")));
    const std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();

    const auto typeFout = log.Met("WARN", "TypeError");
    ASSERT_EQ(typeFout.size(), 1u);
    EXPECT_EQ(typeFout[0].Tekst.rfind("[QML] file:///lagen/Rij.qml:4", 0), 0u) << typeFout[0].Tekst;
    EXPECT_EQ(log.Met("WARN", "[QML] file:///lagen/Rij.qml:5").size(), 1u) << "the wrong type as well";
    EXPECT_TRUE(log.Met("INFO").empty());
    EXPECT_TRUE(log.Met("ERROR").empty());
}

} // namespace
} // namespace vdv
