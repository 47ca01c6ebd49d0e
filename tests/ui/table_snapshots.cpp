// Draws the table with a row of faces and a row of backs and saves it as PNG pictures, for looking
// at: every back, every table picture, the smallest and a large window.
//   table_snapshots <directory>
#include "ui/TCard.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

// Steps of 11 modulo 54 give five different codes, each from 1 to 54, for any first that isn't
// negative: 13 gives 14, 25, 36, 47 and 4. The partner's codes can stay fixed because that row
// shows only backs.
void Fill(TForm1& form, int first) {
    HandCodes own{}, partner{};
    for (int i = 0; i < 5; ++i) {
        own[static_cast<std::size_t>(i)] = static_cast<CardCode>((first + i * 11) % 54 + 1);
        partner[static_cast<std::size_t>(i)] = static_cast<CardCode>(i + 1);
    }
    form.RowCard(HandOf(own), CardSide::Face, Row::Bottom);
    form.RowCard(HandOf(partner), CardSide::Back, Row::Top);
    form.ShowMoney(25, 480, 495);
    form.ShowTurn(Turn::Own);
    form.ShowButtons(Buttons::Open);
    form.setText(TableText::OwnCombination, QStringLiteral("Две пары"));
    form.setText(TableText::Message, QStringLiteral("Партнер поднял на 10"));
    form.setStatus(QStringLiteral("Ваш ход"));
}

// Events still queued are handled first, so that layout changes from the calls before are in the
// picture.
void Save(TForm1& form, const QDir& directory, const QString& name) {
    QCoreApplication::processEvents();
    form.grab().save(directory.filePath(name + QStringLiteral(".png")));
}

// The window grows by what the panel lacks: a panel of 600 by 400 that should be 900 by 560 adds
// 300 and 160. The layout may not pass all of that on, so it measures again, and gives up after 20
// rounds with the size reached.
void ResizeTable(TForm1& form, QSize table) {
    QWidget* panel = form.findChild<QWidget*>(QStringLiteral("Panel3"));
    for (int attempt = 0; attempt < 20 && panel->size() != table; ++attempt) {
        form.resize(form.size() + (table - panel->size()));
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir directory(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    form.setTableColor(QColor(0, 100, 0));

    // Backs count from 0 but the file names from 1. The hands start at 0, 13, 26 and 39, so each
    // picture shows other faces.
    for (int back = 0; back < 4; ++back) {
        form.SetBgAll(static_cast<std::uint8_t>(back));
        Fill(form, back * 13);
        Save(form, directory, QStringLiteral("back%1").arg(back + 1));
    }
    form.selectCard(1, true);
    form.selectCard(3, true);
    form.showStakeGroup(true);
    Save(form, directory, QStringLiteral("raised"));
    // One window serves all the pictures and keeps its state, so the selection and the stake group
    // are undone before the next series.
    form.selectCard(1, false);
    form.selectCard(3, false);
    form.showStakeGroup(false);
    for (int picture = 1; picture <= 7; ++picture) {
        form.N4Click(picture);
        Save(form, directory, QStringLiteral("picture%1").arg(picture));
    }
    form.N4Click(3);
    ResizeTable(form, TForm1::MinimumTableSize);
    Save(form, directory, QStringLiteral("minimum"));
    ResizeTable(form, {900, 560});
    Save(form, directory, QStringLiteral("large"));
    return 0;
}
