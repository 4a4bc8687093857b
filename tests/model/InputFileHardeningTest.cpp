#include "InputFileTestSupport.h"

#include "model/StrandTables.h"

#include <algorithm>
#include <cmath>

namespace {

// Fills every field a section's lines carry with values unlike the defaults, choosing the layouts and
// options by `variant`, and sets the fields the reader derives as it will derive them. The values are
// those that the file's 15 digits and double precision carry exactly.
class SectionBuilder {
public:
    SectionBuilder(SectionRec& s, int variant) : s_(s), v_(variant) {}

    void Build(int type)
    {
        s_.i_SectionType = type;
        s_.SectLength = Next();
        if (type != 11)
            s_.SectTopShearCapacity = Next();
        if (type == 12)
            s_.SectBotShearCapacity = Next();
        switch (type) {
        case 0:
            s_.SectRectDepth = Next();
            s_.SectRectWidth = Next();
            Concrete();
            Confinement(Rebar(v_ % 4));
            break;
        case 1:
            s_.SectWidthDiameter = Next();
            Concrete();
            Confinement(Rebar((v_ + 1) % 4));
            break;
        case 2:
            Casing();
            Concrete();
            Rebar((v_ + 2) % 4);
            break;
        case 3:
            Core();
            Concrete();
            Rebar((v_ + 3) % 4);
            break;
        case 4: Casing(); break;
        case 11:
        case 12: Elastic(type == 12); break;
        case 13: NonlinearEI(); break;
        case 14: Concrete(); break;
        case 15:
        case 16:
            HDimensions();
            s_.SectFyCasing = Next();
            s_.SectPileCasingModulus = Next();
            break;
        case 17:
        case 18:
            AISCHeader(v_ % 2 == 0 ? 12 : 2);
            if (s_.AISCitype == 12) {
                s_.SectWidthDiameter = Next();
                s_.SectCasingWallThick = Next();
            } else {
                HDimensions();
            }
            AISCProperties();
            s_.SectFyCasing = Next();
            s_.SectPileCasingModulus = Next();
            break;
        default:
            PrestressedGeometry(type);
            Concrete();
            Strands();
            break;
        }
    }

private:
    Real Next() { return static_cast<Real>(++counter_) * 0.5 + 0.25 + v_ * 1000; }
    int NextInt(int lo, int hi) { return lo + (++counter_ + v_) % (hi - lo + 1); }
    bool Flip() { return (++counter_ + v_) % 2 == 0; }
    // A small decimal fraction, as the file's 15 digits read back into double precision.
    Real Fraction(int denominator) { return static_cast<Real>(NextInt(1, 99) / static_cast<double>(denominator)); }

    void Concrete()
    {
        s_.SectFpc = Next();
        s_.SectMaxAggSize = Next();
        s_.b_UseDefaultConcTensileStrength = Flip();
        if (!s_.b_UseDefaultConcTensileStrength)
            s_.SectConcTensStrength = Next();
        s_.b_InputConcreteStressStrain = Flip();
        if (s_.b_InputConcreteStressStrain) {
            s_.i_SectConcSSpnts = NextInt(1, 7);
            for (int j = 1; j <= s_.i_SectConcSSpnts; ++j) {
                s_.SectConcStrain[j] = Fraction(10000);
                s_.SectConcStress[j] = Next();
            }
        }
    }

