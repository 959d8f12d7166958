// Layouts bind Strings.<member>; after a language switch every such binding shows the new
// language, also through a view model that hands out the same object.

#include "desktop/localization/StringsObject.h"

#include "localization/LocalizationService.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

class StringsObjectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StringsObject::RegistreerVoorQml(); }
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

TEST_F(StringsObjectTest, OneNotificationPerSwitchAndNoneWhenTheTextsStay)
{
    StringsObject strings;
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
