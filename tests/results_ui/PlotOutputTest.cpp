/*
 * Prints and saves plots and charts into temporary folders and reads the files back to check page
 * count, size, format, colour depth and content. The fixture's tests mostly go through the form's
 * click handlers: the file dialog's answer and the dialog runner have to be in place before the
 * click, since the runner stands in for the user in each dialog the form opens. The other tests
 * call the picture functions directly. Where a save is made to fail, or a link stands at its name,
 * existing content is planted first and compared afterwards.
 */
#include "components/ui/DataEdit.h"
#include "platform/TestServices.h"
#include "results/ui/ChartOutput.h"
#include "results/ui/PlotForm.h"
#include "results/ui/PlotOutput.h"
#include "results/ui/SaveAttributesDialog.h"
#include "tests/support/FailingSaves.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/SaveDialogUser.h"
#include "tests/support/TempFolder.h"

#include <QDir>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The form is declared last and so destroyed first, while the plot, the folder and the services
// still exist.
class PlotOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plot.Caption = "Bending Moment vs. Depth";
        plot.SetLineCount(3);
        plot.SetCount(11);
        // Curve i ends at x = 10 * (3 - i), that is at 30, 20 and 10, and each one at y = 20. The
        // zoom test relies on the curves running well past a range of 0 to 5.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j <= 10; ++j)
                plot.Data(i, j) = {Real(j * (3 - i)), Real(j * 2)};
        form = std::make_unique<TPlotForm>(plot);
        form->resize(800, 600);
        form->show();
    }
    // Only builds the path inside the temporary folder; no file is created.
    std::filesystem::path File(const char* name) const { return dir.filePath(name).toStdString(); }
    // The save dialog answers `name`, the attributes dialog is set by `attributes`.
    void ScriptSave(const char* name, std::function<void(TdlgFormat&)> attributes)
    {
        // Filter 1 is the bitmap type. A name such as plot.png is nevertheless not saved as a
        // bitmap, because its extension names another of the offered types.
        services.fileDialogs.AnswerSaveAs(FileDialogChoice{File(name), 1});
        // The attributes function is captured by value, as the form keeps the runner after this
        // call has returned.
        form->SetDialogRunner([attributes](QDialog& dialog) {
            // The cast to a reference throws if some other dialog is opened, so a wrong dialog
            // fails the test here.
            auto& d = dynamic_cast<TdlgFormat&>(dialog);
            attributes(d);
            // The dialog's own OK handler runs and its result is returned, instead of a fixed
            // Accepted, so what the handler does with the entered values is part of the test.
            d.btnOKClick();
            return d.result();
        });
    }

    TestServices services;
    QTemporaryDir dir;
    TGraphPlot plot;
    std::unique_ptr<TPlotForm> form;
};

// Counts the page objects in the raw text of a PDF, or gives -1 when the file cannot be opened,
// which no expected count matches.
int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns each byte into one character, so binary streams in the file cannot upset the
    // decoding. The look-ahead in the pattern keeps "/Type /Pages", the node of the page tree,
    // from being counted as a page.
    const QString pdf = QString::fromLatin1(file.readAll());
    return static_cast<int>(pdf.count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])")));
}

TEST_F(PlotOutputTest, PrintingIntoAPdfMakesOnePage)
{
    const QString pdf = dir.filePath("plot.pdf");
    // This is the form's own printer, turned to a PDF file so that the test needs no printing
    // device.
    QPrinter& printer = form->Page().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    // A cancelled print dialog prints nothing.
    form->SetDialogRunner([](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<QPrintDialog*>(&dialog), nullptr);
        return int(QDialog::Rejected);
    });
    form->PlotPrintClick();
    EXPECT_FALSE(QFile::exists(pdf));

    // Accepts without touching the dialog, so the output settings made above stay in force.
    form->SetDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
    form->PlotPrintClick();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_EQ(printer.docName(), "Bending Moment vs. Depth");
    // The window's own drawing is untouched.
    EXPECT_FALSE(form->DrawWindow().PrintLegend);
}

