// The main of every Qt test program: the application object its tests need, then GoogleTest.
// ZELMOR_TEST_APPLICATION picks it: 0 QCoreApplication, 1 QGuiApplication, 2 QApplication.
#include <gtest/gtest.h>

#if ZELMOR_TEST_APPLICATION == 2
#include <QApplication>
using TestApplication = QApplication;
#elif ZELMOR_TEST_APPLICATION == 1
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Pictures and widgets need a platform; the tests never want a real display (listing the tests
    // at build time runs this too).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The programs the tests start keep their history of matches in a folder of the run's own, never
    // in the user's.
    QTemporaryDir data;
    if (data.isValid()) qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    TestApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
