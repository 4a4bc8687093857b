#include "section/ConcreteCurve.h"

#include "model/SectionRec.h"

#include <gtest/gtest.h>

namespace {

double D(Real value) { return static_cast<double>(value); }

TEST(ConcreteCurveTest, GeneratedCurveAt4000Psi)
{
    const std::vector<StrainStress> curve = GeneratedConcreteCurve(4000, 1);
    ASSERT_EQ(curve.size(), 23u);
    EXPECT_NEAR(D(curve[0].strain), -0.00013158, 1e-8);
    EXPECT_NEAR(D(curve[0].stress), -474.34, 0.005);
    EXPECT_EQ(curve[1], (StrainStress{0, 0}));
    EXPECT_NEAR(D(curve[21].strain), 0.0018863, 1e-7);
    EXPECT_NEAR(D(curve[21].stress), 4000, 1e-9);
    EXPECT_NEAR(D(curve[22].strain), 0.0038, 1e-15);
    EXPECT_NEAR(D(curve[22].stress), 3400, 1e-9);
    EXPECT_TRUE(GeneratedConcreteCurve(0, 1).empty());
}

TEST(ConcreteCurveTest, GeneratedCurveInSI)
{
    const std::vector<StrainStress> si = GeneratedConcreteCurve(27579, 2), us = GeneratedConcreteCurve(4000, 1);
    ASSERT_EQ(si.size(), us.size());
    for (std::size_t i = 0; i < si.size(); ++i)
        EXPECT_NEAR(D(si[i].strain), D(us[i].strain), 1e-8) << i;
    EXPECT_NEAR(D(si.back().stress), 23442.15, 0.01);
}

TEST(ConcreteCurveTest, ChartOfUserCurve)
{
    SectionRec s;
    s.b_InputConcreteStressStrain = true;
    s.i_SectConcSSpnts = 2;
    EXPECT_TRUE(ConcreteChartOf(s, 1).error);
    s.i_SectConcSSpnts = 3;
    s.SectConcStrain[1] = 0.002;
    s.SectConcStress[1] = 3500;
    s.SectConcStrain[2] = 0.001;
    s.SectConcStress[2] = 2000;
    s.SectConcStrain[3] = 0.003;
    s.SectConcStress[3] = 4000;
    const ConcreteChartData chart = ConcreteChartOf(s, 1);
    EXPECT_FALSE(chart.error);
    EXPECT_FALSE(chart.stressAxisTitle);
    ASSERT_EQ(chart.points.size(), 3u);
    EXPECT_EQ(chart.points[0].stress, 2000);
    EXPECT_EQ(chart.points[2].stress, 4000);
    s.b_InputConcreteStressStrain = false;
    s.SectFpc = 27579;
    EXPECT_EQ(ConcreteChartOf(s, 2).stressAxisTitle, "Compressive Stress, kPa");
}

TEST(ConcreteCurveTest, CurveFiles)
{
    const std::string file = "3\n0.001,2000\n0.002,3500\r\n0.003/4000\n";
    const ConcreteCurveFile strainFirst = ParseConcreteCurveFile(file, 1);
    ASSERT_FALSE(strainFirst.error);
    EXPECT_EQ(strainFirst.points, (std::vector<StrainStress>{{0.001L, 2000}, {0.002L, 3500}, {0.003L, 4000}}));
    const ConcreteCurveFile stressFirst = ParseConcreteCurveFile(file, 2);
    ASSERT_FALSE(stressFirst.error);
    EXPECT_EQ(stressFirst.points[0], (StrainStress{2000, 0.001L}));

    struct Case {
        std::string text;
        int filter;
        bool read;
    };
    std::string many = "101\n";
    for (int i = 0; i < 101; ++i)
        many += "0.001 1000\n";
    const Case cases[] = {
        {"2\n1e-3\t2000\n2E-3 3000\n", 5, true},
        {"2\n1e-3\t2000\n2E-3 3000\n", 6, false},
        {"3\n0.001,2000\n0.002,3500\n", 1, false},
        {"3\n0.001,2000\nx,3500\n0.003,4000\n", 1, false},
        {"3\n0.001,2000\n0.002,35o0\n0.003,4000\n", 1, false},
        {many, 3, false},
        {"1\n0.001,2000\n", 1, false},
        {"", 1, false},
    };
    for (const Case& c : cases) {
        const ConcreteCurveFile read = ParseConcreteCurveFile(c.text, c.filter);
        EXPECT_EQ(!read.error, c.read) << c.text;
        EXPECT_EQ(read.points.empty(), !c.read) << c.text;
    }
}

} // namespace
