// The interface's language: Russian by default, English for a system that asks for another language.
#include "UiTestSupport.h"
#include "ui/Languages.h"
#include "ui/dialogs/TConnectDlg.h"

#include <QMenuBar>
#include <QPushButton>

namespace {

TEST(InterfaceLanguage, RussianUnlessTheSystemAsksForAnother) {
    struct Case {
        const char* name;
        Language expected;
    };
    const Case cases[] = {{"ru_RU", Language::Russian}, {"C", Language::Russian},
                          {"en_US", Language::English}, {"en_GB", Language::English},
                          {"de_DE", Language::English}, {"uk_UA", Language::English}};
    for (const Case& c : cases)
        EXPECT_EQ(InterfaceLanguage(QLocale(QString::fromLatin1(c.name))), c.expected) << c.name;
}

// Restores the Russian source texts whatever the test did.
class InEnglish : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LoadInterfaceLanguage(Language::English)); }
    void TearDown() override {
        LoadInterfaceLanguage(Language::Russian);
        LoadQtTranslations(QLocale(QLocale::English)); // the other tests read Qt's English
    }
};

TEST_F(InEnglish, WindowAndConnectDialogSpeakEnglish) {
    TForm1 form;
    form.createDialogs();
    QStringList menus;
    for (const QAction* action : form.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus.mid(0, 3), QStringList({"File", "Options", "Help"}));
    EXPECT_EQ(Child<QPushButton>(*form.connectDlg(), "Button1")->text(), QStringLiteral("Be the server"));
    EXPECT_EQ(Child<QPushButton>(*form.connectDlg(), "Button2")->text(), QStringLiteral("Be the client"));
    EXPECT_EQ(Child<QPushButton>(form, "Button2")->text(), QStringLiteral("Deal"));
    EXPECT_EQ(Child<QLabel>(*form.connectDlg(), "Label2")->text(), QStringLiteral("Choose how to play"));
}

TEST_F(InEnglish, RussianComesBackWhenAskedFor) {
    LoadInterfaceLanguage(Language::Russian);
    TForm1 form;
    EXPECT_EQ(form.menuBar()->actions().front()->text(), QStringLiteral("Файл"));
}

} // namespace
