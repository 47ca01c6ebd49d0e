// The card back chooser. The caller hands in its back index before showing the dialog and, after OK,
// takes backChoice() as the new one; after Cancel it keeps its own.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

class TRubDlg : public QDialog {
    Q_OBJECT
public:
    explicit TRubDlg(QWidget* parent = nullptr);

    void setBackIndex(std::uint8_t index) { backIndex = index; } // 0..3, read at every opening
    std::uint8_t backChoice() const { return BackChoice; }       // the back marked now

    void SetNormal(QFrame* frame); // hides a selection frame
    void SetSelect(QFrame* frame); // shows a selection frame

protected:
    // Loads the four backs and marks the caller's back, each time the dialog is shown.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Image3Click(int tag); // a click on any of the four images
    void OKBtnClick();
    void showFrames(); // exactly the frame of BackChoice

    QFrame* Bevel1;
    std::array<QFrame*, 4> frames; // Bevel2..Bevel5
    std::array<QLabel*, 4> images; // Image1..Image4, their Tag 0..3
    QLabel* Label1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    std::uint8_t backIndex = 1;
    std::uint8_t BackChoice = 1;
};
