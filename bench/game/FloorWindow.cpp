// The floor of the table window's start-up: a plain Qt Widgets program with the table's widgets
// (17 labels, 6 buttons, 5 radio buttons, the menu bar's five entries, 3 frames, 10 card-sized widgets) in
// the table's places, with its texts and its Liberation fonts, and nothing of the game: no game code, no
// network, no pictures to decode, no settings file. What zelmor takes beyond this is its own.
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace {

// Sizes are in pixels, not points, so the text does not grow or shrink with the screen's
// resolution setting.
QFont Pixels(const char* family, int pixels, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A card-sized widget that paints a plain back.
class CardPlace : public QWidget {
public:
    // No layout manages these widgets, so the size set here stays.
    explicit CardPlace(QWidget* parent) : QWidget(parent) { resize(59, 80); }

protected:
    // A one-pixel outline drawn with drawRect reaches one pixel beyond the rectangle's width and
    // height. Taking 1 off each keeps the right and bottom edges inside the widget: 58 by 79 for a
    // card of 59 by 80.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 128));
        painter.setPen(Qt::white);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The parent owns the panel, as it does every widget made by these helpers, so the returned
// pointer need not be kept. The geometry is relative to that parent.
QFrame* Panel(QWidget* parent, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(geometry);
    return panel;
}

// Builds a label that takes its size from its text. Plain text format spares Qt the check for rich
// text, and the colour goes in through the palette's WindowText role, which QLabel draws its text
// with.
QLabel* Label(QWidget* parent, const QString& text, const QFont& font, const QColor& color, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->move(at);
    // Must come after the font is set, as the size is measured with it. The top left corner stays
    // where move put it.
    label->adjustSize();
    return label;
}

// The pixmap is filled with one colour in memory, so no image file is read.
QLabel* Picture(QWidget* parent, const QColor& color, QPoint at) {
    QPixmap pixmap(32, 32);
    pixmap.fill(color);
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setGeometry(at.x(), at.y(), 32, 32);
    return label;
}

} // namespace

int main(int argc, char** argv) {
    // Keeps the menu bar inside the window on desktops that would otherwise show it elsewhere; set
    // before the menu bar is created.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Покер"));
    // Child widgets inherit this font unless they are given one of their own.
    window.setFont(Pixels("Liberation Sans", 11));

    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("Файл"));
    file->addAction(QStringLiteral("Сохранить настройки"));
    file->addAction(QStringLiteral("Послать сообщение"));
    file->addSeparator();
    file->addAction(QStringLiteral("Выход"));
    QMenu* options = bar->addMenu(QStringLiteral("Параметры"));
    options->addAction(QStringLiteral("Рубашка..."));
    options->addAction(QStringLiteral("Цвет стола..."));
    QMenu* pictures = options->addMenu(QStringLiteral("Картинка"));
    // Entry 0 is the choice of no picture; entries 1 to 7 are numbered backgrounds.
    for (int tag = 0; tag < 8; ++tag)
        pictures->addAction(tag == 0 ? QStringLiteral("Нет") : QStringLiteral("Фон %1").arg(tag))
            ->setCheckable(true);
    bar->addMenu(QStringLiteral("Справка"))->addAction(QStringLiteral("О программе"));
    // An action placed straight on the bar has no menu to open: it is triggered by the click
    // itself.
    bar->addAction(QStringLiteral("Выход !!!"));

    auto* status = new QStatusBar(&window);
    status->setFixedHeight(19);
    // Stretch 1 lets the text take the free width of the status bar.
    status->addWidget(new QLabel(QStringLiteral("Выберите режим игры"), status), 1);
    window.setStatusBar(status);

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    // The three panels tile the client area without gaps: 545 + 59 = 604 wide and 325 + 41 = 366
    // high. They have no layout, so resizing the window does not move them.
    QFrame* table = Panel(client, {0, 0, 545, 325});
    // Without this the panel would not fill itself with its Window colour, and the green set below
    // would not show.
    table->setAutoFillBackground(true);
    QPalette green = table->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    table->setPalette(green);
    QFrame* side = Panel(client, {545, 0, 59, 325});
    QFrame* buttons = Panel(client, {0, 325, 604, 41});

    Picture(table, QColor(0, 96, 0), {0, 0});
    const QFont window11 = Pixels("Liberation Sans", 11);
    for (int k = 0; k < 5; ++k) {
        new CardPlace(table);
        Label(table, QStringLiteral("Менять"), window11, Qt::white, {20 + 70 * k, 290});
    }
    for (int k = 0; k < 5; ++k)
        new CardPlace(table);
    const QList<CardPlace*> cards = table->findChildren<CardPlace*>();
    for (int k = 0; k < cards.size(); ++k)
        cards[k]->move(20 + 70 * (k % 5), k < 5 ? 201 : 41);
    const QFont serif = Pixels("Liberation Serif", 19, true);
    Label(table, QStringLiteral("Две пары"), serif, Qt::yellow, {0, 7});
    Label(table, QStringLiteral("Пара"), serif, Qt::yellow, {0, 170});
    Label(table, QStringLiteral("Партнер поднял на 10"), Pixels("Liberation Mono", 19, true), Qt::white,
          {20, 130});

    const QFont turn = Pixels("Liberation Sans", 16, true);
    // A copy, so underlining it leaves the font of the money labels as it was.
    QFont underlined = turn;
    underlined.setUnderline(true);
    // Positions here count from the side panel's corner: x = 5 is 550 in the client area.
    Label(side, QStringLiteral("500"), turn, Qt::red, {5, 20});
    Picture(side, Qt::darkYellow, {13, 60});
    Label(side, QStringLiteral("BANK"), underlined, QColor(128, 0, 0), {6, 120});
    Picture(side, Qt::darkGreen, {14, 150});
    Label(side, QStringLiteral("0000"), Pixels("Liberation Sans", 19), Qt::black, {4, 190});
    Picture(side, Qt::darkYellow, {13, 230});
    Label(side, QStringLiteral("500"), turn, Qt::red, {5, 280});

    const struct {
        const char* caption;
        QRect geometry;
    } captions[] = {{"Замесить", {5, 6, 75, 29}},    {"Сообщение", {96, 8, 89, 25}},
                    {"Поднять>>", {194, 8, 68, 25}}, {"Стоять", {271, 8, 68, 25}},
                    {"Пас", {347, 8, 68, 25}},       {"Менять", {467, 8, 68, 25}}};
    for (const auto& [caption, geometry] : captions) {
        // The captions are narrow strings with Cyrillic letters, so they must be read as UTF-8;
        // Latin-1 would garble them.
        auto* button = new QPushButton(QString::fromUtf8(caption), buttons);
        button->setGeometry(geometry);
    }
    auto* stake = new QGroupBox(QStringLiteral("Ставка"), buttons);
    stake->setGeometry(267, 4, 195, 30);
    auto* row = new QHBoxLayout(stake);
    // Radio buttons with the same parent exclude one another, so the group box needs no button
    // group.
    for (const char* amount : {"5", "10", "15", "20", "25"})
        row->addWidget(new QRadioButton(QString::fromLatin1(amount), stake));
    // The box spans x from 267 to 462 and was created after the buttons, so if shown it would
    // cover those at 271 and 347.
    stake->hide();

    window.move(159, 116);
    window.resize(604, 431);
    window.show();
    // Returns when the last window is closed; the window is then destroyed before the application
    // object, in reverse order of declaration.
    return app.exec();
}
