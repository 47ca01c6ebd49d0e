#include "ui/TForm1.h"

#include "game/history/HistorySession.h"
#include "game/portmap/PortMapping.h"
#include "ui/ComputerPartner.h"
#include "ui/settings/SettingsFile.h"

#include "ui/StaticTextLabel.h"

#include "game/play/CommandLine.h"
#include "game/play/Game.h"
#include "game/play/WireText.h"
#include "ui/Accessibility.h"
#include "ui/Announcer.h"
#include "ui/Pictures.h"
#include "ui/TCard.h"
#include "ui/TableFonts.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/TAboutBox.h"
#include "ui/dialogs/TConnectDlg.h"
#include "ui/dialogs/TNastDlg.h"
#include "ui/dialogs/TRubDlg.h"
#include "ui/dialogs/TSendDlg.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace {

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QFrame* LoweredPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    return panel;
}

QPushButton* BarButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                       int tag, bool shown) {
    QPushButton* button = dialogs::AddButton(parent, name, caption, geometry);
    button->setProperty("Tag", tag);
    button->setAutoDefault(false);
    button->setVisible(shown);
    return button;
}

constexpr int StatusBarHeight = 19;
// How long a shown window that is never painted waits before its start sequence runs anyway.
constexpr int UnpaintedStartMs = 250;
constexpr int ButtonBarHeight = 41;
constexpr int SidePanelWidth = 59;

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    accessibility::Install();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QCoreApplication::translate("zelmor", "Покер"));
    setFont(WindowFont(11));

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    client->installEventFilter(this);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(StatusBarHeight);
    // A permanent label rather than a temporary message: menu hints would wipe that out.
    statusLine = new QLabel(StatusBar1);
    statusLine->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(statusLine, 1);
    // Says, from the start, that the settings file could not be read; gone once a save succeeds.
    settingsNotice = new QLabel(StatusBar1);
    settingsNotice->setObjectName(QStringLiteral("settingsNotice"));
    settingsNotice->setTextFormat(Qt::PlainText);
    settingsNotice->hide();
    StatusBar1->addPermanentWidget(settingsNotice);
    setStatusBar(StatusBar1);

    createMenus();
    createButtonBar(client);
    createSidePanel(client);
    createTable(client);
    setTableColor(QColor(0, 128, 0));
    sizeWindow();
    setUpCardKeys();
    setUpButtonKeys();
    setUpMenuKeys();
    nameTableParts();
    announcer_ = new Announcer(client);
    // The keyboard is a way to play: the focused control shows its ring wherever the game puts it.
    accessibility::RingFocusFromTheStart(this);
}

TForm1::~TForm1() = default;

void TForm1::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto item = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    File1 = bar->addMenu(QCoreApplication::translate("zelmor", "Файл"));
    File1->setObjectName(QStringLiteral("File1"));
    N7 = item(File1, "N7", QCoreApplication::translate("zelmor", "Сохранить настройки"));
    N3 = item(File1, "N3", QCoreApplication::translate("zelmor", "Послать сообщение"));
    JournalItem = item(File1, "JournalItem", QCoreApplication::translate("zelmor", "Журнал партии"));
    JournalItem->setCheckable(true);
    N1 = File1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    N2 = item(File1, "N2", QCoreApplication::translate("zelmor", "Выход"));

    Options1 = bar->addMenu(QCoreApplication::translate("zelmor", "Параметры"));
    Options1->setObjectName(QStringLiteral("Options1"));
    N9 = item(Options1, "N9", QCoreApplication::translate("zelmor", "Рубашка..."));
    DeskColor1 = item(Options1, "DeskColor1", QCoreApplication::translate("zelmor", "Цвет стола..."));
    N4 = Options1->addMenu(QCoreApplication::translate("zelmor", "Картинка"));
    N4->setObjectName(QStringLiteral("N4"));
    pictureGroup = new QActionGroup(this);
    pictureGroup->setExclusive(true);
    for (int tag = 0; tag < 8; ++tag) {
        const QString caption = tag == 0 ? QCoreApplication::translate("zelmor", "Нет")
                                         : QCoreApplication::translate("zelmor", "Фон %1").arg(tag);
        QAction* action = N4->addAction(caption);
        action->setObjectName(QStringLiteral("F%1").arg(tag));
        action->setData(tag);
        action->setCheckable(true);
        pictureGroup->addAction(action);
        pictureItems[static_cast<std::size_t>(tag)] = action;
        connect(action, &QAction::triggered, this, [this, tag] { N4Click(tag); });
    }

    N6 = bar->addMenu(QCoreApplication::translate("zelmor", "Справка"));
    N6->setObjectName(QStringLiteral("N6"));
    N5 = item(N6, "N5", QCoreApplication::translate("zelmor", "О программе"));

    Exit1 = bar->addAction(QCoreApplication::translate("zelmor", "Выход !!!"));
    Exit1->setObjectName(QStringLiteral("Exit1"));

    createHistoryMenus();

    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(JournalItem, &QAction::triggered, this, &TForm1::showJournal);
    connect(N2, &QAction::triggered, this, &TForm1::close);
    connect(N9, &QAction::triggered, this, &TForm1::N9Click);
    connect(DeskColor1, &QAction::triggered, this, &TForm1::DeskColor1Click);
    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::close);
}

