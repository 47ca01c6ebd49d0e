// When the table window runs its start sequence: after the table's first paint, so that the table
// is on the screen before the dialogs are made; and also when it is shown but never painted.
#include "UiTestSupport.h"

#include "ui/dialogs/TConnectDlg.h"

#include <QDialog>
#include <QEvent>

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

} // namespace
