// The card table: the main window. It shows what the game tells it and forwards clicks to the game;
// the game drives it through the Table and MatchSetup interfaces. With no game attached, clicks do
// nothing. The window keeps only its own state: the layout of the bottom row and the appearance.
#pragma once

#include "game/play/Table.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class Announcer;
class Game;
class PortMapping;
struct MappingReport;
class JournalWindow;
class QAction;
class QActionGroup;
class QDialog;
class QFocusFrame;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class TAboutBox;
class ComputerPartner;
class HistorySession;
class StatisticsPanel;
class TCard;
class TConnectDlg;
class TNastDlg;
class TRubDlg;
class TSendDlg;
namespace dialogs {
class TRadioGroup;
}

// The places of the tiles that cover an area from its top left corner: whole tiles, then a last
// column and a last row holding the left and top parts of a tile, cut at the edge (none when the
// size divides evenly).
QList<QRect> TileRects(QSize area, QSize tile);

// The window's own state: where the bottom row's cards sit, set by the layout pass, and the chosen
// look, read from and saved to the settings file.
struct WindowState {
    std::int32_t CardTopNormal = 0;
    std::int32_t CardTopRaised = 0;
    std::uint8_t BackIndex = 0;   // card back 0..3 ("BK1".."BK4")
    std::uint8_t DeskPicture = 0; // table picture 0 none, 1..7 ("DT1".."DT7")
};

class TForm1 : public QMainWindow, public Table, public MatchSetup {
    Q_OBJECT
public:
    // The table panel at the designed size and at the smallest size the window allows.
    static constexpr QSize DesignedTableSize{545, 325};
    static constexpr QSize MinimumTableSize{483, 294};

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's journal and every other display follow the game's events from here on.
    void setGame(Game* game);
    // Asks the router to forward the port when this side hosts; none: no asking.
    void setPortMapping(PortMapping* mapping);
    const WindowState& windowState() const { return own_; }

    // The five dialogs, created once and owned by the window, in the order of program start.
    void createDialogs();
    TRubDlg* rubDlg();
    TAboutBox* aboutBox();
    TConnectDlg* connectDlg();
    TNastDlg* nastDlg();
    TSendDlg* sendDlg();

    // Runs the game's start sequence the first time it is called; later calls do nothing.
    void runStartSequenceOnce();

    // "Играть с компьютером": this side becomes the server, listening on loopback only, and the
    // computer partner is started to join it. level: 0 "Новичок", 1 "Игрок", 2 "Мастер".
    void playComputer(int level);
    // The connect dialog presses "Играть с компьютером" by itself when it opens (zelmor --computer).
    void playComputerOnStart(int level) { computerOnStart_ = level; }
    ComputerPartner* computerPartner();

    // "Журнал партии": made when first needed, it keeps every line since the program started.
    JournalWindow* journal();
    // The player opens or closes the journal (menu, Ctrl+J, its close box); the choice is kept in
    // the settings file for the next start.
    void showJournal(bool shown);
    // The history of matches: the statistics window reads it, the menu turns its recording on and
    // off, and its faults are shown without holding up play. None by default.
    void setHistory(HistorySession* history);
    QDialog* statistics();                  // made on first use; null when its module cannot be loaded
    void showStatistics();                  // "Статистика"
    void setHistoryRecorded(bool recorded); // "Записывать историю", kept in the settings file
    // The computer's level names as zelmor-bot and the settings file know them; -1 for another name.
    // The window's own names ("Новичок", "Игрок", "Мастер") are taken too, in any letter case.
    static int ComputerLevelOf(const QString& name);

    TCard* card(int number) const { return cards.at(static_cast<std::size_t>(number - 1)); } // 1..10
    QColor tableColor() const { return tableColor_; }
    void setTableColor(const QColor& color);
    QString statusText() const;
    // What the table says to a screen reader, wherever the focus is.
    Announcer* announcer() const { return announcer_; }

    // Layout pass: places the table's and the side panel's controls for the table panel's size.
    void FormResize();

    // Appearance commands.
    void N4Click(int tag); // table picture 0 (none) to 7
    void N7Click();        // save the settings
    void N9Click();        // card back chooser
    void DeskColor1Click();
    void N3Click(); // send a message
    void N5Click(); // About box

    // Shows the slot's card on the control, with the given side, and clears the control's Tag.
    void SetCard(TCard* card, const CardSlot& slot, CardSide side);
    // Loads that back into all ten cards.
    void SetBgAll(std::uint8_t backIndex);

    // Table
    void ShowButtons(const Buttons& shown) override;
    void ShowTurn(Turn turn) override;
    void ShowMoney(std::int32_t bank, std::int32_t own, std::int32_t partner) override;
    void RowCard(const Hand& hand, CardSide side, Row row) override;
    void setCardSide(Row row, int slot, CardSide side) override;
    void showChosenBack() override;
    void selectCard(int slot, bool selected) override;
    void repaintTable() override;
    void setText(TableText which, const QString& text) override;
    void setStatus(const QString& text) override;
    void setTitle(const QString& text) override;
    void setDealEnabled(bool enabled) override;
    void setStandButton(const QString& caption, int tag) override;
    void showStakeGroup(bool shown) override;
    void information(const QString& text) override;
    bool question(Question kind, const QString& text) override;
    void socketError(const QString& message, const QString& report) override;
    void closeWindow() override;

