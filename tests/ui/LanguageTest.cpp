// The interface's language: Russian by default, English for a system that asks for another language.
#include "UiTestSupport.h"
#include "game/play/Languages.h"
#include "ui/dialogs/TConnectDlg.h"

#include "game/play/Announcements.h"
#include "tests/support/Play.h"

#include <QMenuBar>
#include <QPushButton>

namespace {

TEST(InterfaceLanguage, RussianUnlessTheSystemAsksForAnother) {
    struct Case {
        const char* name;
        Language expected;
    };
    // "C" is the locale of a system that names no language, so it counts as not asking for
    // another. Ukrainian gets English like any other language that is not Russian.
    const Case cases[] = {{"ru_RU", Language::Russian}, {"C", Language::Russian},
                          {"en_US", Language::English}, {"en_GB", Language::English},
                          {"de_DE", Language::English}, {"uk_UA", Language::English}};
    for (const Case& c : cases)
        EXPECT_EQ(InterfaceLanguage(QLocale(QString::fromLatin1(c.name))), c.expected) << c.name;
}

// Restores the Russian source texts whatever the test did.
class InEnglish : public ::testing::Test {
protected:
    // The language is set for the whole process, so it has to be loaded before a test builds a
    // form or dialog whose texts it reads.
    void SetUp() override { ASSERT_TRUE(LoadInterfaceLanguage(Language::English)); }
    void TearDown() override {
        // Undone after each test, because tests elsewhere in the same process compare with the
        // Russian texts.
        LoadInterfaceLanguage(Language::Russian);
        LoadQtTranslations(QLocale(QLocale::English)); // the other tests read Qt's English
    }
};

TEST_F(InEnglish, WindowAndConnectDialogSpeakEnglish) {
    TForm1 form;
    // The connect dialog is reached through connectDlg() below, so the dialogs have to be created
    // first.
    form.createDialogs();
    QStringList menus;
    for (const QAction* action : form.menuBar()->actions())
        menus << action->text();
    // Compares the first three menus and leaves later entries of the bar out.
    EXPECT_EQ(menus.mid(0, 3), QStringList({"File", "Options", "Help"}));
    EXPECT_EQ(Child<QPushButton>(*form.connectDlg(), "Button1")->text(), QStringLiteral("Be the server"));
    EXPECT_EQ(Child<QPushButton>(*form.connectDlg(), "Button2")->text(), QStringLiteral("Be the client"));
    EXPECT_EQ(Child<QPushButton>(form, "Button2")->text(), QStringLiteral("Deal"));
    EXPECT_EQ(Child<QLabel>(*form.connectDlg(), "Label2")->text(), QStringLiteral("Choose how to play"));
}

// One announcement with its number, the raise in bucks or the count of cards thrown away, and the
// English line expected for it. The number is 0 for announcements that carry none.
struct ShownCase {
    Announcement announcement;
    int number;
    const char* english;
};

// Shared by the English and Russian tests. Raises go from 5 to 25 in steps of 5 and draws from 0
// to 5; a number outside these, such as a raise of 7 or 6 cards, is expected to stay unknown.
const ShownCase KnownAnnouncements[] = {
    {Announcement::Raise, 5, "I raise by 5 bucks!"},
    {Announcement::Raise, 10, "I raise by 10 bucks!"},
    {Announcement::Raise, 15, "I raise by 15 bucks!"},
    {Announcement::Raise, 20, "I raise by 20 bucks!"},
    {Announcement::Raise, 25, "I raise by 25 bucks!"},
    {Announcement::Stand, 0, "I stand..."},
    {Announcement::BothStand, 0, "We both stand."},
    {Announcement::Pass, 0, "I pass - take the money"},
    {Announcement::CallShow, 0, "I call, let us see the cards."},
    {Announcement::CallDraw, 0, "I call, let us change cards."},
    {Announcement::Drew, 0, "I threw away 0 card(s)"},
    {Announcement::Drew, 1, "I threw away 1 card(s)"},
    {Announcement::Drew, 2, "I threw away 2 card(s)"},
    {Announcement::Drew, 3, "I threw away 3 card(s)"},
    {Announcement::Drew, 4, "I threw away 4 card(s)"},
    {Announcement::Drew, 5, "I threw away 5 card(s)"},
};

// Every announcement a partner's copy sends is shown in English; what goes out stays Russian.
TEST_F(InEnglish, EveryKnownAnnouncementIsShownInEnglish) {
    for (const ShownCase& c : KnownAnnouncements) {
        // Built while English is loaded: the text that is sent must not depend on the interface
        // language, and translation happens when it is shown.
        const QString sent = AnnouncementText(c.announcement, c.number);
        EXPECT_EQ(ShownAnnouncement(sent).toStdString(), c.english) << sent.toStdString();
        EXPECT_NE(sent.toStdString(), c.english) << "the record carries the Russian text";
    }
    // Literal texts pin the exact wording that goes to the partner, down to the space before the
    // exclamation mark; a changed character would no longer be recognised by the other copy.
    EXPECT_EQ(AnnouncementText(Announcement::Raise, 10), QStringLiteral("Поднимаю на 10 баксов !"));
    EXPECT_EQ(AnnouncementText(Announcement::Drew, 3), QStringLiteral("Я выкинул 3 Карт(ы)"));
}

TEST_F(InEnglish, AnUnknownTextIsShownAsReceived) {
    // Near misses: amounts outside the known ones, a missing dot, an extra space, a small letter.
    // Recognition is by the exact text, so each comes back untouched, the empty string included.
    for (const char* text : {"Поднимаю на 7 баксов !", "Поднимаю на 30 баксов !", "Стою.. ", " Стою...",
                             "Я выкинул 6 Карт(ы)", "Я выкинул 3 карт(ы)", "Hello", ""}) {
        const QString received = QString::fromUtf8(text);
        EXPECT_EQ(ShownAnnouncement(received), received) << text;
    }
}

// Two copies in English: the partner's raise on the message line and in the journal, the record as
// it always was.
TEST_F(InEnglish, ThePartnersMoveReadsInEnglishOnTheTable) {
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    QStringList journal;
    // Listens to the client's game, so the server's moves arrive there as the partner's.
    QObject::connect(&copies.client.game, &Game::happened, &copies.client.game,
                     [&journal](const MatchEvent& event) { journal << JournalLine(event); });
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    // The 1 is a choice and not an amount: it stands for 10 bucks. Paying 10 brings the bank to
    // 20, so 10 was in it before the raise.
    Raise(copies.server, copies.client, 1);
    EXPECT_EQ(copies.client.table.message, QStringLiteral("I raise by 10 bucks!"));
    EXPECT_EQ(journal.back(), QStringLiteral("The partner raised by 10 (paid 10), the bank holds 20."));
    // The client has to answer the raise before cards can be exchanged. The server then gives up
    // positions 0 and 1, which reads as 2 cards.
    StandOrCall(copies.client, copies.server);
    Exchange(copies.server, copies.client, {0, 1});
    EXPECT_EQ(copies.client.table.message, QStringLiteral("I threw away 2 card(s)"));
    EXPECT_EQ(journal.back(), QStringLiteral("The partner changed cards: 2."));
}

// Uses no fixture and relies on Russian being in force, which InEnglish restores after each of its
// tests.
TEST(InRussian, AnnouncementsAreShownAsTheyCame) {
    for (const ShownCase& c : KnownAnnouncements) {
        const QString sent = AnnouncementText(c.announcement, c.number);
        EXPECT_EQ(ShownAnnouncement(sent), sent);
        if (c.announcement == Announcement::Drew) {
            // Reads the count back out of the text, the reverse of AnnouncementText; a text
            // outside the known draws gives -1, as the 6 below shows.
            EXPECT_EQ(DrawCountFromAnnouncement(sent), c.number);
        }
    }
    EXPECT_EQ(DrawCountFromAnnouncement(QStringLiteral("Я выкинул 6 Карт(ы)")), -1);
}

TEST_F(InEnglish, RussianComesBackWhenAskedFor) {
    // Loaded over the fixture's English before the form is built, so the form must come up with
    // the Russian source texts.
    LoadInterfaceLanguage(Language::Russian);
    TForm1 form;
    EXPECT_EQ(form.menuBar()->actions().front()->text(), QStringLiteral("Файл"));
}

} // namespace
