// "Статистика": the figures of the kept matches per partner and over all, the list of past matches,
// a chart of the money over the deals of the chosen match (the one under way follows each deal as it
// is stored), and a chosen match's journal, which can be saved as text. It reads the history file;
// it writes nothing.
#pragma once

#include "ui/StatisticsModule.h"

#include <QDialog>
#include <QString>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;

class StatisticsWindow : public QDialog, public StatisticsPanel {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

    QDialog* dialog() override { return this; }
    // The history file to read; empty when none is kept.
    void setPath(const QString& path) override;
    // Reads the file again, keeping the chosen match (or the newest when none was chosen).
    void refresh() override;
    // A deal was stored: the list of matches and the chart follow it; the figures over every match
    // wait for the next refresh, so a long history costs the table nothing per deal.
    void followDeal() override;

    QTableWidget* figures() const { return figures_; }
    QTableWidget* matchList() const { return matches_; }
    QChart* chart() const { return chart_; }
    QChartView* chartView() const { return chartView_; }
    // The chosen match's journal as text (empty when none is chosen).
    QString chosenJournal() const;
    // Opens the chosen match's journal in a window of its own.
    void openJournal();

private:
    void fillFigures();
    void fillMatches();
    void drawMoney();

    QString path_;
    QLabel* note_;
    QTableWidget* figures_;
    QTableWidget* matches_;
    QChart* chart_;
    QChartView* chartView_;
    QLineSeries* own_;
    QLineSeries* partner_;
    QPushButton* journalButton_;
    qint64 chosen_ = 0;
};
