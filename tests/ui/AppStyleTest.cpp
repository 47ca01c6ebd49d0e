#include "ui/AppStyle.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProxyStyle>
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

// A style that counts how often the overflow pictures are asked of it.
class CountingStyle : public QProxyStyle {
public:
    explicit CountingStyle(int* asked)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), asked_(asked) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            ++*asked_;
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    int* asked_;
};

// A menu bar reads its overflow picture when it is made; the wrapped style is asked for it only
// when the picture is first drawn, and once.
TEST(AppStyle, OverflowPicturesAreMadeWhenFirstDrawn) {
    int asked = 0;
    AppStyle style(new CountingStyle(&asked));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        asked = 0;
        const QIcon icon = style.standardIcon(which, nullptr, nullptr);
        EXPECT_FALSE(icon.isNull()) << which;
        EXPECT_EQ(asked, 0) << which;
        const QImage first = Drawn(icon);
        EXPECT_FALSE(first.isNull()) << which;
        EXPECT_EQ(asked, 1) << which;
        Drawn(icon, QIcon::Disabled);
        EXPECT_EQ(asked, 1) << which;
    }
    asked = 0;
    style.standardIcon(QStyle::SP_MessageBoxWarning, nullptr, nullptr);
    EXPECT_EQ(asked, 0);
}

} // namespace