    // 0 circle, 1 rectangular, 2 manual, 3 none. Returns whether the layout is rectangular.
    bool Rebar(int layout)
    {
        if (layout == 3) {
            s_.i_SectNumBars = 0;
            s_.i_SectNumBarsInBundle = 1;
            s_.b_SectRebarInCircle = false;
            return false;
        }
        s_.b_SectRebarContinue = Flip();
        s_.SectFyBar = Next();
        s_.SectRebarModulus = Next();
        s_.SectRebarOffset = Flip() ? -Next() : 0;
        if (layout == 2) {
            s_.b_SectRebarInCircle = false;
            s_.i_SectRebarPattern = 2;
            s_.i_SectNumBarsInBundle = 1;
            s_.i_ManualNumBars = NextInt(1, 9);
            for (int j = 1; j <= s_.i_ManualNumBars; ++j) {
                s_.ia_ManualSectBarNdx[j] = NextInt(0, 168);
                s_.are_SectBarDiam[j] = Next();
                s_.are_SectBarArea[j] = Next();
                s_.are_SectBarXc[j] = -Next();
                s_.are_SectBarYc[j] = Next();
            }
        } else {
            s_.i_SectRebarPattern = layout;
            if (layout == 0)
                s_.b_SectRebarInCircle = true;
            s_.i_SectNumBars = NextInt(1, 40);
            s_.i_SectNumBarsInBundle = NextInt(1, 3);
            if (layout == 1) {
                s_.i_SectRebarNumberX = NextInt(3, 9);
                s_.i_SectRebarNumberY = NextInt(3, 9);
            }
            s_.i_SectBarSize = Flip() ? NextInt(0, 168) : -1;
            s_.SectBarDiam = s_.i_SectBarSize < 0 ? 0 : Next();
            s_.SectBarArea = s_.i_SectBarSize < 0 ? 0 : Next();
            s_.SectRebarCover = Next();
        }
        s_.b_SectRebarOffset = std::fabs(s_.SectRebarOffset) > 0;
        return layout == 1;
    }

    void Confinement(bool rectangular)
    {
        s_.b_SectConfined = Flip();
        if (!s_.b_SectConfined) {
            s_.i_SectConfBarnumber = 0;
            return;
        }
        s_.i_SectConfRebarType = NextInt(1, 2);
        s_.i_SectConfBarSize = NextInt(1, 168);
        s_.i_SectConfBarnumber = NextInt(1, 4);
        if (rectangular) {
            s_.i_SectConfLegsX = NextInt(3, 6);
            s_.i_SectConfLegsY = NextInt(3, 6);
        }
        s_.SectConfFyBar = Next();
        s_.SectConfBarDiam = Next();
        s_.SectConfBarArea = Next();
        s_.SectConfSpacing = Next();
        s_.b_SectUseHardening = Flip();
        if (s_.b_SectUseHardening) {
            s_.SectConfFuFyBar = Next();
            s_.SectConfEshBar = Next();
            s_.SectConfEsuBar = Next();
        }
    }

    void Strands()
    {
        s_.b_AutoPositionStrands = Flip();
        s_.i_StrandFamilyType = NextInt(-1, NumStrandFamilies - 1);
        const int sizes = s_.i_StrandFamilyType < 0 ? 1 : StrandFamilySize(s_.i_StrandFamilyType);
        s_.i_SectNumStrands = NextInt(0, 30);
        s_.SectPrestressForce = Next();
        s_.b_UsingInputPrestressingForce = true;
        s_.SectPrestressLoss = Fraction(100);
        if (s_.b_AutoPositionStrands) {
            s_.i_StrandSizeNdxInFamily = NextInt(0, sizes - 1);
            s_.SectStrandCover = Next();
            s_.i_StrandPatternType = NextInt(0, 2);
            for (int j = 1; j <= s_.i_SectNumStrands; ++j)
                s_.ia_StrandManualSizeIndexInFamily[j] = s_.i_StrandSizeNdxInFamily;
            return;
        }
        for (int j = 1; j <= s_.i_SectNumStrands; ++j) {
            s_.ia_StrandManualSizeIndexInFamily[j] = NextInt(0, sizes - 1);
            s_.are_SectBarXc[j] = Next();
            s_.are_SectBarYc[j] = -Next();
        }
    }

    void Casing()
    {
        s_.SectWidthDiameter = Next();
        s_.SectCasingWallThick = Next();
        s_.SectFyCasing = Next();
        s_.SectPileCasingModulus = Next();
    }

    void HDimensions()
    {
        s_.SectRectWidth = Next();
        s_.SectRectDepth = Next();
        s_.FlangeThickness = Next();
        s_.WebThickness = Next();
    }

    void AISCHeader(int family)
    {
        s_.AISCshape = true;
        s_.AISCitype = family;
        s_.AISCiname = NextInt(0, 90);
        s_.AISCname = " Shape " + std::to_string(counter_) + "  ";
    }

