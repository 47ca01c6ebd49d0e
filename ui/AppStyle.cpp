#include "ui/AppStyle.h"

#include "ui/Pictures.h"

#include <QPointer>
#include <QWidget>

QIcon AppStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // The option lives only during this call; the picture does not depend on it in a left-to-right
    // interface.
    return DeferredIcon([base = QPointer<QStyle>(baseStyle()), which,
                         widget = QPointer<QWidget>(const_cast<QWidget*>(widget))] {
        return base ? base->standardIcon(which, nullptr, widget) : QIcon();
    });
}
