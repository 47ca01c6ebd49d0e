/*
 * Builds the dialog once, then fills it in three passes: figures per partner, the list of matches,
 * and the money chart of one match. Each pass opens its own HistoryReader, so the passes share
 * only path_ and chosen_, the id of the chosen match, with 0 for none. fillMatches has to run
 * before drawMoney, because it picks the default match that the chart and the journal button
 * depend on. Selecting a row changes chosen_ and redraws the chart alone. The journal is read from
 * the file when asked for.
 */
#include "ui/StatisticsWindow.h"

#include "game/history/HistoryReader.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// An empty partner with an empty level marks the line of totals. A partner stored as "компьютер"
// is translated only when a level comes with it, so a person of that name without a level is shown
// as stored.
QString PartnerTitle(const QString& partner, const QString& level) {
    if (partner.isEmpty() && level.isEmpty()) return QCoreApplication::translate("Statistics", "Всего");
    // The computer is kept under one name in every language and shown in the interface's.
    if (!level.isEmpty() && partner == QStringLiteral("компьютер"))
        return partnerName(QCoreApplication::translate("Statistics", "компьютер"), level);
    return partnerName(partner, level);
}

QString Pair(int own, int partner) {
    return QStringLiteral("%1 / %2").arg(own).arg(partner);
}

// Any ending other than the three known words, an empty one included, is shown as a match still
// under way.
QString EndingTitle(const QString& ending) {
    if (ending == QLatin1String("ruin")) return QCoreApplication::translate("Statistics", "разорение");
    if (ending == QLatin1String("leave")) return QCoreApplication::translate("Statistics", "уход");
    if (ending == QLatin1String("lost")) return QCoreApplication::translate("Statistics", "связь потеряна");
    return QCoreApplication::translate("Statistics", "идет");
}

