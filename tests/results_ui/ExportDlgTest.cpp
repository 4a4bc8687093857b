#include "results/ui/ExportDlg.h"

#include "platform/TestServices.h"
#include "results/ResultPlots.h"
#include "tests/support/TempFolder.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;

namespace {

void Fill(TGraphPlot& plot, int lines)
{
    for (int k = 0; k < lines; ++k) {
        TLine& line = plot.AddLine();
        line.SetCount(2);
        line.Data(1) = {1, static_cast<Real>(k + 1)};
    }
}

class ExportDlgFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fill(plots.pltDef, 3);
        Fill(plots.pltMom, 3);
        Fill(plots.plt_Load_Deflection, 1);
    }
    // Only the commands of the deflection and moment plots are enabled: the load plot has lines but its
    // command is off, so it is not offered.
    void Activate()
    {
        const std::set<std::string_view> enabled{"GraphicsDeflection", "GraphicsMoment"};
        dialog.FormActivate(plots, [&](std::string_view command) { return enabled.count(command) > 0; },
                            temp / "pile.kn10d");
    }
    QListWidget* List() { return dialog.findChild<QListWidget*>("CheckListBoxPlots"); }
    QPushButton* Generate() { return dialog.findChild<QPushButton*>("Button3"); }

    TestServices services;
    TempFolder temp;
    ResultPlots plots;
    TDlgExport dialog;
};

TEST_F(ExportDlgFixture, ListsThePlotsOfEnabledCommandsCheckedAndGeneratesOnlyWithOneChecked)
{
    Activate();
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(dialog.nplotst, 2);
    EXPECT_EQ(dialog.indices, (std::vector<int>{3, 4}));
    EXPECT_EQ(List()->item(0)->text().toStdString(), plots.pltDef.Caption);
    EXPECT_EQ(dialog.GetNPlots(), 2);
    EXPECT_TRUE(Generate()->isEnabled());

    dialog.findChild<QPushButton*>("Button2")->click();
    EXPECT_EQ(dialog.GetNPlots(), 0);
    EXPECT_FALSE(Generate()->isEnabled());
    List()->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(Generate()->isEnabled());
    dialog.findChild<QPushButton*>("Button1")->click();
    EXPECT_EQ(dialog.GetNPlots(), 2);

    // A second activation starts over, every plot checked again.
    List()->item(0)->setCheckState(Qt::Unchecked);
    Activate();
    EXPECT_EQ(dialog.GetNPlots(), 2);
}

TEST_F(ExportDlgFixture, GenerateWritesTheNamedWorkbookAndOffersToOpenIt)
{
    Activate();
    List()->item(1)->setCheckState(Qt::Unchecked);
    const fs::path file = temp / "chosen.xlsx";
    services.fileDialogs.AnswerSaveAs(FileDialogChoice{file, 1});
    services.messages.Answer(MessageAnswer::Yes);
    Generate()->click();

    ASSERT_EQ(services.fileDialogs.Dialogs().size(), 1u);
    EXPECT_EQ(services.fileDialogs.Dialogs()[0].options.fileName, "pile_graphs.xlsx");
    EXPECT_EQ(services.fileDialogs.Dialogs()[0].options.folder, temp.Path());
    EXPECT_TRUE(fs::exists(file));
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Confirmation);
    EXPECT_NE(services.messages.Messages()[0].text.find(file.string()), std::string::npos);
    ASSERT_EQ(services.shell.Calls().size(), 1u);
    EXPECT_EQ(services.shell.Calls()[0].target, file.string());
}

TEST_F(ExportDlgFixture, CancelWritesNothingAndAFailedWriteIsReported)
{
    Activate();
    services.fileDialogs.AnswerSaveAs(std::nullopt);
    Generate()->click();
    EXPECT_TRUE(services.messages.Messages().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 0);

    services.fileDialogs.AnswerSaveAs(FileDialogChoice{temp / "no folder" / "graphs.xlsx", 1});
    services.messages.Answer(MessageAnswer::Ok);
    Generate()->click();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
    EXPECT_TRUE(services.shell.Calls().empty());
}

} // namespace
