#include "app/OptionsRules.h"
#include "app/UserSettings.h"
#include "platform/TestServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using B = OptionBox;

class RecordingEffects : public OptionsEffects {
public:
    void CloseTableEditor(const std::string& table) override { closed.push_back(table); }
    void ConvertUnits(int units) override { converted.push_back(units); }
    void OptionsChanged() override { ++changes; }
    void ShowLoadingStatus(const std::string& text) override { status = text; }

    std::vector<std::string> closed;
    std::vector<int> converted;
    int changes = 0;
    std::string status;
};

class OptionsRulesTest : public ::testing::Test {
protected:
    void SetUp() override { data.ElasticSectionsOnly = false; }
    void TearDown() override
    {
        EXPECT_TRUE(services.messages.Unexpected().empty());
        EXPECT_EQ(services.messages.PendingAnswers(), 0u);
    }
    OptionsRules& Loaded()
    {
        rules.Load(settings);
        effects.changes = 0;
        return rules;
    }
    std::vector<std::string> Texts() const { return services.messages.Texts(); }

    TestServices services;
    TProgramData data;
    UserSettings settings;
    RecordingEffects effects;
    OptionsRules rules{data, effects};
};

TEST_F(OptionsRulesTest, LoadShowsTheDataAndChangesNothing)
{
    data.b_UsePYMod = true;
    data.b_UseLayeringCorrection = false;
    data.b_UseinSoilsofSameType = false;
    data.b_UseCyclicLoading = true;
    data.i_NumCyclesOfLoading = 7;
    data.b_UseInternalBrowser = true;
    settings.showUpdateQuery = true;
    const TProgramData before = data;
    Loaded();
    EXPECT_TRUE(rules.Checked(B::Conventional));
    EXPECT_FALSE(rules.Checked(B::LRFD));
    EXPECT_TRUE(rules.Checked(B::PYModFactors));
    EXPECT_TRUE(rules.Bold(B::PYModFactors));
    EXPECT_TRUE(rules.Checked(B::SameType));
    EXPECT_FALSE(rules.Enabled(B::SameType));  // layering correction is off
    EXPECT_TRUE(rules.Checked(B::CyclicLoading));
    EXPECT_FALSE(rules.Checked(B::StaticLoading));
    EXPECT_TRUE(rules.Enabled(OptionControl::CyclesBox));
    EXPECT_TRUE(rules.Checked(B::InternalViewer));
    EXPECT_FALSE(rules.Enabled(OptionControl::Viewer));
    EXPECT_TRUE(rules.Checked(B::UpdateQuery));
    EXPECT_EQ(effects.status, "Cyclic Loading (Number of Cycles = 7)");
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(data == before);
}

TEST_F(OptionsRulesTest, UncheckingTheActiveModeChangesNothing)
{
    Loaded();
    rules.Click(B::Conventional);
    EXPECT_TRUE(rules.Checked(B::Conventional));
    EXPECT_EQ(effects.changes, 0);

    rules.Click(B::LRFD);
    rules.Click(B::LRFD);
    EXPECT_TRUE(rules.Checked(B::LRFD));
    EXPECT_TRUE(data.b_UseLRFD);
}

TEST_F(OptionsRulesTest, LRFDWithStiffnessMatrixAsksOnce)
{
    for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
        SCOPED_TRACE(answer == MessageAnswer::Ok ? "OK" : "Cancel");
        services.messages.Clear();
        data = TProgramData();
        data.ElasticSectionsOnly = false;
        data.b_ComputeFoundationStiffness = true;
        Loaded();
        services.messages.Answer(answer);
        rules.Click(B::LRFD);
        if (answer == MessageAnswer::Ok) {
            ASSERT_EQ(Texts().size(), 2u);
            EXPECT_EQ(Texts()[1], "Pile-head stiffness matrix values will be computed based on the controls entered "
                                  "for stiffness computations");
            EXPECT_TRUE(rules.Checked(B::Conventional));
            EXPECT_FALSE(rules.Checked(B::LRFD));
            EXPECT_FALSE(data.b_UseLRFD);
            EXPECT_TRUE(rules.Checked(B::Kmatrix) && rules.Enabled(B::Kmatrix));
            EXPECT_TRUE(data.b_ComputeFoundationStiffness);
            EXPECT_FALSE(rules.Enabled(OptionControl::OpenLRFDButton));
        } else {
            ASSERT_EQ(Texts().size(), 1u);
            EXPECT_TRUE(rules.Checked(B::LRFD));
            EXPECT_TRUE(data.b_UseLRFD);
            EXPECT_FALSE(rules.Checked(B::Kmatrix));
            EXPECT_FALSE(data.b_ComputeFoundationStiffness);
            EXPECT_FALSE(rules.Enabled(B::Kmatrix));
            EXPECT_TRUE(rules.Enabled(OptionControl::OpenLRFDButton));
            EXPECT_EQ(effects.changes, 1);
        }
        EXPECT_EQ(Texts()[0].rfind("Computation of pile-head stiffness matrix cannot be combined with LRFD Loading. "
                                   "\r\rPress OK",
                                   0),
                  0u);
    }
}

