// Saves a picture of every dialog as PNG, for looking at:
//   dialog_snapshots <directory>
#include "ui/dialogs/TAboutBox.h"
#include "ui/dialogs/TConnectDlg.h"
#include "ui/dialogs/TNastDlg.h"
#include "ui/dialogs/TRubDlg.h"
#include "ui/dialogs/TSendDlg.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

// Every dialog is shown, grabbed and saved under its name plus .png. A failed save is counted and
// the loop goes on, so one bad file does not stop the rest, yet the exit code becomes 1.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir directory(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(directory.path()));
        return 1;
    }
    TConnectDlg connect;
    TNastDlg nast;
    TSendDlg send;
    TAboutBox about;
    TRubDlg rub;
    rub.setBackIndex(1);
    nast.setSelection({0, 2, 0, 0});
    // The array holds plain pointers to the dialogs above, which live until main returns; they are
    // built after QApplication, which widgets require.
    const std::pair<QDialog*, const char*> shots[] = {
        {&connect, "connect"}, {&nast, "nast"}, {&send, "send"}, {&about, "about"}, {&rub, "rub"}};
    int failures = 0;
    for (const auto& [dialog, name] : shots) {
        dialog->show();
        const QString file = directory.filePath(QLatin1String(name) + QStringLiteral(".png"));
        if (!dialog->grab().save(file)) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
            ++failures;
        }
        dialog->hide();
    }
    return failures == 0 ? 0 : 1;
}