    // MatchSetup
    bool runConnectDialog() override;
    bool resumeConnectDialog() override;
    void connectStatus(const QString& text) override;
    void setConnectOkEnabled(bool enabled) override;
    void setModeButtonsEnabled(bool server, bool client) override;
    void hideServerAddress() override;
    void acceptConnectDialog() override;
    void connectOutcome(const ConnectOutcome& outcome) override;
    bool runSettingsDialog(SettingsSelection& selection) override;
    void ReadSettings() override;
    // The settings file's problem at start, or none (an empty text).
    void showSettingsProblem(const QString& problem);
    void endProgram() override;
    void processEvents() override;
    void sleep(int milliseconds) override;

signals:
    // Once, when the start sequence begins (after the table's first paint), before the dialogs are
    // made: what the table does not need to appear, such as the history's store, is made here.
    void starting();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void restoreJournal(); // opens the journal if it was left open
    void createHistoryMenus();
    void createButtonBar(QWidget* client);
    void createSidePanel(QWidget* client);
    void createTable(QWidget* client);
    void layoutAreas(); // status bar aside: button bar, side panel and table in the client area
    void sizeWindow();
    void forwardBetButton(QPushButton* button);
    // Keys and what assistive technology reads: the own cards in the tab chain and keys 1 to 5, the
    // buttons' F keys, the menu commands' keys, and names that say whose each part of the table is.
    void setUpCardKeys();
    void setUpButtonKeys();
    void setUpMenuKeys();
    void nameTableParts();
    // When the moves offered change: the focus goes to the first thing the player can do.
    void focusFirstMove();
    // The player's choice of an own card for the draw, by click, key or assistive technology.
    void chooseCard(int slot);
    bool keyboardFilter(QObject* watched, QEvent* event); // true: the event was handled
    void nameCombination(QLabel* label, const QString& shown);
    void placeMessageLine(); // the message line's size for its text, between the rows
    QLabel* tableLabel(const QString& text, const QFont& font, const QColor& color);
    QLabel* sideLabel(const char* name, const QString& text, const QFont& font, const QColor& color,
                      const QRect& geometry, Qt::Alignment alignment);
    QLabel* icon(const char* name, const char* picture, int left, bool shown);
    void setAutoSizedText(QLabel* label, const QString& text);
    // The picture of a card's face, by the name the card library gives it.
    QPixmap facePicture(CardCode code) const;
    // Decodes the faces from this card code on, a few per turn of the event loop.
    void loadFacesAhead(int fromCode);

    Game* game_ = nullptr;
    ComputerPartner* computer_ = nullptr;
    JournalWindow* journal_ = nullptr;
    HistorySession* history_ = nullptr;
    StatisticsPanel* statistics_ = nullptr;
    QAction* Statistics1 = nullptr; // "Статистика"
    QAction* History1 = nullptr;    // "Записывать историю"
    int computerOnStart_ = -1;
    int computerLevel_ = -1; // while the server starts listening for the computer partner
    PortMapping* portMapping_ = nullptr;
    quint16 hostedPort_ = 0;  // listening for a partner from anywhere on this port
    QStringList routerLines_; // what the router's last report says
    QString routerCopy_;      // the address the router reported, to hand over
    QString partnerLine_;     // who came in
    void showInternet();      // the connect dialog's internet panel from the above
    void onMappingReport(const MappingReport& report);
    quint16 dialledPort_ = 0;
    WindowState own_;
    QColor tableColor_;
    QColor lastChosenColor_ = Qt::black;
    bool started_ = false;
    bool facesAhead_ = false;   // first painted: the start sequence and the faces' decoding are queued
    bool startAssured_ = false; // shown: the start sequence is queued to run even if nothing is painted
    bool closeQueried_ = false;

    QWidget* client;
    QStatusBar* StatusBar1;
    QLabel* statusLine;
    QLabel* settingsNotice;
    QFrame* Panel1;
    QPushButton* Button2;
    QPushButton* BitBtn1;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    dialogs::TRadioGroup* RadioGroup1;
    QPushButton* Button4;
    Buttons shownButtons_{true, false, false, false, false}; // as the game last showed them
    bool stakeShown_ = false;                                // the stake group covers Button6, Button7
    QFocusFrame* cardFocusRing = nullptr;
    Announcer* announcer_ = nullptr;
    QFrame* Panel2;
    QLabel* Label9;
    QLabel* Image2;
    QLabel* Label8;
    QLabel* Image1;
    QLabel* Label11;
    QLabel* Image3;
    QLabel* Label12;
    QFrame* Panel3;
    QLabel* Image4;
    std::array<QLabel*, 5> changeLabels{}; // Label3 under Card1 .. Label7 under Card5
    std::array<TCard*, 10> cards{};        // Card1..Card10
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label10;
    // The message line's last fit: for its text, its font at the designed size and the room it
    // had, the font it is drawn in and its size.
    struct MessageFit {
        QString text;
        QFont font;
        int available = -1;
        QFont fitted;
        QSize size;
    } messageFit_;

    QMenu* File1;
    QAction* N7;
    QAction* N3;
    QAction* JournalItem; // "Журнал партии", checked while the journal is open
    QAction* N1;
    QAction* N2;
    QMenu* Options1;
    QAction* N9;
    QAction* DeskColor1;
    QMenu* N4;
    QActionGroup* pictureGroup;
    std::array<QAction*, 8> pictureItems{}; // F0..F7
    QMenu* N6;
    QAction* N5;
    QAction* Exit1;

    TRubDlg* rubDlg_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    TConnectDlg* connectDlg_ = nullptr;
    TNastDlg* nastDlg_ = nullptr;
    TSendDlg* sendDlg_ = nullptr;
};
