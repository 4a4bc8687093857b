#include "results/ui/SideViewForm.h"
#include "results/ui/SideViewPainter.h"

#include "model/InputFileContext.h"
#include "model/InputFileReader.h"
#include "model/InputTables.h"
#include "platform/TestServices.h"
#include "tests/support/AccessibleToggle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct IgnoreMessages : ReadMessageSink {
    void Message(ReadMessageKind, const std::string&) override {}
};

std::filesystem::path Examples() { return std::filesystem::path(KALNO_FIXTURES) / ".." / ".." / "examples"; }

SoilProfileInput ExampleInput(const std::string& name)
{
    IgnoreMessages sink;
    InputFileServices services;
    services.messages = &sink;
    LoadedInput loaded = ReadDataFromFile(Examples() / name, TKalnoVersion::KNvKalno10, services);
    return SoilProfileInputFrom(*loaded.data, *loaded.tables);
}

std::vector<std::string> ExampleNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Examples()))
        if (entry.path().extension() == ".kn10d")
            names.push_back(entry.path().filename().string());
    return names;
}

QImage Shot(TDlgSideView& view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(SideViewForm, DrawsEveryExampleAndFollowsTheInputAtEachActivation)
{
    TestServices services;
    ASSERT_FALSE(ExampleNames().empty());
    for (const std::string& name : ExampleNames()) {
        SCOPED_TRACE(name);
        SoilProfileInput input = ExampleInput(name);
        ASSERT_FALSE(input.Layers.empty());
        TDlgSideView view({[&] { return input; }, "Kalno"});
        view.resize(974, 600);
        ASSERT_TRUE(view.FormActivate());
        ASSERT_TRUE(view.View());
        // The pile's axis at mid-depth of its first section is silver, and the readout there names its depth.
        const QSize size = view.DrawingSize();
        const SideViewModel& model = view.Model();
        const WorldPoint mid{0, (model.Outlines.front().P0.Y + model.Outlines.front().P2.Y) / 2};
        const PixelPoint at = SideViewWorldToScreen(mid, *view.View(), size.width(), size.height());
        EXPECT_EQ(QColor(Shot(view).pixel(at.X, at.Y)), QColor(192, 192, 192));
        view.findChild<QCheckBox*>("OmitHatchCheckBox")->click();
        EXPECT_TRUE(view.OmitHatches());
        EXPECT_NE(QColor(Shot(view).pixel(at.X, at.Y)), QColor(192, 192, 192));
        ASSERT_TRUE(view.ReadoutAt({at.X, at.Y}));
        EXPECT_NE(view.ReadoutAt({at.X, at.Y})->find(" Distance below pile head = "), std::string::npos);
        EXPECT_FALSE(view.ReadoutAt({size.width() + 5, at.Y}));
        // A screen reader's toggle, which clicks nothing, brings the hatches back.
        ASSERT_TRUE(AccessibleToggle(*view.findChild<QCheckBox*>("OmitHatchCheckBox")));
        EXPECT_FALSE(view.OmitHatches());
    }

    // A batter set after the window opened is drawn at the next activation.
    SoilProfileInput input = ExampleInput("Example1.kn10d");
    TDlgSideView view({[&] { return input; }, "Kalno"});
    view.resize(974, 600);
    ASSERT_TRUE(view.FormActivate());
    const Real straight = view.Model().Extent.Right;
    input.Batter = 15;
    ASSERT_TRUE(view.FormActivate());
    EXPECT_GT(view.Model().Extent.Right, straight + 1);
    // A window with no room to draw in draws nothing, and draws again once it has room. Its least height
    // keeps its controls in view; a window system may still make it lower.
    EXPECT_GE(view.minimumHeight(), view.findChild<QPushButton*>("OK_Button")->geometry().bottom());
    view.show();
    view.setMinimumSize(0, 0);
    view.resize(974, 0);
    EXPECT_FALSE(view.View());
    view.resize(974, 600);
    EXPECT_TRUE(view.View());
}

TEST(SideViewForm, EscapeClosesTheWindowAsCloseDoes)
{
    TestServices services;
    SoilProfileInput input = ExampleInput("Example1.kn10d");
    TDlgSideView view({[&] { return input; }, "Kalno"});
    view.resize(974, 600);
    view.show();
    ASSERT_TRUE(view.FormActivate());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(view.findChild<QCheckBox*>(), &escape);
    EXPECT_FALSE(view.isVisible());
}

TEST(SideViewForm, WithoutSoilLayersSaysSoAndCloses)
{
    TestServices services;
    QWidget parent;
    auto* view = new TDlgSideView({[] { return SoilProfileInput{}; }, "Kalno"}, &parent);
    view->show();
    EXPECT_FALSE(view->FormActivate());
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Kalno does not have the data to display any sections"});
    EXPECT_FALSE(view->isVisible());
}

TEST(SideViewForm, PrintDialogCancelledPrintsNothingAndTheInformationText)
{
    TestServices services;
    SoilProfileInput input = ExampleInput("Example1.kn10d");
    TDlgSideView view({[&] { return input; }, "Kalno"});
    ASSERT_TRUE(view.FormActivate());
    int asked = 0;
    view.SetDialogRunner([&](QDialog&) {
        ++asked;
        return int(QDialog::Rejected);
    });
    view.Print_ButtonClick();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(services.messages.Texts().empty());
    view.Information_ButtonClick();
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    const std::string text = services.messages.Texts()[0];
    EXPECT_TRUE(text.starts_with("The image shown in this dialog box represents the pile geometry")) << text;
    EXPECT_NE(text.find("layer.\r\rThe pile dimensions"), std::string::npos);
    EXPECT_TRUE(text.ends_with("checking the Omit Hatches check box."));
}

// Every example, its ground sloped either way and its pile turned, printed on A4 and on Letter: the
// page is written and everything drawn stays inside the printable area.
TEST(SideViewPrint, FitsTheRealPageOfA4AndLetter)
{
    QTemporaryDir dir;
    for (const std::string& name : ExampleNames()) {
        for (const Real slope : {0.0, 12.0, -12.0}) {
            for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
                SCOPED_TRACE(name + " slope " + std::to_string(slope) + (paper == QPageSize::A4 ? " A4" : " Letter"));
                SoilProfileInput input = ExampleInput(name);
                input.GroundSlope = slope;
                input.Batter = slope / 2;
                const SideViewModel model = BuildSideView(input);
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                const QString file = dir.filePath("side.pdf");
                printer.setOutputFileName(file);
                printer.setPageSize(QPageSize(paper));
                QFile::remove(file);
                ASSERT_TRUE(PrintSideView(printer, input, model, false, "Kalno 2018"));
                EXPECT_GT(QFileInfo(file).size(), 1000);

                const PrintSheet sheet = SheetOf(printer);
                QPicture picture;
                QPainter painter(&picture);
                ASSERT_TRUE(PaintSideViewPage(painter, sheet, input, model, slope > 0, "Kalno 2018"));
                painter.end();
                const QRect drawn = picture.boundingRect();
                EXPECT_GE(drawn.left(), 0);
                EXPECT_GE(drawn.top(), 0);
                EXPECT_LE(drawn.right(), sheet.Printable.Right);
                EXPECT_LE(drawn.bottom(), sheet.Printable.Bottom);
                // The drawing fills the page's height, a margin below it holding the identification.
                EXPECT_GT(drawn.height(), sheet.Printable.Height() * 3 / 4);
            }
        }
    }
}

} // namespace