    void AISCProperties()
    {
        s_.SectEAreaTop = Next();
        s_.SectEInertiaTop = Next();
        s_.AISCZsect = Next();
    }

    void Core()
    {
        Casing();
        s_.i_CoreType = (v_ + counter_) % 5;
        bool pipe = s_.i_CoreType == 0;
        if (pipe) {
            s_.SectCoreDiameter = Next();
            s_.SectCoreWallThick = Next();
        } else if (s_.i_CoreType < 3) {
            HDimensions();
        } else {
            AISCHeader(Flip() ? 12 : 0);
            pipe = s_.AISCitype == 12;
            if (pipe) {
                s_.SectCoreDiameter = Next();
                s_.SectCoreWallThick = Next();
            } else {
                HDimensions();
            }
            AISCProperties();
        }
        s_.SectFyCore = Next();
        s_.SectEmodCore = Next();
        s_.b_FillCoreWithConcrete = pipe && Flip();
    }

    void NonlinearEI()
    {
        s_.SectWidthDiameter = Next();
        const bool curvature = Flip();
        s_.b_InpNLEI_InputMvsCurv = curvature;
        s_.b_InpNLEI_InputMvsEI = !curvature;
        s_.i_InpNLEI_Num_AxialThrusts = NextInt(1, 4);
        for (int t = 1; t <= s_.i_InpNLEI_Num_AxialThrusts; ++t) {
            s_.rd_InpNLEI_AxialThrust[t] = Next();
            s_.i_InpNLEI_NumPointsPerThrust[t] = NextInt(1, 6);
            for (int p = 1; p <= s_.i_InpNLEI_NumPointsPerThrust[t]; ++p) {
                s_.Sect_InpNLEI_Moment[p][t] = Next();
                (curvature ? s_.Sect_InpNLEI_Curvature : s_.Sect_InpNLEI_EI)[p][t] = Next();
            }
        }
    }

    void PrestressedGeometry(int type)
    {
        if (type == 5) {
            s_.SectWidthDiameter = Next();
            return;
        }
        s_.SectRectWidth = s_.SectWidthDiameter = Next();
        if (type == 6 || type == 8 || type == 10)
            s_.SectCoreVoidDiameter = Next();
        if (type == 7 || type == 8)
            s_.SectChamfer = Next();
    }

    void Elastic(bool plastic)
    {
        const int shape = 1 + (v_ * 3 + counter_) % 9;
        s_.i_Geometric_Shape = shape;
        s_.ElasticSectionModulus = Next();
        if (plastic) {
            s_.SectTopMomentCapacity = Next();
            if (shape != 4 && shape != 5 && shape != 7 && shape != 8)
                s_.SectBotMomentCapacity = Next();
        }
        s_.SectEWidthTop = Next();
        if (shape == 4 || shape == 5 || shape == 7 || shape == 8) {
            if (shape >= 7)
                AISCHeader(Flip() ? 12 : 1);
            s_.SectTopDim = Next();
            if (shape < 7 || s_.AISCitype != 12) {
                s_.FlangeThickness = Next();
                s_.WebThickness = Next();
            }
            s_.SectEAreaTop = Next();
            s_.SectEInertiaTop = Next();
            return;
        }
        s_.SectEWidthBot = Next();
        if (shape == 1 || shape == 3) {
            s_.SectTopDim = Next();
            s_.SectBotDim = Next();
        }
        s_.SectEAreaTop = Next();
        s_.SectEAreaBot = Next();
        s_.SectEInertiaTop = Next();
        s_.SectEInertiaBot = Next();
        if (shape == 6)
            s_.SectWidthDiameter = Next();
    }

