#include "section/ui/XsectionDlg.h"

#include "components/ui/DataEdit.h"
#include "model/InputCodes.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"
#include "section/ui/RadioGroup.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The editor over one section whose type and values a test sets up before opening it.
class SectionHandlers : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }

    void Open() { editor = std::make_unique<TXsectionDlg>(*data, KALNO_BIN_DIR "/steel_shapes.csb"); }

    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        T* control = editor->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString LabelText(const char* name) const { return Control<QLabel>(name)->text(); }

    // A 16 in square pile with 8 strands of 1/2 in 270 ksi, a loss of 0.1 and an input force of 200000 lb.
    void OpenSquarePile()
    {
        SectionRec& s = data->SectionData[1];
        s.i_SectionType = SectionType::SquarePrestressed;
        s.SectLength = 40;
        s.SectRectWidth = 16;
        s.SectFpc = 6000;
        s.b_AutoPositionStrands = true;
        s.i_StrandFamilyType = 1;
        s.i_StrandSizeNdxInFamily = 3;
        s.i_SectNumStrands = 8;
        s.SectStrandCover = 3;
        s.SectPrestressForce = 200000;
        s.SectPrestressLoss = 0.1L;
        Open();
    }

    TestServices services;
    std::unique_ptr<TProgramData> data = std::make_unique<TProgramData>();
    std::unique_ptr<TXsectionDlg> editor;
};

TEST_F(SectionHandlers, ComputeShowsThePrestressOfTheStrands)
{
    OpenSquarePile();
    Control<QPushButton>("Compute_Prestress_BitBtn")->click();
    EXPECT_EQ(LabelText("TotalPrestressForceLabel"), "70% Prestressing Force = 231280 lbs");
    EXPECT_EQ(LabelText("Force70Label"), "70% Breaking Force/Strand = 28910 lbs");
    EXPECT_EQ(LabelText("ForceLabel"), "Force Used in Computations = 231280 lbs");
    EXPECT_EQ(LabelText("PrestressLabel"), "Prestress After Losses = 817 psi");
    EXPECT_EQ(LabelText("PrestressWarningLabel"), "OK");
    EXPECT_TRUE(services.messages.Messages().empty());

    // A refused run leaves the labels of the last one.
    Control<TDataEdit>("StrandCoverDataEdit")->setText("0");
    Control<QPushButton>("Compute_Prestress_BitBtn")->click();
    EXPECT_EQ(services.messages.Texts(),
              std::vector<std::string>{"The strand cover is less than or equal to zero. Please check the strand cover dimension."});
    EXPECT_EQ(LabelText("PrestressLabel"), "Prestress After Losses = 817 psi");
}

TEST_F(SectionHandlers, ForceChoiceOffersTheSeventyPercentForceBeforeAnyComputation)
{
    OpenSquarePile();
    services.messages.Answer(MessageAnswer::No);
    Control<QPushButton>("UpdatePSForceButton")->click();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].text.substr(0, 31), "Replace 200000 with 231280 in t");
    EXPECT_TRUE(editor->Session().Buffer().b_UsingInputPrestressingForce);
    EXPECT_EQ(LabelText("TotalPrestressForceLabel"), "Input Prestressing Force = 200000 lbs");

    // Later runs keep the input force until the choice is made again.
    Control<QPushButton>("Compute_Prestress_BitBtn")->click();
    EXPECT_EQ(LabelText("ForceLabel"), "Force Used in Computations = 200000 lbs");

    services.messages.Answer(MessageAnswer::Yes);
    Control<QPushButton>("UpdatePSForceButton")->click();
    EXPECT_FALSE(editor->Session().Buffer().b_UsingInputPrestressingForce);
    EXPECT_EQ(Control<TDataEdit>("PrestressForceDataEdit")->Number(), 231280);
    EXPECT_EQ(LabelText("ForceLabel"), "Force Used in Computations = 231280 lbs");

    // An input force equal to the 70 % force asks nothing.
    services.messages.Clear();
    Control<QPushButton>("UpdatePSForceButton")->click();
    EXPECT_TRUE(services.messages.Messages().empty());
}

} // namespace
