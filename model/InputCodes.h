#pragma once

// The codes that input files carry, by name. Their numbers stand here only: code elsewhere compares the
// names, so a reader can tell what a test means and a new code is added in one place.

// `i_AnalysisType` of the data model.
namespace AnalysisType {
// Written by files of earlier releases; analysed as the lateral analysis.
inline constexpr int OlderLateral = 1;
// Bending stiffness (EI) and interaction diagrams of the sections only ("ComputeEIOnly YES").
inline constexpr int SectionEIOnly = 2;
// The full lateral-load analysis of the pile ("ComputeEIOnly NO").
inline constexpr int Lateral = 3;
// The lateral analysis with the sections' bending stiffness given as input.
inline constexpr int InputNonlinearEI = 4;
} // namespace AnalysisType

// `i_SectionType` of a pile section.
namespace SectionType {
inline constexpr int Rectangular = 0;
inline constexpr int DrilledShaft = 1;
inline constexpr int CasedShaft = 2;
inline constexpr int CasedShaftWithCore = 3;
inline constexpr int SteelPipe = 4;
inline constexpr int RoundPrestressed = 5;
inline constexpr int HollowRoundPrestressed = 6;
inline constexpr int SquarePrestressed = 7;
inline constexpr int HollowSquarePrestressed = 8;
inline constexpr int OctagonalPrestressed = 9;
inline constexpr int HollowOctagonalPrestressed = 10;
inline constexpr int Elastic = 11;
inline constexpr int ElasticPlastic = 12;
inline constexpr int NonlinearEI = 13;
inline constexpr int Micropile = 14;
inline constexpr int SteelHStrong = 15;
inline constexpr int SteelHWeak = 16;
inline constexpr int RolledShapeStrong = 17;
inline constexpr int RolledShapeWeak = 18;
inline constexpr int First = Rectangular;
inline constexpr int Last = RolledShapeWeak;
} // namespace SectionType

// The steel core or insert of a cased shaft with core (`i_CoreType`): a pipe, an H section or a rolled shape,
// each of the last two bent about its strong or its weak axis.
namespace CoreType {
inline constexpr int Pipe = 0;
inline constexpr int SteelHStrong = 1;
inline constexpr int SteelHWeak = 2;
inline constexpr int RolledShapeStrong = 3;
inline constexpr int RolledShapeWeak = 4;
inline constexpr int Last = RolledShapeWeak;
inline constexpr bool IsSteelH(int core) { return core == SteelHStrong || core == SteelHWeak; }
inline constexpr bool IsRolledShape(int core) { return core == RolledShapeStrong || core == RolledShapeWeak; }
inline constexpr bool StrongAxis(int core) { return core == SteelHStrong || core == RolledShapeStrong; }
} // namespace CoreType

// The shape of an elastic section, types 11 and 12 (`i_Geometric_Shape`).
enum ElasticShapeCode : int {
    SelectShapeCode = 0,
    RectangularShapeCode = 1,
    CircularShapeCode = 2,
    PipeShapeCode = 3,
    HPileStrongShapeCode = 4,
    HPileWeakShapeCode = 5,
    EmbeddedPoleShapeCode = 6,
    AiscStrongShapeCode = 7,
    AiscWeakShapeCode = 8,
    GeneralShapeCode = 9,
};

// The pile-head condition of a load case (column 0 of the pile-head load table): which two values the
// case gives at the head.
namespace HeadCondition {
inline constexpr int ShearMoment = 1;
inline constexpr int ShearSlope = 2;
inline constexpr int ShearRotationalStiffness = 3;
inline constexpr int DeflectionMoment = 4;
inline constexpr int DeflectionSlope = 5;
inline constexpr int First = ShearMoment;
inline constexpr int Last = DeflectionSlope;

inline constexpr bool GivesDeflection(int condition) { return condition == DeflectionMoment || condition == DeflectionSlope; }
inline constexpr bool GivesShear(int condition) { return condition >= ShearMoment && condition <= ShearRotationalStiffness; }
inline constexpr bool GivesSlope(int condition) { return condition == ShearSlope || condition == DeflectionSlope; }
} // namespace HeadCondition

// The pile-head condition of the buckling and pushover analyses, counted from 0.
namespace HeadConditionFromZero {
inline constexpr int ShearMoment = 0;
inline constexpr int ShearSlope = 1;
inline constexpr int ShearRotationalStiffness = 2;
} // namespace HeadConditionFromZero