TEST_F(PlotOutputTest, PageSetupKeepsTheChosenMargins)
{
    form->SetDialogRunner([](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<QPageSetupDialog*>(&dialog), nullptr);
        QPrinter* printer = static_cast<QPageSetupDialog&>(dialog).printer();
        // The dialog opens on the window's margins of one inch.
        EXPECT_NEAR(printer->pageLayout().margins(QPageLayout::Inch).left(), 1.0, 1e-6);
        // Four different margins are used so that a mix-up of sides would show. QMarginsF takes
        // left, top, right and bottom.
        printer->setPageMargins(QMarginsF(0.5, 0.75, 1.25, 2), QPageLayout::Inch);
        return int(QDialog::Accepted);
    });
    form->PlotPageClick();
    // The form keeps thousandths of an inch: 0.5 becomes 500 and 1.25 becomes 1250.
    EXPECT_EQ(form->Page().Margins(), PageMargins(500, 750, 1250, 2000));

    form->SetDialogRunner([](QDialog& dialog) {
        // The printer's margins are changed before the dialog is rejected, so the form must not
        // take them over merely because the printer has them.
        static_cast<QPageSetupDialog&>(dialog).printer()->setPageMargins(QMarginsF(3, 3, 3, 3), QPageLayout::Inch);
        return int(QDialog::Rejected);
    });
    form->PlotPageClick();
    EXPECT_EQ(form->Page().Margins(), PageMargins(500, 750, 1250, 2000));
}

TEST_F(PlotOutputTest, PicturesHaveTheRequestedSizeInEachFormat)
{
    // Only a bitmap takes the colour depth: for the other formats the choice stands disabled.
    ScriptSave("plot.png", [](TdlgFormat& d) { EXPECT_FALSE(d.ColoursGroup()->isEnabled()); });
    form->PlotSaveClick();
    QImage png(QString::fromStdString(File("plot.png").string()));
    ASSERT_FALSE(png.isNull());
    // The default picture is 6 by 4 inches at 72 pixels per inch: 6 * 72 = 432 and 4 * 72 = 288.
    EXPECT_EQ(png.size(), QSize(432, 288));
    // PNG stores its resolution per metre, and an inch is 0.0254 m, so 72 per inch rounds to 2835.
    EXPECT_EQ(png.dotsPerMeterX(), qRound(72 / 0.0254));
    // Something besides white was drawn.
    bool drawn = false;
    // Looks at every third pixel in both directions and stops at the first one that is not white.
    for (int y = 0; y < png.height() && !drawn; y += 3)
        for (int x = 0; x < png.width() && !drawn; x += 3)
            drawn = png.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(drawn);

    ScriptSave("plot.bmp", [](TdlgFormat& d) {
        EXPECT_TRUE(d.ColoursGroup()->isEnabled());
        // At 100 pixels per inch, 3 by 2.5 inches give the 300 by 250 pixels expected below.
        d.deWidth()->setText("3");
        d.deHeight()->setText("2.5");
        d.dePPI()->setText("100");
    });
    form->PlotSaveClick();
    QImage bmp(QString::fromStdString(File("plot.bmp").string()), "BMP");
    EXPECT_EQ(bmp.size(), QSize(300, 250));

    ScriptSave("plot.svg", [](TdlgFormat& d) { EXPECT_FALSE(d.ColoursGroup()->isEnabled()); });
    form->PlotSaveClick();
    QFile svg(QString::fromStdString(File("plot.svg").string()));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
    // The size is the default again, so the values typed for the bitmap before it were not carried
    // over.
    EXPECT_TRUE(text.contains("viewBox=\"0 0 432 288\""));
    EXPECT_TRUE(services.messages.Texts().empty());
}