void TForm1::forwardBetButton(QPushButton* button) {
    connect(button, &QPushButton::clicked, this, [this, button] {
        if (game_) game_->Button5Click(button->property("Tag").toInt());
    });
}

void TForm1::createButtonBar(QWidget* parent) {
    Panel1 = LoweredPanel(parent, "Panel1");
    Button2 = BarButton(Panel1, "Button2", QCoreApplication::translate("zelmor", "Замесить"), {5, 6, 75, 29},
                        0, true);
    BitBtn1 = BarButton(Panel1, "BitBtn1", QCoreApplication::translate("zelmor", "Сообщение"),
                        {96, 8, 89, 25}, 0, true);
    // Decoded when the button is first painted, after the window has appeared.
    BitBtn1->setIcon(DeferredIcon([] {
        QIcon glyph;
        for (qreal ratio : {1.0, 2.0}) {
            glyph.addPixmap(LoadPicture(QStringLiteral("MSG"), ratio), QIcon::Normal);
            glyph.addPixmap(LoadPicture(QStringLiteral("MSGOFF"), ratio), QIcon::Disabled);
        }
        return glyph;
    }));
    BitBtn1->setIconSize(QSize(16, 16));
    Button5 = BarButton(Panel1, "Button5", QCoreApplication::translate("zelmor", "Поднять>>"),
                        {194, 8, 68, 25}, TagRaise, false);
    Button6 = BarButton(Panel1, "Button6", QCoreApplication::translate("zelmor", "Стоять"), {271, 8, 68, 25},
                        TagStand, false);
    Button7 = BarButton(Panel1, "Button7", QCoreApplication::translate("zelmor", "Пас"), {347, 8, 68, 25},
                        TagPass, false);
    // Created after Button6 and Button7, so it lies over them when shown.
    RadioGroup1 =
        new dialogs::TRadioGroup(Panel1, "RadioGroup1", QCoreApplication::translate("zelmor", "Ставка"),
                                 {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                                  QStringLiteral("20"), QStringLiteral("25")},
                                 {267, 4, 195, 30}, 5);
    RadioGroup1->setAutoFillBackground(true); // covers the buttons beneath it
    RadioGroup1->hide();
    Button4 = BarButton(Panel1, "Button4", QCoreApplication::translate("zelmor", "Менять"), {467, 8, 68, 25},
                        0, false);

    connect(Button2, &QPushButton::clicked, this, [this] {
        if (game_) game_->Button2Click();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::N3Click);
    forwardBetButton(Button5);
    forwardBetButton(Button6);
    forwardBetButton(Button7);
    for (int i = 0; i < RadioGroup1->count(); ++i) {
        // Only a newly checked item counts; clearing the selection never runs the handler.
        connect(RadioGroup1->button(i), &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked && game_) game_->RadioGroup1Click(i);
        });
    }
    connect(Button4, &QPushButton::clicked, this, [this] {
        if (game_) game_->Button4Click();
    });
}

