#include "ui/AppStyle.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStyleFactory>

namespace {

QImage Drawn(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(16, 16), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The style draws exactly what the style it wraps draws, the overflow pictures included.
TEST(AppStyle, StandardPicturesAreTheWrappedStylesOwn) {
    AppStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStyle* base = style.baseStyle();
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        const QIcon own = style.standardIcon(which, nullptr, nullptr);
        const QIcon wrapped = base->standardIcon(which, nullptr, nullptr);
        ASSERT_FALSE(own.isNull()) << which;
        EXPECT_EQ(Drawn(own), Drawn(wrapped)) << which;
        EXPECT_EQ(Drawn(own, QIcon::Disabled), Drawn(wrapped, QIcon::Disabled)) << which;
    }
}

} // namespace
