// "Статистика" lives in a module of its own (libzelmor-statistics.so), loaded the first time the
// window is opened: its chart brings Qt Charts and two OpenGL libraries into the process, which the
// table does not need to start.
#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// What the table asks of the statistics window; StatisticsWindow implements it inside the module.
// The window belongs to its parent widget, which deletes it.
class StatisticsPanel {
public:
    virtual ~StatisticsPanel() = default;
    virtual QDialog* dialog() = 0;
    // The history file to read; empty when none is kept.
    virtual void setPath(const QString& path) = 0;
    // Reads the file again.
    virtual void refresh() = 0;
    // A deal was stored: what follows each deal is read again.
    virtual void followDeal() = 0;
};

// The module's one entry point, exported under this name with C linkage.
inline constexpr char StatisticsEntry[] = "MakeStatisticsPanel";
using MakeStatisticsPanelFunction = StatisticsPanel* (*)(QWidget* parent);

// Where the module is looked for, in order: the program's own folder (a build keeps everything in
// one), then the private library folder of the installed program, found from the program's place.
// Never the working folder or the loader's search path.
QStringList StatisticsModuleFolders();
// The entry point of the module in the first of the folders that holds it, or null with the reason in
// *error. The module stays loaded for the rest of the process.
MakeStatisticsPanelFunction LoadStatisticsModule(const QStringList& folders, QString* error);