QLabel* TForm1::sideLabel(const char* name, const QString& text, const QFont& font, const QColor& color,
                          const QRect& geometry, Qt::Alignment alignment) {
    auto* label = new StaticTextLabel(text, Panel2);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    if (color.isValid()) SetTextColor(label, color);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

QLabel* TForm1::icon(const char* name, const char* picture, int left, bool shown) {
    auto* image = new QLabel(Panel2);
    image->setObjectName(QString::fromLatin1(name));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(LoadPicture(QString::fromLatin1(picture), devicePixelRatioF()));
    image->setGeometry(left, 0, 32, 32);
    image->setVisible(shown);
    return image;
}

void TForm1::createSidePanel(QWidget* parent) {
    Panel2 = LoweredPanel(parent, "Panel2");
    const QColor red(255, 0, 0);
    const QFont turnFont = WindowFont(16, true);
    Label9 = sideLabel("Label9", QString(), turnFont, red, {5, 0, 49, 20}, Qt::AlignCenter);
    Image2 = icon("Image2", "BRAIN", 13, false);
    QFont underlined = turnFont;
    underlined.setUnderline(true);
    Label8 = sideLabel("Label8", QStringLiteral("BANK"), underlined, QColor(128, 0, 0), {6, 0, 48, 20},
                       Qt::AlignLeft | Qt::AlignTop);
    Image1 = icon("Image1", "MONEY", 14, true);
    Label11 = sideLabel("Label11", QStringLiteral("0000"), WindowFont(19), QColor(), {4, 0, 53, 24},
                        Qt::AlignCenter);
    Image3 = icon("Image3", "BRAIN", 13, false);
    Label12 = sideLabel("Label12", QString(), turnFont, red, {5, 0, 49, 20}, Qt::AlignCenter);
}

QLabel* TForm1::tableLabel(const QString& text, const QFont& font, const QColor& color) {
    auto* label = new StaticTextLabel(Panel3);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    SetTextColor(label, color);
    // Labels lie over the cards in places; a click goes through to the card beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoSizedText(label, text);
    return label;
}

void TForm1::setAutoSizedText(QLabel* label, const QString& text) {
    const QString shown = WithoutControlCharacters(text); // shown as plain text, on one line
    label->setText(shown);
    const QFontMetrics metrics(label->font());
    label->resize(std::max(1, metrics.horizontalAdvance(shown) + 1), metrics.height());
}

void TForm1::createTable(QWidget* parent) {
    Panel3 = LoweredPanel(parent, "Panel3");
    Panel3->setAutoFillBackground(true);

    // Children in painting order: each one created later is painted over the earlier ones.
    Image4 = new QLabel(Panel3);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image4->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int k = 5; k >= 1; --k) {
        QLabel* label = tableLabel(QCoreApplication::translate("zelmor", "Менять"), font(),
                                   Qt::white); // the window's own font
        label->setObjectName(QStringLiteral("Label%1").arg(k + 2));
        changeLabels[static_cast<std::size_t>(k - 1)] = label;
    }
    for (int k = 5; k >= 1; --k) {
        auto* card = new TCard(Panel3);
        card->setObjectName(QStringLiteral("Card%1").arg(k));
        card->setCursor(Qt::PointingHandCursor);
        cards[static_cast<std::size_t>(k - 1)] = card;
        connect(card, &TCard::clicked, this, [this, k] { chooseCard(k - 1); });
    }
    for (int k = 6; k <= 10; ++k) {
        auto* card = new TCard(Panel3);
        card->setObjectName(QStringLiteral("Card%1").arg(k));
        cards[static_cast<std::size_t>(k - 1)] = card;
    }

    const QFont combination = SerifFont(19, true);
    Label1 = tableLabel(QString(), combination, Qt::yellow);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(0, 7);
    Label2 = tableLabel(QString(), combination, Qt::yellow);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label10 = tableLabel(QString(), MonospaceFont(19, true), Qt::white);
    Label10->setObjectName(QStringLiteral("Label10"));
}

void TForm1::layoutAreas() {
    const int width = client->width();
    const int height = client->height();
    Panel1->setGeometry(0, height - ButtonBarHeight, width, ButtonBarHeight);
    Panel2->setGeometry(width - SidePanelWidth, 0, SidePanelWidth, height - ButtonBarHeight);
    Panel3->setGeometry(0, 0, width - SidePanelWidth, height - ButtonBarHeight);
    FormResize();
}

