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
    int startings = 0; // TForm1::starting
    bool paintedBeforeStarting = false;
    bool dialogBeforeStarting = false;

    void watch(TForm1& form) {
        form.installEventFilter(this);
        connect(&form, &TForm1::starting, this, [this] {
            ++startings;
            paintedBeforeStarting = painted;
            dialogBeforeStarting = dialogMade;
        });
    }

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
    watch.watch(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<TConnectDlg*>() != nullptr; }));
    EXPECT_TRUE(watch.dialogMade);
    EXPECT_TRUE(watch.paintedBeforeDialog);
    // The history's store is made on starting: after the paint, before any dialog.
    EXPECT_EQ(watch.startings, 1);
    EXPECT_TRUE(watch.paintedBeforeStarting);
    EXPECT_FALSE(watch.dialogBeforeStarting);
}

TEST(TableStart, StartsAlsoWhenTheWindowIsNeverPainted) {
    TForm1 form;
    StartWatch watch;
    watch.swallowPaints = true;
    watch.watch(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<TConnectDlg*>() != nullptr; }));
    EXPECT_EQ(watch.startings, 1);
}

TEST(TableStart, AGrabOfTheHiddenWindowStartsNothing) {
    TForm1 form;
    StartWatch watch;
    watch.watch(form);
    (void)form.grab();      // paints the window without showing it
    bool markerRan = false; // queued behind anything the paint queued
    QTimer::singleShot(0, &form, [&] { markerRan = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return markerRan; }));
    EXPECT_EQ(form.findChild<TConnectDlg*>(), nullptr);
    EXPECT_EQ(watch.startings, 0);
}

} // namespace
