// A command runs only while its predicate allows it and tells only real changes of that.
#include "desktop/kit/Command.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(CommandTest, ExecuteRunsOnlyWhenAllowedAndTheSignalMarksRealChanges)
{
    bool mag = false;
    QVariantList ontvangen;
    Command c([&](const QVariant& p) { ontvangen.push_back(p); }, [&] { return mag; }, nullptr);
    QSignalSpy wijzigingen(&c, &Command::canExecuteChanged);

    c.execute(QStringLiteral("niet"));
    EXPECT_TRUE(ontvangen.isEmpty());
    c.VerversKanUitvoeren();
    EXPECT_EQ(wijzigingen.count(), 0);

    mag = true;
    c.VerversKanUitvoeren();
    c.VerversKanUitvoeren();
    EXPECT_EQ(wijzigingen.count(), 1);
    EXPECT_TRUE(c.canExecute());
    c.execute(42);
    ASSERT_EQ(ontvangen.size(), 1);
    EXPECT_EQ(ontvangen[0].toInt(), 42);

    Command altijd([&](const QVariant&) { ontvangen.push_back({}); });
    EXPECT_TRUE(altijd.canExecute());
    altijd.execute();
    EXPECT_EQ(ontvangen.size(), 2);
}
} // namespace
} // namespace vdv
