// Where the program's dialogs open: over the main window, and a dialog asked from an open
// dialog over that dialog, centred on it.
#include "desktop/shell/QmlDialogHost.h"

#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/diensten/DialogOwner.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

// The dialog on top: the modal window shown last and not yet hidden.
QQuickWindow* OpenVenster()
{
    return qobject_cast<QQuickWindow*>(QGuiApplication::modalWindow());
}

struct HoofdvensterVoorTest {
    QQuickWindow venster;
    HoofdvensterVoorTest()
    {
        venster.setGeometry(40, 30, 1200, 800);
        venster.show();
        DialogOwner::ZetHoofdvenster(&venster);
    }
    ~HoofdvensterVoorTest() { DialogOwner::ZetHoofdvenster(nullptr); }
};

TEST(QmlDialogHostTest, ADialogAskedFromADialogOpensOverItCentredOnIt)
{
    HoofdvensterVoorTest hoofd;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QmlDialogHost host(engine);

    bool eersteDicht = false;
    auto eerste = std::make_shared<BerichtDialogViewModel>(QStringLiteral("eerste"));
    host.Toon(eerste, [&] { eersteDicht = true; });
    QQuickWindow* boven = OpenVenster();
    ASSERT_NE(boven, nullptr);
    EXPECT_EQ(boven->transientParent(), &hoofd.venster);
    EXPECT_LE((boven->frameGeometry().center() - hoofd.venster.frameGeometry().center()).manhattanLength(), 2);

    // Moved aside, as a user may drag it: the second dialog follows the first, not the main window.
    boven->setPosition(700, 500);
    auto tweede = std::make_shared<BerichtDialogViewModel>(QStringLiteral("tweede"));
    host.Toon(tweede, {});
    QQuickWindow* vraag = OpenVenster();
    ASSERT_NE(vraag, nullptr);
    ASSERT_NE(vraag, boven);
    EXPECT_EQ(vraag->transientParent(), boven);
    EXPECT_LE((vraag->frameGeometry().center() - boven->frameGeometry().center()).manhattanLength(), 2);

    tweede->ok();
    QCoreApplication::processEvents();
    // With the question answered, the next one opens over the first dialog again, and once
    // that is closed too, over the main window.
    auto derde = std::make_shared<BerichtDialogViewModel>(QStringLiteral("derde"));
    host.Toon(derde, {});
    ASSERT_NE(OpenVenster(), nullptr);
    EXPECT_EQ(OpenVenster()->transientParent(), boven);
    derde->ok();
    eerste->ok();
    QCoreApplication::processEvents();
    EXPECT_TRUE(eersteDicht);
    auto vierde = std::make_shared<BerichtDialogViewModel>(QStringLiteral("vierde"));
    host.Toon(vierde, {});
    ASSERT_NE(OpenVenster(), nullptr);
    EXPECT_EQ(OpenVenster()->transientParent(), &hoofd.venster);
    vierde->ok();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace vdv
