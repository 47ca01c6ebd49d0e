// A label for one line of plain text that keeps its laid-out text between paints. The table's
// labels lie over and under the cards and are repainted with them at every deal and draw; laying
// the text out afresh each time was most of the cost of showing a hand.
#pragma once

#include <QLabel>
#include <QStaticText>

class StaticTextLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText laidOut;
    QString laidOutText;
    QFont laidOutFont;
};
