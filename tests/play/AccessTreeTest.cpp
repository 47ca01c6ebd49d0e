// What assistive technology reads of a dealt table, through the accessible objects Qt hands to the
// platform bridge, and a whole deal played through their actions alone. (The events the bridge
// passes on, the message line's announcements among them, need a bridge: tools/atspi-table.py
// listens to them under a virtual display.)
#include "TwoWindows.h"
#include "tests/support/Play.h"

#include "ui/TCard.h"

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QAccessibleInterface* Access(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
QString Name(QObject* object) {
    return Access(object)->text(QAccessible::Name);
}
bool Invisible(QObject* object) {
    return Access(object)->state().invisible;
}
// Runs an accessible object's action by name, as a screen reader's command does.
void Do(QObject* object, const QString& action) {
    QAccessibleActionInterface* actions = Access(object)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(action)) << actions->actionNames().join(',').toStdString();
    actions->doAction(action);
}

using AccessTree = DealtWindows;

} // namespace

TEST_F(AccessTree, ADealtTableReadsInOrderWithWhoseEachThingIs) {
    QAccessibleInterface* table = Access(client.child("Panel3"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Стол"));
    QStringList names, descriptions;
    for (int i = 0; i < table->childCount(); ++i) {
        names << table->child(i)->text(QAccessible::Name);
        descriptions << table->child(i)->text(QAccessible::Description);
    }
    const QStringList expected = {"Комбинация партнера",
                                  "Рубашка",
                                  "Рубашка",
                                  "Рубашка",
                                  "Рубашка",
                                  "Рубашка",
                                  "",
                                  "Дама пик",
                                  "Менять",
                                  "Дама червей",
                                  "Менять",
                                  "Тройка бубен",
                                  "Менять",
                                  "Семёрка бубен",
                                  "Менять",
                                  "Десятка треф",
                                  "Менять",
                                  "Ваша комбинация: Двойка"};
    EXPECT_EQ(names, expected);
    // The two rows read apart: the backs above are the partner's, the faces below the player's own.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(descriptions[1 + k], QStringLiteral("карта партнера %1 из 5").arg(k + 1));
        EXPECT_EQ(descriptions[7 + 2 * k], QStringLiteral("ваша карта %1 из 5").arg(k + 1));
    }

    for (int k = 1; k <= 10; ++k) {
        const QAccessible::State state = Access(client.form.card(k))->state();
        EXPECT_TRUE(state.focusable) << k;
        EXPECT_EQ(state.selectable, k <= 5) << k;
        EXPECT_FALSE(state.selected) << k;
        EXPECT_EQ(Access(client.form.card(k))->role(), QAccessible::ListItem);
    }
    for (int k = 3; k <= 7; ++k)
        EXPECT_TRUE(Invisible(client.child(QStringLiteral("Label%1").arg(k).toLatin1()))) << "covered";

    EXPECT_EQ(Name(client.child("Label12")), QStringLiteral("Ваши деньги 495$"));
    EXPECT_EQ(Name(client.child("Label9")), QStringLiteral("Деньги партнера 495$"));
    EXPECT_EQ(Name(client.child("Label11")), QStringLiteral("Банк 10$"));
    EXPECT_EQ(Name(client.child("Image3")), QStringLiteral("Ваш ход"));
    EXPECT_EQ(Name(client.child("Image2")), QStringLiteral("Ход партнера"));
    EXPECT_TRUE(Invisible(client.child("Image3")));
    EXPECT_FALSE(Invisible(client.child("Image2")));

    // The partner's raise is read on the message line and the turn mark changes hands.
    server.game.Button5Click(TagRaise);
    server.game.RadioGroup1Click(0);
    ASSERT_TRUE(waitRecords(client, 1));
    QObject* line = client.child("Label10");
    EXPECT_EQ(Name(line), QStringLiteral("Поднимаю на 5 баксов !"));
    EXPECT_FALSE(Invisible(client.child("Image3")));
    EXPECT_TRUE(Invisible(client.child("Image2")));
    EXPECT_EQ(Name(client.child("Label11")), QStringLiteral("Банк 15$"));

    // In the draw a chosen card reads as selected and its mark as showing.
    client.game.Button5Click(TagCall);
    ASSERT_TRUE(waitRecords(server, 1));
    client.game.Card2Click(1);
    EXPECT_TRUE(Access(client.form.card(2))->state().selected);
    EXPECT_FALSE(Invisible(client.child("Label4")));
    EXPECT_TRUE(Invisible(client.child("Label3")));
}

// The whole deal by accessible actions only: the buttons' press, the stakes' press, the cards' toggle.
TEST_F(AccessTree, ADealPlayedThroughAccessibleActionsAlone) {
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    Do(server.child("Button5"), press);
    ASSERT_TRUE(SpinUntil([&] { return server.child("RadioGroup1")->isVisible(); }));
    QObject* ten = server.child("RadioGroup1")->findChildren<QRadioButton*>().at(1);
    ASSERT_EQ(Name(ten), QStringLiteral("10"));
    Do(ten, toggle);
    ASSERT_TRUE(waitRecords(client, 1));
    Do(client.child("Button6"), press); // call
    ASSERT_TRUE(waitRecords(server, 1));
    Do(server.form.card(1), toggle);
    Do(server.form.card(2), toggle);
    Do(server.child("Button4"), press);
    ASSERT_TRUE(waitRecords(client, 2));
    Do(client.form.card(3), toggle);
    Do(client.child("Button4"), press);
    ASSERT_TRUE(waitRecords(server, 2));
    Do(server.child("Button6"), press); // stand
    ASSERT_TRUE(waitRecords(client, 3));
    Do(client.child("Button6"), press); // the second stand: the showdown
    ASSERT_TRUE(SpinUntil([&] { return server.gs().Bank == 0 && client.gs().Bank == 0; }));
    windows.settle();
    expectMirrored();
    EXPECT_NE(server.gs().ServerMoney, 495) << "someone won the bank of 30";
}
