// The history of matches in the window: the menu's "Статистика" and "Записывать историю", the
// statistics window, and the store's faults, told in a box that does not hold up play.
#include "ui/TForm1.h"

#include "game/history/HistorySession.h"
#include "ui/JournalWindow.h"
#include "ui/StatisticsModule.h"
#include "ui/settings/SettingsFile.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>

void TForm1::createHistoryMenus() {
    Statistics1 = new QAction(QCoreApplication::translate("zelmor", "Статистика"), this);
    Statistics1->setObjectName(QStringLiteral("Statistics1"));
    File1->insertAction(N1, Statistics1);
    History1 = Options1->addAction(QCoreApplication::translate("zelmor", "Записывать историю"));
    History1->setObjectName(QStringLiteral("History1"));
    History1->setCheckable(true);
    History1->setEnabled(false); // until a history is handed in
    Statistics1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    History1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(Statistics1, &QAction::triggered, this, &TForm1::showStatistics);
    connect(History1, &QAction::toggled, this, &TForm1::setHistoryRecorded);
}

void TForm1::setHistory(HistorySession* history) {
    if (history_) disconnect(history_, nullptr, this, nullptr);
    history_ = history;
    const QSignalBlocker quiet(History1);
    History1->setEnabled(history_ && history_->keeps());
    History1->setChecked(history_ && history_->keeps() && history_->recording());
    if (!history_) return;
    if (history_->keeps()) {
        const bool recorded = ReadHistoryRecorded(SettingsPath());
        history_->setRecording(recorded);
        History1->setChecked(recorded);
    }
    connect(history_, &HistorySession::problem, this, [this](const QString& message) {
        // One box per fault, not modal: the deal goes on under it.
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("HistoryProblem"));
        box->setTextFormat(Qt::PlainText); // it names a path, which may hold anything
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
    // The end of a match (a ruin, a leave, a lost partner) closes its journal with a summary.
    connect(history_, &HistorySession::summary, this,
            [this](const QString& text) { journal()->addLine(text); });
    connect(history_, &HistorySession::dealStored, this, [this] {
        if (statistics_ && statistics_->dialog()->isVisible()) statistics_->followDeal();
    });
    if (statistics_) statistics_->setPath(history_->path());
}

QDialog* TForm1::statistics() {
    if (!statistics_) {
        QString error;
        const MakeStatisticsPanelFunction make = LoadStatisticsModule(StatisticsModuleFolders(), &error);
        if (!make) {
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("zelmor", "Статистика не открывается: %1").arg(error));
            return nullptr;
        }
        statistics_ = make(this);
        statistics_->setPath(history_ ? history_->path() : QString());
    }
    return statistics_->dialog();
}

void TForm1::showStatistics() {
    QDialog* window = statistics();
    if (!window) return;
    statistics_->refresh();
    window->show();
    window->raise();
    window->activateWindow();
}

void TForm1::setHistoryRecorded(bool recorded) {
    if (!history_ || !history_->keeps()) return;
    history_->setRecording(recorded);
    QString error;
    if (!SaveHistoryRecorded(SettingsPath(), recorded, &error)) setStatus(error);
}