    SectionRec& s_;
    int v_;
    int counter_ = 0;
};

// Twenty sections: every one of the 19 types, and a second of one type, in an order that differs by
// variant.
void BuildSections(TProgramData& data, int variant)
{
    data.i_NumSections = MaxSections;
    for (int i = 1; i <= MaxSections; ++i) {
        const int type = (i - 1 + 7 * variant) % 19;
        SectionBuilder(data.SectionData[i], variant * 31 + i).Build(type);
    }
    data.i_section = MaxSections;
    data.ElasticSectionsOnly = false;
}

class InputFileHardening : public InputFileFolder, public ::testing::WithParamInterface<int> {};
class InputFileFiles : public InputFileFolder {};

// Each base fixture brings its options (on in one, off in another) and its tables; the sections are built
// here. A save and a load give back every value, and a second save the same bytes.
TEST_P(InputFileHardening, LoadOfSaveGivesBackEveryValue)
{
    const char* const bases[] = {"LateralUSCS.kn10d", "LrfdSI.kn10d", "BendingStiffnessOnly.kn10d"};
    const int variant = GetParam();
    LoadedInput original = Load(Fixture(bases[variant % 3]));
    BuildSections(*original.data, variant);
    original.data->FileName = Path("built.kn10d").string();
    SaveInputFile(*original.data, *original.tables, "");

    LoadedInput back = Load(Path("built.kn10d"));
    EXPECT_TRUE(messages.messages.empty());
    for (int s = 1; s <= MaxSections; ++s)
        EXPECT_TRUE(original.data->SectionData[s] == back.data->SectionData[s])
            << "section " << s << " of type " << original.data->SectionData[s].i_SectionType;
    back.data->TitleFileName = original.data->TitleFileName;
    EXPECT_TRUE(*original.data == *back.data);
    for (std::size_t i = 0; i < original.tables->All().size(); ++i)
        CompareTables(*original.tables->All()[i], *back.tables->All()[i], original.tables->All()[i]->Name());

    EXPECT_EQ(InputFileText(*back.data, *back.tables), ReadTextFile(Path("built.kn10d")));
}

INSTANTIATE_TEST_SUITE_P(Variants, InputFileHardening, ::testing::Values(0, 1, 2, 3, 4, 5));

// A file cut short after any of its lines either reads (the cut falls between blocks) or gives the
// input-file error naming its last line; a cut inside the SECTIONS block always gives the error.
TEST_F(InputFileFiles, EveryTruncationGivesACleanError)
{
    for (const char* name : {"SectionsConcrete.kn10d", "SectionsSteelPrestressed.kn10d", "SectionsElastic.kn10d"}) {
        const std::vector<std::string> lines = TextLines(ReadTextFile(Fixture(name)));
        const auto sections = std::find(lines.begin(), lines.end(), "SECTIONS") - lines.begin();
        const auto end = std::find(lines.begin(), lines.end(), "END") - lines.begin();
        for (std::size_t n = 1; n < lines.size(); ++n) {
            SCOPED_TRACE(std::string(name) + " cut after line " + std::to_string(n));
            const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(n));
            const bool insideSections = static_cast<long>(n) > sections && static_cast<long>(n) < end;
            try {
                Load(Write("cut.kn10d", JoinCrLf(head)));
                EXPECT_FALSE(insideSections) << "a cut section read";
            } catch (const EInputFileError& e) {
                // The header line alone holds no block.
                const std::string expected = n == 1 ? "is not an input file" : "Error in line " + std::to_string(n) + " ";
                EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
            }
        }
    }
}

// The files in examples/ open without a message and save back to what they load; the three examples of
// pile types (Example1 to Example3) are in the form the program writes.
TEST_F(InputFileFiles, ExamplesLoadAndRoundTrip)
{
    const std::filesystem::path examples = std::filesystem::path(KALNO_FIXTURES) / ".." / ".." / "examples";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
        if (entry.path().extension() != ".kn10d")
            continue;
        ++count;
        SCOPED_TRACE(entry.path().string());
        LoadedInput first = Load(entry.path());
        EXPECT_TRUE(messages.messages.empty());
        const std::string text = InputFileText(*first.data, *first.tables);
        LoadedInput second = Load(Write("example.kn10d", text));
        EXPECT_EQ(InputFileText(*second.data, *second.tables), text);
        if (entry.path().filename().string().starts_with("Example")) {
            EXPECT_EQ(text, ReadTextFile(entry.path()));
        }
    }
    EXPECT_GE(count, 3);
    for (const char* name : {"Example1.kn10d", "Example2.kn10d", "Example3.kn10d"})
        EXPECT_TRUE(std::filesystem::exists(examples / name)) << name;
}

} // namespace
