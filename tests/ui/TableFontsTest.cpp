#include "ui/TableFonts.h"

#include <gtest/gtest.h>

namespace {

// The first installed family of the list is named alone; with none installed, the first is kept
// and fontconfig substitutes by the style hint.
TEST(TableFonts, FirstInstalledFamilyIsNamedAlone) {
    const QFont font = PixelFont({QStringLiteral("No Such Family Zq"), QStringLiteral("Liberation Sans")}, 11,
                                 QFont::SansSerif);
    EXPECT_EQ(font.families(), QStringList{QStringLiteral("Liberation Sans")});
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_FALSE(font.bold());

    const QFont none = PixelFont({QStringLiteral("No Such Family Zq"), QStringLiteral("Nor This One Qz")}, 12,
                                 QFont::Serif, true);
    EXPECT_EQ(none.families(), QStringList{QStringLiteral("No Such Family Zq")});
    EXPECT_EQ(none.styleHint(), QFont::Serif);
    EXPECT_TRUE(none.bold());

    EXPECT_EQ(WindowFont(11).families(), QStringList{QStringLiteral("Liberation Sans")});
    EXPECT_EQ(SerifFont(19, true).families(), QStringList{QStringLiteral("Liberation Serif")});
    EXPECT_EQ(MonospaceFont(19, true).families(), QStringList{QStringLiteral("Liberation Mono")});
}

} // namespace
