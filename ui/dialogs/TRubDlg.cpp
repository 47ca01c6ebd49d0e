/*
 * Lets the player pick one of four card backs, marking the choice by showing the frame around its
 * picture. BackChoice is the mark while the dialog is open and backIndex the confirmed choice:
 * showEvent copies backIndex to BackChoice, and OK copies it back, so Cancel leaves backIndex
 * untouched. Mouse and keys both arrive through the event filter on the images and change the mark
 * through Image3Click.
 */
#include "ui/dialogs/TRubDlg.h"

#include "ui/Pictures.h"
#include "ui/dialogs/DialogParts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// The images sit in a row, each inside its frame with 4 pixels to spare on every side.
constexpr std::array<QPoint, 4> ImagePlaces{{{20, 33}, {91, 33}, {162, 34}, {233, 34}}};
// A frame is 67 pixels wide and the places are 71 apart, so 4 pixels stay free between neighbours;
// a margin above 6 would make them overlap.
constexpr int FrameMargin = 4;
constexpr QSize ImageSize(59, 80);
} // namespace

TRubDlg::TRubDlg(QWidget* parent) : QDialog(parent) {
    using namespace dialogs;
    SetUpDialog(this, QCoreApplication::translate("zelmor", "Выбери себе рубашку"), 313, 182);

    Bevel1 = AddBevel(this, "Bevel1", {8, 4, 297, 137});
    // The frames are created before the images, which therefore lie on top of them and receive the
    // mouse even when a frame is shown.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const QRect image(ImagePlaces[i], ImageSize);
        const QByteArray name = "Bevel" + QByteArray::number(static_cast<int>(i) + 2);
        frames[i] = AddBevel(this, name.constData(),
                             image.adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin));
        frames[i]->setMidLineWidth(1); // a wider groove, so the mark is seen at a glance
        frames[i]->hide();
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QByteArray name = "Image" + QByteArray::number(static_cast<int>(i) + 1);
        images[i] = AddImage(this, name.constData(), QRect(ImagePlaces[i], ImageSize));
        // The tag is the index in images, by which the event filter tells Image3Click which back
        // is meant.
        images[i]->setProperty("Tag", static_cast<int>(i));
        images[i]->setCursor(Qt::PointingHandCursor);
        images[i]->installEventFilter(this);
        // By keyboard the four backs are one stop: the arrows move the mark, Enter takes it.
        images[i]->setFocusPolicy(Qt::ClickFocus);
        images[i]->setAccessibleName(QCoreApplication::translate("zelmor", "Рубашка %1").arg(i + 1));
    }
    Label1 = AddLabel(this, "Label1", QCoreApplication::translate("zelmor", "Рубашка"), {134, 9});
    OKBtn = AddButton(this, "OKBtn", QStringLiteral("OK"), {51, 148, 75, 23});
    OKBtn->setDefault(true);
    CancelBtn = AddButton(this, "CancelBtn", QStringLiteral("Cancel"), {187, 148, 75, 23});

    connect(OKBtn, &QPushButton::clicked, this, &TRubDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TRubDlg::SetNormal(QFrame* frame) {
    frame->hide();
}

void TRubDlg::SetSelect(QFrame* frame) {
    frame->show();
}

void TRubDlg::showEvent(QShowEvent* event) {
    const qreal ratio = devicePixelRatioF();
    for (std::size_t i = 0; i < images.size(); ++i)
        images[i]->setPixmap(LoadPicture(QStringLiteral("BK%1").arg(i + 1), ratio));
    // Set directly, because Image3Click returns early when the index is unchanged and would leave
    // the frames as they were.
    BackChoice = backIndex;
    showFrames();
    QDialog::showEvent(event);
    images[BackChoice % images.size()]->setFocus(Qt::ActiveWindowFocusReason);
}

bool TRubDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QLabel*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int count = static_cast<int>(images.size());
        // Stays -1 for keys not handled here; Enter thus passes on to the dialog, which presses
        // its default button.
        int next = -1;
        // Adding count keeps the remainder from going negative: from 0, Left gives (0 + 4 - 1) % 4
        // = 3.
        if (key == Qt::Key_Left || key == Qt::Key_Up) next = (BackChoice + count - 1) % count;
        if (key == Qt::Key_Right || key == Qt::Key_Down) next = (BackChoice + 1) % count;
        if (key == Qt::Key_Space) next = watched->property("Tag").toInt();
        if (next >= 0) {
            Image3Click(next);
            images[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // A click is a left button released over the image it was pressed on.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* image = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The image that was pressed also gets the release when the pointer has left it, so the
        // position, relative to that image, can lie outside its rectangle.
        if (image && mouse->button() == Qt::LeftButton &&
            image->rect().contains(mouse->position().toPoint())) {
            Image3Click(image->property("Tag").toInt());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TRubDlg::Image3Click(int tag) {
    if (tag == BackChoice) return;
    BackChoice = static_cast<std::uint8_t>(tag);
    showFrames();
}

void TRubDlg::OKBtnClick() {
    // Stored before accept(), so that handlers of the dialog's accepted signal already read the
    // new choice.
    backIndex = BackChoice;
    accept();
}

// Goes through all the frames, so the previous mark need not be remembered. The description tells
// assistive technology what the frame shows only to the eye.
void TRubDlg::showFrames() {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i == BackChoice)
            SetSelect(frames[i]);
        else
            SetNormal(frames[i]);
        images[i]->setAccessibleDescription(i == BackChoice ? QCoreApplication::translate("zelmor", "выбрана")
                                                            : QString());
    }
}
