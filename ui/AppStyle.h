// The application's style: the desktop's own, with the menu bar's overflow picture made on demand.
#pragma once

#include <QProxyStyle>

// Every menu bar makes its overflow button when it is made, and the style reads that button's
// picture at once: the first picture read loads the image plugins and the icon theme, several
// milliseconds before the window can appear, for a button that shows only when the window is too
// narrow for its menu. Here the picture is read when the button is first drawn; everything else is
// the wrapped style's.
class AppStyle : public QProxyStyle {
public:
    explicit AppStyle(QStyle* style) : QProxyStyle(style) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};