void TForm1::sizeWindow() {
    // Decorations differ between desktops, so the window is sized by what lies inside it: the
    // table panel gets its designed size, and the smallest window keeps the same proportion.
    const int menuHeight = menuBar()->sizeHint().height();
    const auto outer = [menuHeight](QSize table) {
        return QSize(table.width() + SidePanelWidth,
                     menuHeight + table.height() + ButtonBarHeight + StatusBarHeight);
    };
    setMinimumSize(outer(MinimumTableSize));
    move(159, 116);
    resize(outer(DesignedTableSize));
    client->resize(DesignedTableSize.width() + SidePanelWidth, DesignedTableSize.height() + ButtonBarHeight);
    layoutAreas();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client && event->type() == QEvent::Resize) layoutAreas();
    if (keyboardFilter(watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::event(QEvent* event) {
    // The start sequence runs once, right after the table's first paint, so that the table is on
    // the screen before the dialogs are made and the connect dialog opens over it; the faces are
    // decoded ahead from then on. A window shown or activated but never painted (never exposed)
    // starts a moment later all the same. Either way it is queued, so it never runs inside a paint,
    // a show or an activation.
    const auto type = event->type();
    if (type == QEvent::Paint && !facesAhead_ && isVisible()) { // not a grab of a hidden window
        facesAhead_ = true;
        QTimer::singleShot(0, this, &TForm1::runStartSequenceOnce);
        QTimer::singleShot(0, this, [this] { loadFacesAhead(1); });
    }
    if ((type == QEvent::Show || type == QEvent::WindowActivate) && !startAssured_) {
        startAssured_ = true;
        QTimer::singleShot(UnpaintedStartMs, this, &TForm1::runStartSequenceOnce);
    }
    return QMainWindow::event(event);
}

void TForm1::runStartSequenceOnce() {
    if (started_) return;
    started_ = true;
    emit starting();
    // The dialogs are made here rather than before the first show, so that the window appears
    // without waiting for them; they exist before the start sequence can open any of them.
    createDialogs();
    restoreJournal();
    if (game_) game_->FormActivate();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The computer partner leaves once told so; its end is no surprise from here on.
    if (computer_) computer_->letGo();
    // The match is over: the router forwards the port no longer.
    if (portMapping_ && hostedPort_) portMapping_->stop();
    hostedPort_ = 0;
    // Every way of closing passes here; a close ordered while the close query runs just goes on.
    if (!closeQueried_) {
        closeQueried_ = true;
        if (game_) game_->FormCloseQuery();
    }
    event->accept();
    // Closing the table ends the program, also while a question box is still open on it (the
    // partner may leave while this player is asked something): every event loop ends here.
    QCoreApplication::exit(0);
}

namespace {
// The command-line and settings name of a level a person may choose, by its index.
QString ComputerLevelName(int level) {
    const std::string_view name =
        strategy::levelName(strategy::ComputerLevels[static_cast<std::size_t>(level)]);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
} // namespace

int TForm1::ComputerLevelOf(const QString& name) {
    return commandLine::computerLevelOf(name);
}

ComputerPartner* TForm1::computerPartner() {
    if (!computer_) {
        computer_ = new ComputerPartner(this);
        connect(computer_, &ComputerPartner::failed, this, [this](const QString& message, bool started) {
            information(message);
            if (started || !game_) return;
            // Nobody is coming: the connect dialog starts over, any mode may be chosen again.
            game_->StopServing();
            if (connectDlg_ && connectDlg_->isVisible()) connectDlg_->reset();
        });
    }
    return computer_;
}

void TForm1::playComputer(int level) {
    if (!game_ || level < 0 || level >= static_cast<int>(std::size(strategy::ComputerLevels))) return;
    QString error;
    SaveComputerLevel(SettingsPath(), ComputerLevelName(level), &error);
    // The partner runs on this machine: listen on loopback only, on a port the system picks.
    game_->setListenAddress(QHostAddress(QHostAddress::LocalHost));
    game_->setPort(0);
    computerLevel_ = level;
    game_->ConnectServerClick(); // the partner starts once the game says it listens
    computerLevel_ = -1;
}

void TForm1::connectOutcome(const ConnectOutcome& outcome) {
    using Kind = ConnectOutcome::Kind;
    QString error;
    switch (outcome.kind) {
    case Kind::Listening:
        if (computerLevel_ >= 0) {
            if (history_) history_->setComputer(ComputerLevelName(computerLevel_));
            computerPartner()->start(outcome.port, ComputerLevelName(computerLevel_));
            return;
        }
        SaveLastPort(SettingsPath(), outcome.port, &error); // a file that cannot be written keeps the old one
        hostedPort_ = outcome.port;
        routerLines_.clear();
        routerCopy_.clear();
        partnerLine_.clear();
        if (portMapping_) portMapping_->start(outcome.port); // the answer comes later; hosting works now
        showInternet();
        break;
    case Kind::ListenRefused:
        // The box said why: the port typed is ready to be typed over, and any mode may be chosen.
        if (computerLevel_ < 0 && connectDlg_) connectDlg_->focusPort();
        break;
    case Kind::Dialling:
        dialledPort_ = outcome.port;
        break;
    case Kind::Connected:
        SaveLastPort(SettingsPath(), dialledPort_, &error);
        break;
    case Kind::PartnerArrived:
        if (!hostedPort_) break;
        partnerLine_ = QCoreApplication::translate("Internet", "Партнер зашел с адреса %1, порт %2.")
                           .arg(outcome.host)
                           .arg(outcome.port);
        showInternet();
        break;
    case Kind::AddressRefused:
    case Kind::ConnectFailed:
        break;
    }
}

void TForm1::setPortMapping(PortMapping* mapping) {
    if (portMapping_) portMapping_->disconnect(this);
    portMapping_ = mapping;
    if (mapping) connect(mapping, &PortMapping::report, this, &TForm1::onMappingReport);
}

void TForm1::onMappingReport(const MappingReport& report) {
    if (!hostedPort_ || report.state == MappingReport::State::Removed) return;
    routerLines_ = MappingLines(report);
    routerCopy_ = report.state == MappingReport::State::Mapped && report.outsideKind == OutsideKind::Public
                      ? PartnerAddressText(report.outside, report.externalPort)
                      : QString();
    showInternet();
}

void TForm1::showInternet() {
    if (!connectDlg_ || !hostedPort_) return;
    QStringList lines = routerLines_;
    QString copy = routerCopy_;
    if (!portMapping_)
        lines << QCoreApplication::translate("Internet",
                                             "Роутер не спрашивали (проброс порта выключен): для партнера "
                                             "из интернета пробросьте порт %1 (TCP) вручную.")
                     .arg(hostedPort_);
    // A global IPv6 address needs no router: a partner with IPv6 connects to it directly.
    const QList<QHostAddress> ipv6 = GlobalIPv6Addresses();
    if (!ipv6.isEmpty()) {
        lines << QCoreApplication::translate("Internet", "Адрес IPv6 для партнера: %1, порт %2")
                     .arg(ipv6.first().toString())
                     .arg(hostedPort_);
        if (copy.isEmpty()) copy = PartnerAddressText(ipv6.first(), hostedPort_);
    }
    if (!partnerLine_.isEmpty()) lines << partnerLine_;
    connectDlg_->setInternetLines(lines, copy);
}

void TForm1::createDialogs() {
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{rubDlg(), aboutBox(), connectDlg(), nastDlg(), sendDlg()})
        accessibility::RingFocusFromTheStart(dialog);
}

TRubDlg* TForm1::rubDlg() {
    if (!rubDlg_) rubDlg_ = new TRubDlg(this);
    return rubDlg_;
}

TAboutBox* TForm1::aboutBox() {
    if (!aboutBox_) aboutBox_ = new TAboutBox(this);
    return aboutBox_;
}

TConnectDlg* TForm1::connectDlg() {
    if (!connectDlg_) {
        connectDlg_ = new TConnectDlg(this);
        connect(connectDlg_, &TConnectDlg::serverClicked, this, [this] {
            if (!game_ || !game_->choosePort(connectDlg_->portText())) return;
            game_->setListenAddress(QHostAddress(QHostAddress::Any));
            game_->ConnectServerClick();
        });
        connect(connectDlg_, &TConnectDlg::clientClicked, this, [this](const QString& address) {
            if (game_ && game_->choosePort(connectDlg_->portText())) game_->ConnectClientClick(address);
        });
        connect(connectDlg_, &TConnectDlg::computerClicked, this, &TForm1::playComputer);
        connect(connectDlg_, &TConnectDlg::okClicked, this, [this] {
            if (game_) game_->ConnectOkClick();
        });
        connect(connectDlg_, &TConnectDlg::cancelled, this, [this] {
            if (game_) game_->ConnectCancel();
        });
    }
    return connectDlg_;
}

TNastDlg* TForm1::nastDlg() {
    if (!nastDlg_) nastDlg_ = new TNastDlg(this);
    return nastDlg_;
}

TSendDlg* TForm1::sendDlg() {
    if (!sendDlg_) sendDlg_ = new TSendDlg(this);
    return sendDlg_;
}

QString TForm1::statusText() const {
    return statusLine->text();
}

void TForm1::N3Click() {
    TSendDlg* dialog = sendDlg();
    if (dialog->exec() != QDialog::Accepted) return;
    if (game_) game_->SendChat(dialog->text());
}

void TForm1::N5Click() {
    aboutBox()->exec();
}