TEST_F(OptionsRulesTest, LRFDSwitchesOffTheConventionalOptions)
{
    data.b_ComputeUsingOneDistributedLoad = true;
    data.b_ComputeUsingMultipleSoilMovements = true;
    data.b_ComputePushoverAnalysis = true;
    data.ElasticSectionsOnly = true;
    Loaded();
    rules.Click(B::LRFD);
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(Texts()[0].rfind("Piles with elastic sections cannot be analyzed using LRFD", 0), 0u);
    EXPECT_EQ(Texts()[1], "LRFD analysis and distributed lateral loadings for conventional analysis cannot be "
                          "combined.\r\rIt is possible to enter distributed lateral loads as part of the unfactored "
                          "loadings.");
    EXPECT_EQ(Texts()[2].rfind("It is not possible to combine LRFD analysis and loadings by soil movements.", 0), 0u);
    for (B box : {B::SingleDistributedLoad, B::MultipleDistributedLoads, B::SingleSoilMovement,
                  B::MultipleSoilMovements, B::Kmatrix, B::Pushover, B::Buckling}) {
        EXPECT_FALSE(rules.Checked(box));
        EXPECT_FALSE(rules.Enabled(box));
    }
    EXPECT_FALSE(data.b_ComputeUsingOneDistributedLoad || data.b_ComputeUsingMultipleSoilMovements ||
                 data.b_ComputePushoverAnalysis);
    EXPECT_TRUE(rules.Enabled(OptionControl::Label9));
    EXPECT_FALSE(rules.Enabled(OptionControl::Label8));

    rules.Click(B::Conventional);
    EXPECT_TRUE(rules.Enabled(B::Pushover));
    EXPECT_FALSE(rules.Checked(B::Pushover));
    EXPECT_EQ(data.i_AnalysisType, 3);
    EXPECT_FALSE(data.b_UseLRFD);
}