QTableWidget* MakeTable(const QStringList& headers, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at most can be selected; the selection handler relies on this when it takes
    // the row of the first selected item.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The row must already exist, so callers set the row count first. The table takes ownership of the
// items.
void SetRow(QTableWidget* table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
}

} // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Statistics"));
    setWindowTitle(QCoreApplication::translate("Statistics", "Статистика"));
    setModal(false);
    resize(860, 640);

    note_ = new QLabel(this);
    // The note includes the history path, and plain text keeps characters in it from being read as
    // markup.
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    figures_ = MakeTable({QCoreApplication::translate("Statistics", "Партнер"),
                          QCoreApplication::translate("Statistics", "Матчи"),
                          QCoreApplication::translate("Statistics", "Матчей выиграно"),
                          QCoreApplication::translate("Statistics", "Сдачи"),
                          QCoreApplication::translate("Statistics", "Сдач выиграно"),
                          QCoreApplication::translate("Statistics", "Выигрыш"),
                          QCoreApplication::translate("Statistics", "Проигрыш"),
                          QCoreApplication::translate("Statistics", "Лучший банк"),
                          QCoreApplication::translate("Statistics", "Вскрытий выиграно"),
                          QCoreApplication::translate("Statistics", "Пасы: я / он"),
                          QCoreApplication::translate("Statistics", "Повышения: я / он"),
                          QCoreApplication::translate("Statistics", "Без обмена: я / он")},
                         this);
    figures_->setObjectName(QStringLiteral("Figures"));
    figures_->setAccessibleName(QCoreApplication::translate("Statistics", "Статистика по партнерам"));
    matches_ = MakeTable({QCoreApplication::translate("Statistics", "Начало"),
                          QCoreApplication::translate("Statistics", "Партнер"),
                          QCoreApplication::translate("Statistics", "Роль"),
                          QCoreApplication::translate("Statistics", "Сдачи"),
                          QCoreApplication::translate("Statistics", "Деньги"),
                          QCoreApplication::translate("Statistics", "Конец")},
                         this);
    matches_->setObjectName(QStringLiteral("Matches"));
    matches_->setAccessibleName(QCoreApplication::translate("Statistics", "Сыгранные матчи"));

    own_ = new QLineSeries(this);
    own_->setName(QCoreApplication::translate("Statistics", "Мои деньги"));
    partner_ = new QLineSeries(this);
    partner_->setName(QCoreApplication::translate("Statistics", "Деньги партнера"));
    // Made without a parent: the chart view below takes ownership of the chart, and the chart
    // takes over the two series added to it.
    chart_ = new QChart();
    chart_->addSeries(own_);
    chart_->addSeries(partner_);
    auto* deals = new QValueAxis(chart_);
    deals->setTitleText(QCoreApplication::translate("Statistics", "Сдача"));
    deals->setLabelFormat(QStringLiteral("%d"));
    auto* money = new QValueAxis(chart_);
    money->setTitleText(QCoreApplication::translate("Statistics", "Деньги"));
    money->setLabelFormat(QStringLiteral("%d"));
    // Axes must belong to the chart before a series can be attached to them. No pointer to them is
    // kept; drawMoney finds them again by their orientation.
    chart_->addAxis(deals, Qt::AlignBottom);
    chart_->addAxis(money, Qt::AlignLeft);
    for (QLineSeries* series : {own_, partner_}) {
        series->attachAxis(deals);
        series->attachAxis(money);
        // A match without stored deals has only its starting point, which a line alone would not
        // show.
        series->setPointsVisible(true);
    }
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chartView_ = new QChartView(chart_, this);
    chartView_->setObjectName(QStringLiteral("MoneyChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(220);

    journalButton_ = new QPushButton(QCoreApplication::translate("Statistics", "Журнал матча..."), this);
    journalButton_->setObjectName(QStringLiteral("MatchJournal"));
    auto* close = new QPushButton(QCoreApplication::translate("Statistics", "Закрыть"), this);
    connect(journalButton_, &QPushButton::clicked, this, &StatisticsWindow::openJournal);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(matches_, &QTableWidget::itemSelectionChanged, this, [this] {
        // One selected row yields an item for each of its cells, all with the same row number, so
        // the first is enough.
        const QList<QTableWidgetItem*> chosen = matches_->selectedItems();
        // Losing the selection keeps the earlier choice, and the chart with it.
        if (chosen.isEmpty()) return;
        // The id travels in the first column's user data, where fillMatches puts it, so the
        // handler does not depend on the order of the rows.
        chosen_ = matches_->item(chosen.first()->row(), 0)->data(Qt::UserRole).toLongLong();
        drawMoney();
    });

    // The signal's row and column are dropped: openJournal works from chosen_, which the selection
    // has set.
    connect(matches_, &QTableWidget::cellDoubleClicked, this, &StatisticsWindow::openJournal);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(figures_);
    splitter->addWidget(matches_);
    splitter->addWidget(chartView_);
    // Index 2 is the chart, which is favoured when the window grows.
    splitter->setStretchFactor(2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(journalButton_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
}

void StatisticsWindow::setPath(const QString& path) {
    path_ = path;
    // An id means something only within its own history file, so the choice is dropped and
    // fillMatches takes the first match of the new one.
    chosen_ = 0;
    refresh();
}

void StatisticsWindow::refresh() {
    fillFigures();
    fillMatches();
    drawMoney();
}

void StatisticsWindow::followDeal() {
    fillMatches();
    drawMoney();
}

void StatisticsWindow::fillFigures() {
    // Emptied before the early returns, so that no figures of an earlier history stay beside the
    // new note.
    figures_->setRowCount(0);
    if (path_.isEmpty()) {
        note_->setText(QCoreApplication::translate("Statistics", "История матчей не ведется."));
        return;
    }
    HistoryReader reader(path_);
    if (!reader.isOpen()) {
        note_->setText(
            QCoreApplication::translate("Statistics", "В истории «%1» пока нет матчей.").arg(path_));
        return;
    }
    note_->setText(QCoreApplication::translate("Statistics", "История: %1").arg(path_));
    const std::vector<PartnerStatistics> lines = reader.statistics();
    // The rows have to exist before SetRow fills them, as an item set outside the table's size is
    // not taken.
    figures_->setRowCount(static_cast<int>(lines.size()));
    int row = 0;
    for (const PartnerStatistics& s : lines)
        SetRow(figures_, row++,
               {PartnerTitle(s.partner, s.level), QString::number(s.matches), QString::number(s.matchesWon),
                QString::number(s.deals), QString::number(s.dealsWon), QString::number(s.moneyWon),
                QString::number(s.moneyLost), QString::number(s.biggestBank), QString::number(s.showdownsWon),
                Pair(s.ownPasses, s.partnerPasses), Pair(s.ownRaises, s.partnerRaises),
                Pair(s.ownStoodPat, s.partnerStoodPat)});
}

void StatisticsWindow::fillMatches() {
    // Emptying the table and selecting a row would both emit itemSelectionChanged, whose handler
    // writes chosen_ and redraws the chart in the middle of the refill. Only the table widget's
    // own signals are blocked; its models are separate objects, so the rows still appear.
    const QSignalBlocker quiet(matches_);
    matches_->setRowCount(0);
    if (path_.isEmpty()) return;
    HistoryReader reader(path_);
    const std::vector<MatchRow> rows = reader.matches();
    // The first row is the default only while nothing is chosen; an earlier choice stays when new
    // matches join the list.
    if (chosen_ == 0 && !rows.empty()) chosen_ = rows.front().id;
    matches_->setRowCount(static_cast<int>(rows.size()));
    int row = 0;
    for (const MatchRow& m : rows) {
        // The stored ISO time is shown in local time: 18:30 UTC reads 21:30 in a zone three hours
        // ahead. Text that does not parse gives an empty cell.
        const QString started = QDateTime::fromString(m.started, Qt::ISODateWithMs)
                                    .toLocalTime()
                                    .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        SetRow(matches_, row,
               {started, PartnerTitle(m.partner, m.level),
                m.server ? QCoreApplication::translate("Statistics", "сервер")
                         : QCoreApplication::translate("Statistics", "клиент"),
                QString::number(m.deals), QStringLiteral("%1 : %2").arg(m.ownMoney).arg(m.partnerMoney),
                EndingTitle(m.ending)});
        // Has to follow SetRow, which creates the item that carries the id.
        matches_->item(row, 0)->setData(Qt::UserRole, m.id);
        if (m.id == chosen_) matches_->selectRow(row);
        ++row;
    }
}

void StatisticsWindow::drawMoney() {
    own_->clear();
    partner_->clear();
    // With no history path chosen_ stays 0, so the button is disabled then too.
    journalButton_->setEnabled(chosen_ != 0);
    // The ranges used when no match is chosen: deals 0 to 1, and money 0 to 110 once the margin is
    // added, before rounding.
    std::int32_t low = 0, high = 100;
    int last = 1;
    if (chosen_ != 0 && !path_.isEmpty()) {
        HistoryReader reader(path_);
        // Stays 0 if the list no longer holds the chosen id.
        std::int32_t start = 0;
        for (const MatchRow& m : reader.matches())
            if (m.id == chosen_) start = m.startMoney;
        // Point 0 is the money before the first deal, the same for both players; the deals follow
        // under their own numbers.
        own_->append(0, start);
        partner_->append(0, start);
        // Drops the default 0 to 100, so that the money axis fits this match alone.
        low = high = start;
        for (const DealRow& deal : reader.deals(chosen_)) {
            own_->append(deal.number, deal.ownMoney);
            partner_->append(deal.number, deal.partnerMoney);
            low = std::min({low, deal.ownMoney, deal.partnerMoney});
            high = std::max({high, deal.ownMoney, deal.partnerMoney});
            // last starts at 1, so the deal axis has some width even before the first deal is
            // stored.
            last = std::max(last, deal.number);
        }
    }
    // The constructor adds only QValueAxis objects, which makes the static casts below valid.
    const QList<QAbstractAxis*> horizontal = chart_->axes(Qt::Horizontal);
    const QList<QAbstractAxis*> vertical = chart_->axes(Qt::Vertical);
    if (!horizontal.isEmpty()) {
        // Whole deals only: a tick every deal, or every few once there are many.
        auto* axis = static_cast<QValueAxis*>(horizontal.first());
        axis->setRange(0, last);
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        // Rounds last / 10 up, giving ten steps at most: 10 deals have a tick at each, 11 at every
        // second, and 23 give 32 / 10 = 3, with ticks at 0, 3, 6 and on to 21.
        axis->setTickInterval(std::max(1, (last + 9) / 10));
    }
    if (!vertical.isEmpty()) {
        auto* axis = static_cast<QValueAxis*>(vertical.first());
        // A tenth of the spread, but at least 10, so equal sums still give the axis some height.
        // Money between 380 and 620 has a margin of 24 and a range of 356 to 644. The lower end
        // stops at 0.
        const std::int32_t margin = std::max<std::int32_t>(10, (high - low) / 10);
        axis->setRange(std::max<std::int32_t>(0, low - margin), high + margin);
        // Widens the range to round numbers, so the final ends may lie beyond those just set.
        axis->applyNiceNumbers();
    }
    chart_->setTitle(chosen_ != 0 ? QCoreApplication::translate("Statistics", "Деньги по сдачам матча")
                                  : QString());
}

QString StatisticsWindow::chosenJournal() const {
    if (chosen_ == 0 || path_.isEmpty()) return {};
    HistoryReader reader(path_);
    return reader.journal(chosen_);
}

void StatisticsWindow::openJournal() {
    const QString text = chosenJournal();
    // A double click gets here without the button, and a match may have no journal text; no window
    // is opened then.
    if (text.isEmpty()) return;
    // Each call makes a new window, so several journals can be open side by side. It is shown
    // without blocking and therefore deletes itself on closing.
    auto* window = new QDialog(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("PastJournal"));
    window->setWindowTitle(QCoreApplication::translate("Statistics", "Журнал матча"));
    window->resize(560, 480);
    auto* view = new QPlainTextEdit(window);
    view->setReadOnly(true);
    view->setPlainText(text);
    auto* save = new QPushButton(QCoreApplication::translate("Statistics", "Сохранить как текст..."), window);
    auto* close = new QPushButton(QCoreApplication::translate("Statistics", "Закрыть"), window);
    connect(close, &QPushButton::clicked, window, &QDialog::close);
    // The text is captured by value because the lambda runs after openJournal has returned. With
    // the window as context, the connection ends when the window is deleted.
    connect(save, &QPushButton::clicked, window, [window, text] {
        const QString name = QFileDialog::getSaveFileName(
            window, QCoreApplication::translate("Statistics", "Сохранить журнал"),
            QStringLiteral("journal.txt"), QCoreApplication::translate("Statistics", "Текст (*.txt)"));
        // An empty name means the file dialog was cancelled.
        if (name.isEmpty()) return;
        // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
        // save leaves an existing file as it was.
        QSaveFile file(name);
        // The first failing step ends the chain, and errorString then gives its reason.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 ||
            !file.commit())
            QMessageBox::warning(window, QCoreApplication::translate("Statistics", "Журнал матча"),
                                 QCoreApplication::translate("Statistics", "Журнал не сохранен в «%1»: %2")
                                     .arg(name, file.errorString()));
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);
    window->show();
}

// The module's entry point (see StatisticsModule.h), found by name when the window is first opened.
extern "C" Q_DECL_EXPORT StatisticsPanel* MakeStatisticsPanel(QWidget* parent) {
    // The conversion yields the address of the StatisticsPanel part, which need not be that of the
    // QDialog; the widget is reached through dialog().
    return new StatisticsWindow(parent);
}
