// When the table window runs its start sequence: after the table's first paint, so that the table
// is on the screen before the dialogs are made; also when it is shown but never painted; never for
// a picture taken of it while hidden.
#include "UiTestSupport.h"

#include "ui/dialogs/TConnectDlg.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace {

// Watches the window for its first paint and for the first dialog made on it; with swallowPaints
// the window never sees a paint.
class StartWatch : public QObject {
public:
    bool swallowPaints = false;
    bool painted = false;
    bool dialogMade = false;
    bool paintedBeforeDialog = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
            if (swallowPaints) return true;
        }
        if (event->type() == QEvent::ChildAdded && !dialogMade &&
            qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child())) {
            dialogMade = true;
            paintedBeforeDialog = painted;
        }
        return QObject::eventFilter(watched, event);
    }
};

TEST(TableStart, PaintsTheTableBeforeMakingTheDialogs) {
    TForm1 form;
    StartWatch watch;
    form.installEventFilter(&watch);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<TConnectDlg*>() != nullptr; }));
    EXPECT_TRUE(watch.dialogMade);
    EXPECT_TRUE(watch.paintedBeforeDialog);
}

TEST(TableStart, StartsAlsoWhenTheWindowIsNeverPainted) {
    TForm1 form;
    StartWatch watch;
    watch.swallowPaints = true;
    form.installEventFilter(&watch);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<TConnectDlg*>() != nullptr; }));
}

TEST(TableStart, AGrabOfTheHiddenWindowStartsNothing) {
    TForm1 form;
    (void)form.grab();      // paints the window without showing it
    bool markerRan = false; // queued behind anything the paint queued
    QTimer::singleShot(0, &form, [&] { markerRan = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return markerRan; }));
    EXPECT_EQ(form.findChild<TConnectDlg*>(), nullptr);
}

} // namespace