// A name typed in Save To Disk is saved in the format of the type chosen, a bare one with its extension,
// unless its own extension names another of the types offered.
TEST_F(PlotOutputTest, ANameIsSavedAsTheChosenType)
{
    // Filters 1, 2 and 3 stand for BMP, PNG and SVG. An extension that is none of these, as in
    // x.v2 or name.dat, is kept and the filter decides the format; in s.SVG the extension wins
    // over filter 1, whatever its case.
    const struct {
        int filter;
        const char* typed;
        const char* saved;
        const char* format;
    } cases[] = {{2, "plot", "plot.png", "PNG"},  {3, "plot", "plot.svg", "SVG"},          {1, "plot", "plot.bmp", "BMP"},
                 {3, "x.v2", "x.v2", "SVG"},      {2, "name.dat", "name.dat", "PNG"},      {1, "s.SVG", "s.SVG", "SVG"}};
    SaveDialogUser user;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        user.WillSave(c.filter, QString::fromStdString(File(c.typed).string()));
        form->SetDialogRunner([](QDialog& dialog) {
            auto& d = dynamic_cast<TdlgFormat&>(dialog);
            d.btnOKClick();
            return d.result();
        });
        form->PlotSaveClick();
        ASSERT_TRUE(user.Shown());
        QFile file(QString::fromStdString(File(c.saved).string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Wrapped in a QByteArray so that the texts are compared and not the pointers.
        if (QByteArray(c.format) == "SVG") {
            EXPECT_TRUE(file.readAll().contains("<svg"));
        } else {
            QImageReader reader(&file);
            // The reader recognises the format by the file's content, which is what counts for
            // name.dat, and reports it in lower case.
            EXPECT_EQ(reader.format(), QByteArray(c.format).toLower());
        }
        // c refers into the array, so its address less the start is the index of the case. Each
        // save must add exactly one file: three after the third case, with no helper file left
        // over.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), &c - cases + 1);
    }
    EXPECT_TRUE(services.messages.Texts().empty());
}

TEST_F(PlotOutputTest, BitmapsAreWrittenInTheChosenColourDepth)
{
    struct Case {
        BitmapColours colours;
        int bits;
    };
    const Case cases[] = {{BitmapColours::BlackAndWhite, 1}, {BitmapColours::Sixteen, 4},
                          {BitmapColours::TwoHundredFiftySix, 8}, {BitmapColours::HighColour, 16},
                          {BitmapColours::TrueColour, 24}};
    for (const Case& c : cases) {
        const std::string name = "depth" + std::to_string(c.bits) + ".bmp";
        // Capturing c by reference is enough, because the click that runs this comes in the same
        // pass of the loop.
        ScriptSave(name.c_str(), [&c](TdlgFormat& d) { d.ColoursButton(c.colours)->setChecked(true); });
        form->PlotSaveClick();
        QFile file(QString::fromStdString(File(name.c_str()).string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        // Guards the reads of bytes 28 and 29 below.
        ASSERT_GT(bytes.size(), 30);
        EXPECT_EQ(bytes.left(2), "BM");
        // The BMP header holds the bits per pixel at offset 28 as two bytes, low byte first; 24 is
        // stored as 24, 0. The casts keep a byte above 127 from turning negative where char is
        // signed.
        EXPECT_EQ(static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8, c.bits) << name;
        // A reader takes the file back at its size, with the plot drawn in black on white (five bits of a
        // primary read back as 248 at most).
        QImage image;
        ASSERT_TRUE(image.loadFromData(bytes, "BMP")) << name;
        EXPECT_EQ(image.size(), QSize(432, 288));
        bool black = false, white = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // When the largest of the three channels is below 8, all of them are dark; for
                // white the smallest has to reach 248.
                black = black || std::max({colour.red(), colour.green(), colour.blue()}) < 8;
                white = white || std::min({colour.red(), colour.green(), colour.blue()}) >= 248;
            }
        EXPECT_TRUE(black && white) << name;
    }
    // The dialog opens on "16 Colors", and the file dialog has a caption of its own.
    EXPECT_EQ(TdlgFormat().Colours(), BitmapColours::Sixteen);
    // An assertion, since back() on an empty list is undefined.
    ASSERT_FALSE(services.fileDialogs.Dialogs().empty());
    EXPECT_EQ(services.fileDialogs.Dialogs().back().options.caption, "Save To Disk");
}

TEST_F(PlotOutputTest, APictureTooLargeIsRefusedWithAMessage)
{
    // Six inches at this resolution would be about 12.9 thousand million pixels across, far more
    // than a 32-bit int can hold, so the size has to be refused before anything is written.
    ScriptSave("huge.bmp", [](TdlgFormat& d) { d.dePPI()->setText("2147483647"); });
    form->PlotSaveClick();
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"There is not enough memory to complete this task."});
    EXPECT_FALSE(std::filesystem::exists(File("huge.bmp")));

    // Cancelled in either dialog, nothing is written.
    services.messages.Clear();
    // No value stands for a cancelled file dialog. The second attempt below gets a file name and
    // is cancelled in the attributes dialog instead.
    services.fileDialogs.AnswerSaveAs(std::nullopt);
    form->PlotSaveClick();
    services.fileDialogs.AnswerSaveAs(FileDialogChoice{File("cancelled.png"), 2});
    form->SetDialogRunner([](QDialog&) { return int(QDialog::Rejected); });
    form->PlotSaveClick();
    EXPECT_FALSE(std::filesystem::exists(File("cancelled.png")));
    EXPECT_TRUE(services.messages.Texts().empty());
}

