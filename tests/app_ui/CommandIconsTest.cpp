/*
 * Checks the pictures on toolbar buttons and menu commands, and the look the program applies at
 * start. Icons are drawn to images in one fixed format, so that they can be measured and compared
 * pixel by pixel. The last test applies the appearance to the running application and reads back
 * its icon, name and fonts.
 */
#include "app/CommandTable.h"
#include "app/ui/CommandIcons.h"
#include "app/ui/ProgramAppearance.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Converting to one pixel format keeps comparisons from failing on images that look alike but are
// stored differently.
QImage Picture(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32); }

// Counts pixels with an alpha above 64 of 255, so that faint edges of smoothed lines are left out.
int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 64;
    return inked;
}

TEST(CommandIcons, EveryToolbarButtonHasAPictureOfItsOwnAtBothSizes)
{
    for (int size : {16, 32}) {
        std::map<std::string, std::string> seen; // picture bytes -> the button that drew them
        for (const ToolButtonInfo& button : ToolButtons()) {
            const std::string name(button.name);
            const QIcon icon = ToolButtonIcon(button.name);
            ASSERT_FALSE(icon.isNull()) << name;
            const QImage image = Picture(icon, size);
            ASSERT_EQ(image.width(), size) << name;
            // Something is drawn, and not a filled square: the picture leaves part of its tile clear.
            const int inked = InkedPixels(image);
            // At size 16 this asks for more than 25 and fewer than 256 pixels, at size 32 for more
            // than 102 and fewer than 1024.
            EXPECT_GT(inked, size * size / 10) << name << " at " << size;
            EXPECT_LT(inked, size * size) << name << " at " << size;
            // The length is passed because pixel data contains zero bytes, which would end a C
            // string early.
            const std::string bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            // emplace leaves an existing entry alone, so on a clash the iterator names the button
            // that drew the picture first.
            auto [it, added] = seen.emplace(bytes, name);
            EXPECT_TRUE(added) << name << " looks the same as " << it->second << " at " << size;
        }
    }
    EXPECT_TRUE(ToolButtonIcon("NoSuchButton").isNull());
}

TEST(CommandIcons, MenuCommandsShowTheirButtonsPicture)
{
    EXPECT_EQ(Picture(CommandIcon("CompRun"), 16), Picture(ToolButtonIcon("RunAnalysisSpeedButton"), 16));
    EXPECT_EQ(Picture(CommandIcon("GraphicsMoment"), 16), Picture(ToolButtonIcon("PlotMomentSpeedButton"), 16));
    EXPECT_TRUE(CommandIcon("HelpAbout").isNull());
}

TEST(ProgramAppearance, ProgramIconAndMetricCompatibleFonts)
{
    ApplyProgramAppearance(*qApp);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(Picture(QApplication::windowIcon(), 32), Picture(ProgramIcon(), 32));
    EXPECT_EQ(QGuiApplication::desktopFileName(), "kalno");
    // QFontInfo reports the font actually used, not the one asked for, so these checks need the
    // Liberation fonts on the machine.
    EXPECT_EQ(QFontInfo(QFont("Arial")).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("Times New Roman")).family(), "Liberation Serif");
}

} // namespace
