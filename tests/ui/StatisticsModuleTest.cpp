// The statistics window comes from a module of its own, loaded when it is first opened: Qt Charts is
// not in the process before, and a missing module is told rather than opened.
#include "UiTestSupport.h"

#include "ui/StatisticsModule.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Searches the list of files mapped into this process, which Linux keeps in /proc/self/maps. If
// that list can't be opened the answer is false, the same as for a library that isn't loaded.
bool ChartsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Charts");
}

TEST(StatisticsModule, IsLoadedFromTheProgramsFolderWhenTheWindowIsFirstOpened) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Holds only while nothing earlier in the same process has loaded the library, so it has to
    // come before the trigger below.
    EXPECT_FALSE(ChartsLoaded()) << "the table starts without Qt Charts";
    form.findChild<QAction*>(QStringLiteral("Statistics1"))->trigger();
    QDialog* window = form.statistics();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->objectName(), QStringLiteral("Statistics"));
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("MoneyChart")), nullptr);
    EXPECT_TRUE(ChartsLoaded());
    // A second call hands back the same window rather than building another.
    EXPECT_EQ(form.statistics(), window) << "made once";
}

TEST(StatisticsModule, AFolderWithoutItSaysWhereItWasLookedFor) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QString error;
    EXPECT_EQ(LoadStatisticsModule({empty.path()}, &error), nullptr);
    // The message has to name both the folder searched and the file expected there, so that a user
    // can tell what to install and where.
    EXPECT_TRUE(error.contains(empty.path())) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("libzelmor-statistics.so"))) << error.toStdString();
}

TEST(StatisticsModule, AFileThatIsNotTheModuleIsRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile bogus(folder.filePath(QStringLiteral("libzelmor-statistics.so")));
    ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
    bogus.write("not a library");
    // Closing writes the buffered text to disk; the loader must find a file with real content, not
    // an empty one.
    bogus.close();
    QString error;
    EXPECT_EQ(LoadStatisticsModule({folder.path()}, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST(StatisticsModule, InstalledItIsLookedForInThePrivateLibraryFolder) {
    const QStringList folders = StatisticsModuleFolders();
    // The order counts: the program's own folder comes first, the private library folder second.
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QCoreApplication::applicationDirPath());
    EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/zelmor"))) << folders[1].toStdString();
    EXPECT_FALSE(folders[1].startsWith(QStringLiteral("."))) << "never the working folder";
}

} // namespace