// A picture whose write fails at any system call (a full disc) leaves the old file of the name, in each format,
// and the user is told which file was not written.
TEST_F(PlotOutputTest, AFailingWriteKeepsTheOldPictureAndSaysSo)
{
    for (const char* name : {"old.bmp", "old.png", "old.svg"}) {
        SCOPED_TRACE(name);
        {
            // The inner block closes the file, so its three bytes are on disc before the first
            // save is tried.
            QFile old(QString::fromStdString(File(name).string()));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // The dialogs are scripted anew inside the repeated action, so each run starts with its
        // own answers. The second function checks the state after each run in which a call failed,
        // with n telling the runs apart.
        ForEachFailingFileCall([&] { ScriptSave(name, [](TdlgFormat&) {}); form->PlotSaveClick(); },
                               [&](int n) {
                                   SCOPED_TRACE(n);
                                   QFile old(QString::fromStdString(File(name).string()));
                                   ASSERT_TRUE(old.open(QIODevice::ReadOnly));
                                   EXPECT_EQ(old.readAll(), QByteArray("old"));
                                   // Comparing the whole list also shows that each failure is
                                   // reported once and not several times.
                                   EXPECT_EQ(services.messages.Texts(),
                                             std::vector<std::string>{"The picture could not be written to " +
                                                                      File(name).string() + "."});
                                   // Cleared after each failure, so that the next one is judged
                                   // alone and the check after the loop concerns only the run that
                                   // went through.
                                   services.messages.Clear();
                               });
        EXPECT_TRUE(services.messages.Texts().empty());
        // The old content was 3 bytes long, so a larger file means that the last run did replace
        // it.
        EXPECT_GT(std::filesystem::file_size(File(name)), 3u);
    }
    // Just the three pictures remain, so neither a failed nor a successful save left a temporary
    // file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(PlotOutputTest, AZoomedVectorPictureShowsTheCurvesOnlyWithinTheGraph)
{
    // The curves run far beyond the shown range; the picture's device does not clip by itself.
    PlotView view = form->View();
    // The view is a copy, so the form's own range does not change. Both axes are cut to 0 to 5,
    // while the curves go on to x 30 and y 20.
    view.LogicBounds = {0, 5, 0, 5};
    const PictureSize size{432, 288, 72};
    ASSERT_EQ(SavePlotPicture(File("zoom.svg"), PictureFormat::Svg, plot, view, size), PictureOutcome::Saved);
    QFile svg(QString::fromStdString(File("zoom.svg").string()));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    // The layout is worked out for the same size as the saved picture, so its graph area can be
    // compared directly with the coordinates in the SVG.
    const PixelRect g = PictureLayout(plot, size).GraphArea;
    // Curves are the round-capped polylines.
    const QRegularExpression curve("stroke-linecap=\"round\"[^>]*>\\s*<polyline[^>]*points=\"([^\"]*)\"");
    int curves = 0;
    for (auto match = curve.globalMatch(text); match.hasNext();) {
        // The points are written as pairs, so splitting at blanks and commas leaves x at the even
        // places and y at the odd ones.
        const QStringList coordinates = match.next().captured(1).split(QRegularExpression("[ ,]"), Qt::SkipEmptyParts);
        for (qsizetype k = 0; k + 1 < coordinates.size(); k += 2) {
            const double x = coordinates[k].toDouble(), y = coordinates[k + 1].toDouble();
            EXPECT_TRUE(x >= g.Left && x <= g.Right && y >= g.Top && y <= g.Bottom) << x << "," << y;
        }
        ++curves;
    }
    // Without this the test would also pass if the pattern matched nothing and no coordinate was
    // ever checked.
    EXPECT_GT(curves, 0);
}

} // namespace

namespace {

// A chart picture under a write that fails at any system call keeps the old file and reports the failure.
TEST(ChartPicture, AFailingWriteKeepsTheOldPicture)
{
    QTemporaryDir dir;
    // The view takes ownership of the chart and deletes it.
    QChartView view(new QChart);
    view.resize(300, 200);
    for (const char* name : {"chart.png", "chart.svg"}) {
        SCOPED_TRACE(name);
        const QString file = dir.filePath(name);
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // Declared outside the calls so that the failure check and the final check can both see
        // the result of the latest run.
        bool saved = false;
        const PictureFormat format = PictureFormatOf(QFileInfo(file).suffix().toStdString());
        ForEachFailingFileCall([&] { saved = SaveChartPicture(view, file, format); },
                               [&](int n) {
                                   SCOPED_TRACE(n);
                                   EXPECT_FALSE(saved);
                                   QFile old(file);
                                   ASSERT_TRUE(old.open(QIODevice::ReadOnly));
                                   EXPECT_EQ(old.readAll(), QByteArray("old"));
                               });
        // Holds the result of the last run, the one in which no call failed.
        EXPECT_TRUE(saved);
        EXPECT_GT(QFileInfo(file).size(), 3);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// A picture saved at the name of a planted link, plot or chart, becomes a file of its own there; the file
// the link pointed to, outside the folder, does not change.
TEST(ChartPicture, APictureReplacesALinkAtItsName)
{
    TempFolder folder;
    std::filesystem::create_directories(folder / "outside");
    std::filesystem::create_directories(folder / "project");
    folder.WriteBytes("outside/victim", "precious");
    // Taken before the links are made, to be compared once after all four saves.
    const auto before = FolderSnapshot(folder / "outside");
    QChartView view(new QChart);
    view.resize(300, 200);
    TGraphPlot plot;
    plot.Caption = "Deflection";
    for (const char* name : {"chart.png", "chart.svg", "plot.png", "plot.svg"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = folder / "project" / name;
        // Each name starts out as a link to the same outside file, so a save that wrote through
        // any of them would change it.
        std::filesystem::create_symlink(folder / "outside" / "victim", file);
        // extension() includes the dot, which substr(1) drops: ".png" becomes "png".
        const PictureFormat format = PictureFormatOf(file.extension().string().substr(1));
        if (name[0] == 'c')
            EXPECT_TRUE(SaveChartPicture(view, QString::fromStdString(file.string()), format));
        else
            EXPECT_EQ(SavePlotPicture(file, format, plot, PlotView{}, PictureSize{300, 200, 96}), PictureOutcome::Saved);
        // symlink_status looks at the entry itself. Following the link would find the regular file
        // outside and pass even if the link were still there.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        // The file outside holds the 8 bytes of "precious", so a larger size shows that a picture
        // was written under this name.
        EXPECT_GT(std::filesystem::file_size(file), 8u);
    }
    EXPECT_EQ(FolderSnapshot(folder / "outside"), before);
}

} // namespace
