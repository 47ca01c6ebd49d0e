// The window's message boxes show what they are given as it is, markup included, and nothing else.
#include "BoxCatcher.h"
#include "UiTestSupport.h"
#include "game/play/Languages.h"

#include <functional>

namespace {

// Text that a label would render as markup if it were allowed to guess.
const QString Markup = QStringLiteral("<b>bold</b> <img src=\"x\"> <font size=200>big</font>");

struct BoxCase {
    const char* name;
    std::function<void(TForm1&)> open;
    QString text;
    QString detail;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowBoxes : public ShownForm, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(WindowBoxes, ShowPlainTextWithoutStrayLines) {
    const BoxCase& c = GetParam();
    CaughtBox caught;
    CatchNextBox(caught, QMessageBox::No);
    c.open(*form);
    ASSERT_TRUE(caught.seen);
    EXPECT_EQ(caught.text, c.text);
    EXPECT_EQ(caught.detail, c.detail);
    EXPECT_TRUE(caught.plainText);
}

const QString Report =
    QStringLiteral("Не удалось соединиться с %1, порт 998: Connection refused.").arg(Markup);

INSTANTIATE_TEST_SUITE_P(
    Window, WindowBoxes,
    ::testing::Values(
        BoxCase{"Information", [](TForm1& form) { form.information(Markup); }, Markup, QString()},
        BoxCase{"Question", [](TForm1& form) { EXPECT_FALSE(form.question(Question::OfferRestart, Markup)); },
                Markup, QString()},
        BoxCase{"SocketErrorWithMessage",
                [](TForm1& form) {
                    form.socketError(QStringLiteral("Невозможно соединиться с серваком"), Report);
                },
                QStringLiteral("Невозможно соединиться с серваком"), Report},
        // The server's errors have no message of the game's own: the report is the text itself.
        BoxCase{"SocketErrorWithoutMessage", [](TForm1& form) { form.socketError(QString(), Report); },
                Report, QString()}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST_F(ShownForm, QtsOwnButtonsSpeakRussian) {
    ASSERT_TRUE(LoadQtTranslations(QLocale(QLocale::Russian, QLocale::Russia)))
        << "Qt's translations are missing (qt6-translations-l10n)";
    CaughtBox caught;
    CatchNextBox(caught, QMessageBox::Yes);
    EXPECT_TRUE(form->question(Question::AcceptRestart, QStringLiteral("Начнем ?")));
    LoadQtTranslations(QLocale(QLocale::English)); // the other tests read Qt's English
    ASSERT_TRUE(caught.seen);
    QStringList captions = caught.buttons;
    for (QString& caption : captions)
        caption.remove(QLatin1Char('&'));
    captions.sort();
    EXPECT_EQ(captions, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
}

} // namespace