TEST_F(OptionsRulesTest, EIOnlyWarnsUnlessAlreadyInThatMode)
{
    data.b_UsePYMod = true;
    data.b_UseTipShearResistance = true;
    Loaded();
    rules.Click(B::LRFD);
    services.messages.Answer(MessageAnswer::Cancel);
    rules.Click(B::EIOnly);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(services.messages.Messages()[0].buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(rules.Checked(B::LRFD));
    EXPECT_FALSE(rules.Checked(B::EIOnly));
    EXPECT_FALSE(rules.Enabled(B::Kmatrix));  // LRFD keeps its own switched-off options
    EXPECT_TRUE(data.b_UseLRFD);
    EXPECT_TRUE(data.b_UsePYMod);

    services.messages.Answer(MessageAnswer::Ok);
    rules.Click(B::EIOnly);
    EXPECT_EQ(data.i_AnalysisType, 2);
    EXPECT_FALSE(data.b_UseLRFD || data.b_UsePYMod || data.b_UseTipShearResistance);
    EXPECT_FALSE(rules.Checked(B::LRFD) || rules.Checked(B::Conventional));
    EXPECT_FALSE(rules.Enabled(B::PYModFactors) || rules.Enabled(B::CyclicLoading) ||
                 rules.Enabled(OptionControl::AnalysisControlBoxes) || rules.Enabled(B::LayeringCorrection));
    EXPECT_EQ(effects.closed, (std::vector<std::string>{"PYMultipliers", "TipShearResistanceGridTable"}));

    // Data already in EI-only mode: loading and checking again ask nothing.
    services.messages.Clear();
    Loaded();
    EXPECT_TRUE(rules.Checked(B::EIOnly));
    rules.Click(B::EIOnly);
    EXPECT_TRUE(rules.Checked(B::EIOnly));
    rules.Click(B::Conventional);
    EXPECT_EQ(data.i_AnalysisType, 3);
    EXPECT_TRUE(rules.Enabled(B::PYModFactors) && rules.Enabled(B::StaticLoading));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(OptionsRulesTest, ProfileBoxesExcludeEachOther)
{
    Loaded();
    rules.Click(B::SingleDistributedLoad);
    rules.Click(B::MultipleDistributedLoads);
    EXPECT_FALSE(rules.Checked(B::SingleDistributedLoad));
    EXPECT_FALSE(data.b_ComputeUsingOneDistributedLoad);
    EXPECT_TRUE(data.b_ComputeUsingMultipleDistributedLoads);
    rules.Click(B::SingleSoilMovement);
    rules.Click(B::MultipleSoilMovements);
    rules.Click(B::SingleSoilMovement);
    EXPECT_TRUE(data.b_ComputeUsingOneSoilMovement);
    EXPECT_FALSE(data.b_ComputeUsingMultipleSoilMovements);
    EXPECT_EQ(effects.changes, 5);
}

TEST_F(OptionsRulesTest, StiffnessMatrixWithDistributedLoads)
{
    data.b_ComputeUsingMultipleDistributedLoads = true;
    Loaded();
    services.messages.Answer(MessageAnswer::Cancel);
    rules.Click(B::Kmatrix);
    EXPECT_FALSE(rules.Checked(B::Kmatrix));
    EXPECT_FALSE(data.b_ComputeFoundationStiffness);
    EXPECT_TRUE(data.b_ComputeUsingMultipleDistributedLoads);

    services.messages.Answer(MessageAnswer::Ok);
    rules.Click(B::Kmatrix);
    EXPECT_TRUE(data.b_ComputeFoundationStiffness);
    EXPECT_FALSE(data.b_ComputeUsingMultipleDistributedLoads);
    EXPECT_FALSE(rules.Checked(B::MultipleDistributedLoads));
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_EQ(Texts()[0].rfind("Computation of pile-head stiffness matrix cannot be combined with the distributed", 0),
              0u);
}

TEST_F(OptionsRulesTest, OutputAndViewerBoxes)
{
    data.b_PrintPYCurvesForVerification = true;
    Loaded();
    rules.Click(B::PrintPYCurves);
    EXPECT_EQ(effects.closed, std::vector<std::string>{"py_Output_Depths"});
    rules.Click(B::SameType);
    EXPECT_FALSE(data.b_UseinSoilsofSameType);
    EXPECT_FALSE(rules.Bold(B::SameType));
    rules.Click(B::InternalViewer);
    EXPECT_TRUE(data.b_UseInternalBrowser);
    EXPECT_FALSE(rules.Checked(B::ExternalViewer));
    rules.Click(B::CyclicLoading);
    rules.CyclesEdited(12.4L);
    EXPECT_EQ(effects.status, "Cyclic Loading (Number of Cycles = 12)");
    EXPECT_FALSE(data.b_UseCyclicLoading);  // stored by OK
    rules.Click(B::StaticLoading);
    EXPECT_EQ(effects.status, "Static Loading");
}

TEST_F(OptionsRulesTest, OKStoresTheBoxes)
{
    Loaded();
    OptionsNumbers numbers{200.4L, 600, 1e-6L, 50, 7, 20};
    rules.Click(B::SummaryOnly);
    rules.Click(B::CyclicLoading);
    rules.Click(B::UpdateQuery);
    rules.Store(numbers, "/usr/bin/gedit", settings);
    EXPECT_EQ(data.i_NumPileIncrements, 200);
    EXPECT_EQ(data.i_IterationsLimit, 600);
    EXPECT_EQ(data.ConvergenceTolerance, 1e-6L);
    EXPECT_EQ(data.MaximumDeflectionLimit, 50);
    EXPECT_EQ(data.i_LinePrintingIncrement, 1);
    EXPECT_TRUE(data.b_UseCyclicLoading);
    EXPECT_EQ(data.i_NumCyclesOfLoading, 20);
    EXPECT_TRUE(settings.showUpdateQuery);
    EXPECT_EQ(settings.wordProcessor, "/usr/bin/gedit");

    rules.Click(B::SummaryOnly);
    numbers.linePrintingIncrement = 4.5L;  // halves go to the even neighbour
    effects.changes = 0;
    rules.Store(numbers, "", settings);
    EXPECT_EQ(data.i_LinePrintingIncrement, 4);
    EXPECT_EQ(effects.changes, 1);
    rules.Store(numbers, "", settings);
    EXPECT_EQ(effects.changes, 1);  // nothing new to store
}

TEST_F(OptionsRulesTest, UnitSwitchConvertsTheShownLengths)
{
    Loaded();
    Real tolerance = 1e-5L, limit = 100;
    rules.SwitchUnits(2, tolerance, limit);
    EXPECT_NEAR(static_cast<double>(tolerance), 2.54e-7, 1e-20);
    EXPECT_NEAR(static_cast<double>(limit), 2.54, 1e-14);
    EXPECT_EQ(effects.converted, std::vector<int>{2});
    EXPECT_EQ(effects.changes, 1);
    EXPECT_EQ(OptionsRules::MinimumDeflectionLimit(2), 0.025L);
    EXPECT_EQ(OptionsRules::MinimumDeflectionLimit(1), 1);
    // The data is converted by the effects, which here convert nothing: USCS is still the data's system.
    rules.SwitchUnits(1, tolerance, limit);
    EXPECT_EQ(effects.converted.size(), 1u);
    EXPECT_NEAR(static_cast<double>(limit), 2.54, 1e-14);
}

} // namespace
