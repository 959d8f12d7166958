// Layouts bind Strings.<member>; after a language switch every such binding shows the new
// language, in every engine, also through a view model that hands out the same object.

#include "desktop/kit/StringsObject.h"

#include "localization/LocalizationService.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

class StringsObjectTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationService::Instance().SetLanguage("nl"); }
    void TearDown() override { LocalizationService::Instance().SetLanguage("nl"); }
};

TEST_F(StringsObjectTest, BindingsReadTheirTextsAgainAfterASwitch)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Vededuvezi
        Item {
            property string knop: Strings.Annuleren
            property string kop: Strings.TabHuizen + " / " + Strings.LanguageCode
            property string nieuw: Strings.NieuweVoor(0)
        })",
                      QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(item->property("knop").toString(), QStringLiteral("Annuleren"));
    EXPECT_EQ(item->property("kop").toString(), QStringLiteral("Huizen / nl"));

    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(item->property("knop").toString(), QStringLiteral("Cancel"));
    EXPECT_EQ(item->property("kop").toString(), QStringLiteral("Houses / en"));

    LocalizationService::Instance().SetLanguage("de");
    EXPECT_EQ(item->property("knop").toString(), QStringLiteral("Abbrechen"));
    // A method binding is not notified by the text properties; layouts that show one read
    // it again through a property of their own.
    EXPECT_EQ(StringsObject::Gedeeld().NieuweVoor(0), QStringLiteral("Neues"));
}

// The module makes the singleton: no call before the first engine, and two engines alive
// at once (a look-at program beside a test window) share the program's object.
TEST_F(StringsObjectTest, EveryEngineGetsTheProgramsObject)
{
    QQmlEngine een, twee;
    std::vector<std::unique_ptr<QObject>> items;
    for (QQmlEngine* engine : {&een, &twee}) {
        QQmlComponent component(engine);
        component.setData("import QtQuick\nimport Vededuvezi\nItem { property QtObject s: Strings; property string "
                          "knop: Strings.Annuleren }",
                          QUrl());
        items.emplace_back(component.create());
        ASSERT_NE(items.back(), nullptr) << component.errorString().toStdString();
        EXPECT_EQ(items.back()->property("s").value<QObject*>(), &StringsObject::Gedeeld());
    }
    LocalizationService::Instance().SetLanguage("en");
    for (const auto& item : items) EXPECT_EQ(item->property("knop").toString(), QStringLiteral("Cancel"));
}

TEST_F(StringsObjectTest, OneNotificationPerSwitchAndNoneWhenTheTextsStay)
{
    StringsObject strings(nullptr);
    int teksten = 0, code = 0;
    QObject::connect(&strings, &StringsObject::tekstenGewijzigd, [&] { ++teksten; });
    QObject::connect(&strings, &StringsObject::taalCodeGewijzigd, [&] { ++code; });
    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(teksten, 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(strings.Annuleren(), QStringLiteral("Annuler"));
    EXPECT_EQ(strings.PresetNaamVraag(), QStringLiteral("Nom pour ce préréglage\u00A0:"));

    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(teksten, 1);
    LocalizationService::Instance().SetLanguage("xx"); // Dutch texts under an unknown code
    EXPECT_EQ(teksten, 2);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(strings.LanguageCode(), QStringLiteral("xx"));
    EXPECT_EQ(strings.Annuleren(), QStringLiteral("Annuleren"));
}

} // namespace
} // namespace vdv
