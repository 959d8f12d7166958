// The main window loads from the compiled QML module without a single QML warning.
#include "desktop/shell/QmlStart.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace {

TEST(Hoofdvenster, LoadsWithoutQmlErrors)
{
    QQmlApplicationEngine engine;
    QStringList fouten;
    QObject* root = vdv::LaadHoofdvenster(engine, &fouten);
    EXPECT_TRUE(fouten.isEmpty()) << fouten.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(root, nullptr);

    auto* window = qobject_cast<QQuickWindow*>(root);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Vededuvezi"));
    EXPECT_NE(root->findChild<QObject*>(QStringLiteral("zijbalk")), nullptr);
}

} // namespace
