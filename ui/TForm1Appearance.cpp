// The look of the table: card backs, table colour, the tiled table picture and the settings file.
#include "ui/TForm1.h"

#include "ui/Announcer.h"
#include "ui/JournalWindow.h"
#include "ui/Pictures.h"
#include "ui/PlainMessageBox.h"
#include "ui/TCard.h"
#include "ui/dialogs/TRubDlg.h"
#include "ui/settings/SettingsFile.h"

#include <QAction>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>

void TForm1::setTableColor(const QColor& color) {
    tableColor_ = color;
    QPalette palette = Panel3->palette();
    palette.setColor(QPalette::Window, color);
    Panel3->setPalette(palette);
}

void TForm1::SetBgAll(std::uint8_t backIndex) {
    const QString name = QStringLiteral("bk%1").arg(backIndex + 1);
    for (TCard* each : cards) {
        each->BackBitmap() = LoadPicture(name, each->devicePixelRatioF());
        each->UpdatePicture();
    }
}

void TForm1::showChosenBack() {
    SetBgAll(own_.BackIndex);
}

void TForm1::N4Click(int tag) {
    if (tag < 0 || tag >= static_cast<int>(pictureItems.size())) return;
    pictureItems[static_cast<std::size_t>(tag)]->setChecked(true);
    own_.DeskPicture = static_cast<std::uint8_t>(tag);
    Image4->clear();
    if (tag == 0) return;

    const qreal ratio = Image4->devicePixelRatioF();
    const QPixmap tile = LoadPicture(QStringLiteral("DT%1").arg(tag), ratio);
    const QSize area = Image4->size();
    if (tile.isNull() || area.isEmpty()) return;
    const qreal tileRatio = tile.devicePixelRatio();
    const QSize tileSize = tile.deviceIndependentSize().toSize();

    // A fresh picture of exactly the table's size; on a hi-DPI screen it has the screen's pixels.
    QPixmap picture(area * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        for (const QRect& rect : TileRects(area, tileSize)) {
            // The tile's top left part, unscaled (the source is counted in the tile's own pixels).
            const QRectF source(0, 0, rect.width() * tileRatio, rect.height() * tileRatio);
            painter.drawPixmap(QRectF(rect), tile, source);
        }
    }
    Image4->setPixmap(picture);
}

void TForm1::N9Click() {
    TRubDlg* dialog = rubDlg();
    dialog->setBackIndex(own_.BackIndex);
    if (dialog->exec() != QDialog::Accepted) return;
    own_.BackIndex = dialog->backChoice();
    SetBgAll(own_.BackIndex);
}

void TForm1::DeskColor1Click() {
    // The chooser opens on the colour last chosen in it during this run, not the table's.
    const QColor color = QColorDialog::getColor(lastChosenColor_, this);
    if (!color.isValid()) return;
    lastChosenColor_ = color;
    setTableColor(color);
}

void TForm1::ReadSettings() {
    QString problem;
    const Appearance appearance = ReadAppearance(SettingsPath(), &problem);
    showSettingsProblem(problem);
    setTableColor(ColorFromValue(appearance.deskColor));
    own_.BackIndex = appearance.backIndex;
    own_.DeskPicture = appearance.deskPicture;
    // The picture would otherwise wait for the next layout pass.
    if (own_.DeskPicture > 0) N4Click(own_.DeskPicture);
}

void TForm1::showSettingsProblem(const QString& problem) {
    // One short line beside the game's status, the whole sentence in its tooltip and for a screen
    // reader; the game's own status line stays as the game writes it.
    settingsNotice->setVisible(!problem.isEmpty());
    settingsNotice->setText(
        problem.isEmpty() ? QString() : QCoreApplication::translate("zelmor", "Файл настроек не прочесть"));
    settingsNotice->setToolTip(problem);
    settingsNotice->setAccessibleDescription(problem);
    if (problem.isEmpty()) return;
    announcer_->say(problem);
    journal()->addLine(problem);
}

void TForm1::N7Click() {
    const Appearance appearance{ValueFromColor(tableColor_), own_.BackIndex, own_.DeskPicture};
    QString error;
    if (SaveAppearance(SettingsPath(), appearance, &error)) {
        showSettingsProblem(QString());
        // Said where the player looks and kept in the journal, as the table's own line.
        const QString saved = QCoreApplication::translate("zelmor", "Настройки сохранены.");
        setStatus(saved);
        journal()->addLine(saved);
    } else
        RunPlainMessageBox(this, QMessageBox::Critical, error, QString(), QMessageBox::Ok);
}
