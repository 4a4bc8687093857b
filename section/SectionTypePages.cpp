#include "section/SectionTypePages.h"

#include "model/InputCodes.h"
#include "model/SectionRec.h"
#include "section/CodeItemMap.h"
#include "section/RebarRules.h"

#include <utility>
#include <vector>

const std::array<const char*, NumSectionGroupItems> SectionGroupItems = {
    "Elastic Section (Non-yielding)",
    "Elastic Section with Specified Moment Capacity",
    "Rectangular Concrete Section",
    "Round Concrete Shaft (Bored Pile)",
    "Round Concrete Shaft with Permanent Casing",
    "Round Shaft with Casing and Core/Insert",
    "Steel Pipe Section",
    "Steel H Section Strong Axis",
    "Steel H Section Weak Axis",
    "Steel AISC Section Strong Axis",
    "Steel AISC Section Weak Axis",
    "Round Prestressed Concrete ",
    "Round Prestressed Concrete  with Void",
    "Square Prestressed Concrete",
    "Square Prestressed Concrete with Void",
    "Octagonal Prestressed Concrete ",
    "Octagonal Prestressed Concrete  with Void",
    "User Defined Non-linear Bending Section",
};

namespace {

// Radio item of each type code.
constexpr CodeItemMap<NumSectionTypes> RadioItems = {{2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 0, 1, 17, 18, 7, 8, 9, 10}};

const std::pair<int, const char*> Descriptions[] = {
    {0, "This shape is used to define the properties of a rectangular shape that may or may not be square. This shape is composed of normal (i.e. non-prestressed concrete). Reinforcing steel bars may be arranged in either a rectangular or circular pattern."},
    {1, "This shape is used to model uncased drilled shafts or bored piles. The reinforcing bars for drilled shafts are typically arranged in a circular pattern, either as single bars or as two-bar or three-bar bundles. It is strongly advised that the bar pattern be symmetrical and that no fewer than 8 bars or bundles be selected. Use of fewer than 8 bars or bundles may result in deficient moment capacity if the rebar cage is inadvertently rotated either during concrete placement or removal of temporary casing used during construction. It is recommended that the minimum cover thickness be specified as 3 inches or 75 mm for drilled shafts constructed without temporary casing and as 4 inches or 100 mm for drilled shafts constructed using temporary casing. In cases where alignment of shaft steel with column steel is critical, a rebar cover may be specified as 6 inches (150 mm) to allow alignment with column steel and to permit use of the typical horizontal construction tolerance of 3 inches (75 mm) for shaft position. If the rebar is permitted to be offset, the user should run an analysis in which the effect of offset rebar is included."},
    {2, "This shape is used to model a round shaft (or bored pile) with permanent casing. The designing engineer should be aware that bond development length for smooth casing may be uncertain due to the unquantifiable effects of casing cleanliness and method of concrete placement. In addition, axial side resistance may be degraded along the outside of the permanent casing if the casing is not placed using an impact hammer (i.e. placed into pre-drilled hole or driven using vibratory hammer). "},
    {3, "The shape is used to model a round shaft (or bored pile) with permanent casing and a structural steel section core/insert. Rebar may or may not be used with this shape. However, the use of rebar may make it difficult to place concrete without voids if the maximum aggregate size is too large. The designing engineer should be aware that bond development length for smooth casing is uncertain due to the unquantifiable effects of casing cleanliness and method of concrete placement. In addition, axial side resistance may be degraded along the permanent casing if the permanent casing is placed into a pre-drilled hole."},
    {4, "This shape is used to model steel pipe piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. "},
    {5, "This shape is used to model circular prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. he typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier."},
    {6, "This shape is used to model extruded prestressed piles with voids that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa). The designing engineer must obtain the level of prestress from the pile supplier."},
    {7, "The square prestressed pile shape is used to model prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum concrete cover thickness of 1 inch or 25 mm over the prestressing stands is recommended."},
    {8, "The square prestressed pile with void shape is used to model extruded prestressed piles with voids that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum cover of 1 inch (25 mm) over the prestressing stands is recommended."},
    {9, "The octagonal prestressed pile shape is used to model prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum cover of 1 inch or 25 mm over the prestressing stands is recommended."},
    {10, "The octagonal prestressed pile with void shape is used to model extruded prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum cover of 1 inch (25 mm) over the prestressing stands is recommended. Recommended minimum of 1 inch or 25 mm."},
    {11, "This shape is used to model an elastic section shape that is non-yielding. This shape is defined only by its width, cross-sectional area, and moment of inertia. The designing engineer must check the magnitude of moment developed in the pile does not exceed the allowable moment capacity for the pile being analyzed. For some structural shapes, the allowable moment capacity may be determined by the compact section criteria of the section."},
    {12, "This shape is used to model an elastic section with a specified moment capacity. This model assumes that the pile has a linear bending stiffness until a plastic hinge developes in the pile. For some structural shapes, the  moment capacity may be determined by the compact section criteria of the section."},
    {13, "The section with specified nonlinear moment-curvature relationship allows the user to analyze a section defined by its width and input nonlinear bending data. "},
    {15, "This shape is used to model steel strong axis H piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. "},
    {16, "This shape is used to model steel weak axis H piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. "},
    {17, "This shape is used to model steel strong axis AISC section piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. "},
    {18, "This shape is used to model weak axis steel AISC section piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. "},
};

const char* const OptionalTabs[] = {"ConcretePage", "ReinforcementPage", "PrestressingPage", "CasingPage",
                                    "MicropilePage", "Nonlinear_EI_TabSheet", "ConfinedPage"};

struct TypePage {
    const char* dimensionsCaption;
    const char* typeLabel;
    std::vector<const char*> tabs;
};

TypePage PageOf(int type)
{
    switch (type) {
    case SectionType::Rectangular: return {"Rectangular Section Dimensions", "Rectangular Section", {"ConcretePage", "ReinforcementPage", "ConfinedPage"}};
    case SectionType::DrilledShaft: return {"Shaft Dimensions", "Drilled Shaft", {"ConcretePage", "ReinforcementPage", "ConfinedPage"}};
    case SectionType::CasedShaft: return {"Shaft Dimensions", "Cased Drilled Shaft", {"ConcretePage", "ReinforcementPage", "CasingPage"}};
    case SectionType::CasedShaftWithCore: return {"Shaft Dimensions", "Cased Shaft with Core", {"ConcretePage", "ReinforcementPage", "CasingPage"}};
    case SectionType::SteelPipe: return {"Pipe Pile Dimensions", "Steel Pipe Pile", {"CasingPage"}};
    case SectionType::RoundPrestressed: return {"Round PS Pile Dimensions", "Round Prestressed Pile", {"ConcretePage", "PrestressingPage"}};
    case SectionType::HollowRoundPrestressed: return {"Round PS Pile Dimensions", "Round PS Pile with Void", {"ConcretePage", "PrestressingPage"}};
    case SectionType::SquarePrestressed: return {"Square PS Pile Dimensions", "Square Prestressed Pile", {"ConcretePage", "PrestressingPage"}};
    case SectionType::HollowSquarePrestressed: return {"Square PS Pile Dimensions", "Square PS Pile with Void", {"ConcretePage", "PrestressingPage"}};
    case SectionType::OctagonalPrestressed: return {"Octagonal PS Pile Dimensions", "Octagonal Prestressed Pile", {"ConcretePage", "PrestressingPage"}};
    case SectionType::HollowOctagonalPrestressed: return {"Octagonal PS Pile Dimensions", "Octagonal PS Pile with Void", {"ConcretePage", "PrestressingPage"}};
    case SectionType::Elastic: return {"Dimensions and Properties", "Elastic Pile (non-yielding)", {}};
    case SectionType::ElasticPlastic: return {"Dimensions and Properties", "Elastic Pile w/Mom. Cap.", {}};
    case SectionType::NonlinearEI: return {"Nonlinear EI Pile Dimensions", "", {"Nonlinear_EI_TabSheet"}};
    case SectionType::SteelHStrong: return {"Strong Axis H Section Dimensions", "Steel Strong Axis H Pile", {"CasingPage"}};
    case SectionType::SteelHWeak: return {"Weak Axis H Section Dimensions", "Steel Weak Axis H Pile", {"CasingPage"}};
    case SectionType::RolledShapeStrong: return {"Strong Axis AISC Section Dimensions", "Steel Strong Axis AISC Section Pile", {"CasingPage"}};
    case SectionType::RolledShapeWeak: return {"Weak Axis AISC Section Dimensions", "Steel Weak AISC Section Pile", {"CasingPage"}};
    default: return {nullptr, nullptr, {"MicropilePage"}};
    }
}

// The routines below are the field groups of the editor, applied in the order a type's rules name them.
class PageBuilder {
public:
    PageBuilder(const SectionPageContext& context, SectionPageRules& rules) : x_(context), r_(rules), c_(rules.controls) {}

    void DisableAllDimensionFields()
    {
        c_.SetCaption("SectionTypeLabel", "");
        c_.Disable({"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "XsectDiamDataEdit",
                    "XsectWidthDataEdit", "XsectDepthDataEdit", "XsectChamferDataEdit", "XsectCasingWallThickDataEdit",
                    "XsectCoreWallThickDataEdit", "XsectCoreVoidDiamDataEdit", "StructuralShapeLabel", "ShapeComboBox",
                    "ComputeInertiaButton", "CopyTopToBottomButton", "Label18", "Label20", "Label21", "Label22",
                    "Label23", "AtBottomLabel"});
        c_.Disable({"SectionTopWidthDataEdit", "SectionBottomWidthDataEdit", "SectionTopAreaDataEdit",
                    "SectionBottomAreaDataEdit", "SectionTopInertiaDataEdit", "SectionBottomInertiaDataEdit",
                    "SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit", "SectionTopShearCapDataEdit",
                    "SectionBotShearCapDataEdit", "TopDimDataEdit", "BotDimDataEdit", "FlangeThicknessDataEdit",
                    "WebThicknessDataEdit", "ElasticEModulusDataEdit"});
        c_.Disable({"MicroPileSizeLabel", "MicropileCasingComboBox", "Label30", "Label11", "CasingYieldStressLabel1",
                    "Label14", "Label15", "Label19", "Label33", "XSectFyBarDataEdit", "XsectFyCasingDataEdit",
                    "XsectFyCoreDataEdit", "XsectPileCasingModulusDataEdit", "PrestressForceDataEdit",
                    "XsectFPrimeCDataEdit", "ConcreteTensileStrengthDataEdit", "OverrideConcreteTensionCheckBox"});
        c_.Hide({"CopyConcretePropertiesButton"});
        c_.Disable({"StrandFamilyTypeGroup", "EditPrestressingButton", "ConcreteCurveButton", "ContinueRebarCheckBox",
                    "RebarSizeNumberButton", "Bar_Size_Label", "BarSizeCombo", "Concrete_Cover_Label",
                    "XsectRebarCoverDataEdit", "Label9", "XsectNumBarDataEdit", "XSectBarAreaDataEdit", "Label10",
                    "XsectAggregateSizeDataEdit", "BarBundleGroup", "OffsetCheckBox",
                    "AutoPositionBarsInCircleCheckBox", "RebarPatternGroup", "CageMemo", "PS_Strand_Size_ComboBox",
                    "AutoPositionStrandsCheckBox", "StrandPatternRadioGroup", "StrandCoverDataEdit",
                    "StrandNumberDataEdit", "UpDown2"});
    }

    void EnableConcreteFields()
    {
        c_.Enable({"Label11", "XsectFPrimeCDataEdit"});
        c_.SetVisible("CopyConcretePropertiesButton", !TopSection());
        c_.Disable({"OverrideConcreteTensionCheckBox", "ConcreteCurveButton"});
        c_.Enable({"XsectAggregateSizeDataEdit"});
    }

    void EnableRebarFields()
    {
        c_.SetEnabled("ContinueRebarCheckBox", !TopSection());
        c_.Enable({"RebarSizeNumberButton", "Bar_Size_Label", "BarSizeCombo", "Concrete_Cover_Label",
                   "XsectRebarCoverDataEdit", "Label9", "XsectNumBarDataEdit", "Label10", "XsectAggregateSizeDataEdit",
                   "BarBundleGroup", "OffsetCheckBox", "AutoPositionBarsInCircleCheckBox", "RebarPatternGroup",
                   "CageMemo"});
        c_.Hide({"XsectNumBarDataEdit", "OvcSpinner1", "Label9", "XsectNumBarXDataEdit", "OvcSpinner5", "Label70",
                 "XsectNumBarYDataEdit", "OvcSpinner6", "Label71"});
        if (x_.sectionType != SectionType::Rectangular) {
            if (x_.autoPositionBarsInCircle)
                AutomaticBars();
            else
                ManualBars();
            ShowCountGroup();
        } else if (x_.rebarPattern == CircleBarPattern) {
            AutomaticBars();
            ShowCountGroup();
            c_.Enable({"RebarTypeRadioGroup"});
        } else if (x_.rebarPattern == RectangleBarPattern) {
            AutomaticBars();
            c_.Show({"XsectNumBarXDataEdit", "OvcSpinner5", "Label70", "XsectNumBarYDataEdit", "OvcSpinner6", "Label71"});
            c_.Show({"NumberLegsXDataEdit", "NumberLegsYDataEdit", "OvcSpinner3", "OvcSpinner4", "Label63", "Label62"});
            c_.Disable({"RebarTypeRadioGroup"});
            c_.SetItem("RebarTypeRadioGroup", 1);
        } else {
            ManualBars();
            ShowCountGroup();
        }
        c_.Enable({"Label30", "XSectFyBarDataEdit", "Label15", "XsectPileCasingModulusDataEdit"});
    }

    void EnableCasingFields()
    {
        c_.Enable({"XsectDiamDataEdit", "XsectCasingWallThickDataEdit", "XsectFyCasingDataEdit",
                   "XsectPileCasingModulusDataEdit"});
    }

    void EnableSteelShapeFields()
    {
        c_.Enable({"XsectWidthDataEdit", "XsectDepthDataEdit", "FlangeThicknessDataEdit", "WebThicknessDataEdit",
                   "XsectFyCasingDataEdit", "XsectPileCasingModulusDataEdit"});
    }

    void EnableCoreFields()
    {
        c_.Disable({"XsectCoreVoidDiamDataEdit", "XsectCoreWallThickDataEdit", "XsectWidthDataEdit",
                    "XsectDepthDataEdit", "FlangeThicknessDataEdit", "WebThicknessDataEdit"});
        c_.Hide({"AISCGroupBox"});
        switch (x_.coreItem) {
        case 0:
            c_.Enable({"XsectCoreVoidDiamDataEdit", "XsectCoreWallThickDataEdit"});
            break;
        case 1:
        case 2:
            c_.Enable({"XsectWidthDataEdit", "XsectDepthDataEdit", "FlangeThicknessDataEdit", "WebThicknessDataEdit"});
            break;
        case 3:
        case 4:
            c_.Show({"AISCGroupBox"});
            TakeSteelShape();
            break;
        default:
            break;
        }
        c_.Enable({"XsectFyCoreDataEdit", "CoreModulusDataEdit"});
        c_.Show({"FillCoreWithConcreteCheckBox"});
    }

    void DisableCoreFields()
    {
        c_.Disable({"XsectCoreVoidDiamDataEdit", "XsectCoreWallThickDataEdit", "XsectFyCoreDataEdit",
                    "CoreModulusDataEdit"});
        c_.Hide({"FillCoreWithConcreteCheckBox"});
    }

    void EnableCoreVoidField() { c_.Enable({"XsectCoreVoidDiamDataEdit"}); }

    void EnablePrestressFields()
    {
        c_.Enable({"AutoPositionStrandsCheckBox", "Label16", "Label19", "PrestressForceDataEdit",
                   "PS_Strand_Size_ComboBox", "StrandCoverDataEdit", "StrandFamilyTypeGroup", "StrandNumberDataEdit",
                   "StrandPatternRadioGroup", "UpDown2"});
        c_.Disable({"EditPrestressingButton"});
    }

    void EnablePrestressFieldsCircle()
    {
        EnablePrestressFields();
        c_.SetItem("StrandPatternRadioGroup", 0);
        c_.Disable({"StrandPatternRadioGroup"});
    }

    void SetupElasticSectionPage()
    {
        c_.SetCaption("DimensionsPage", "Dimensions and Properties");
        r_.drawingEnabled = false;
        c_.Hide({"ConcretePage", "ReinforcementPage", "PrestressingPage", "CasingPage", "MicropilePage"});
        DisableAllDimensionFields();
        c_.SetCaption("SectionTypeLabel", "Elastic Pile (non-yielding)");
        Describe(11);
        EnableElasticBoxes();
        c_.Disable({"XsectWidthDataEdit", "XsectDiamDataEdit"});
    }

    void EnableElasticBoxes()
    {
        c_.Enable({"StructuralShapeLabel", "CopyTopToBottomButton", "ShapeComboBox", "ComputeInertiaButton", "Label18",
                   "Label20", "Label21", "Label22", "Label23", "AtBottomLabel", "SectionTopWidthDataEdit",
                   "SectionBottomWidthDataEdit", "SectionTopAreaDataEdit", "SectionBottomAreaDataEdit",
                   "SectionTopInertiaDataEdit", "SectionBottomInertiaDataEdit", "ElasticEModulusDataEdit"});
    }

    void ShearTopOnly()
    {
        c_.Enable({"SectionTopShearCapDataEdit"});
        c_.Disable({"SectionBotShearCapDataEdit"});
    }

    void Describe(int type)
    {
        c_.SetCaption("ShapeMemo", SectionTypeDescription(type));
        if (type != SectionType::NonlinearEI)
            c_.SetColour("ShapeMemo", ControlState::Colour::InfoBackground);
    }

    void TakeSteelShape()
    {
        r_.steelShapeInUse = true;
        r_.takeSteelShape = true;
    }

    bool TopSection() const { return x_.sectionNumber == 1; }

private:
    void AutomaticBars()
    {
        c_.Disable({"EditBarsPositionsButton"});
        c_.SetColour("CageMemo", ControlState::Colour::ButtonFace);
        c_.SetCaption("CageMemo", PlainCageText);
        c_.Enable({"Bar_Size_Label", "BarSizeCombo", "XsectNumBarDataEdit", "BarBundleGroup"});
    }

    void ManualBars()
    {
        c_.Enable({"EditBarsPositionsButton"});
        c_.SetColour("CageMemo", ControlState::Colour::Yellow);
        c_.SetCaption("CageMemo", "Use of unsymmetric reinforcement patterns is not recommended for design purposes "
                                  "because unsymmetric cages may torsionally buckle during concrete placement or during "
                                  "removal of of temporary casing.");
        c_.Disable({"Bar_Size_Label", "BarSizeCombo", "XsectNumBarDataEdit", "BarBundleGroup"});
    }

    void ShowCountGroup() { c_.Show({"XsectNumBarDataEdit", "OvcSpinner1", "Label9"}); }

    const SectionPageContext& x_;
    SectionPageRules& r_;
    ControlState& c_;
};

void ApplyFieldSteps(PageBuilder& b, ControlState& c, SectionPageRules& rules, const SectionPageContext& x)
{
    const int type = x.sectionType;
    switch (type) {
    case SectionType::Rectangular:
        c.Hide({"AutoPositionBarsInCircleCheckBox"});
        c.Show({"RebarPatternGroup"});
        b.DisableAllDimensionFields();
        b.EnableRebarFields();
        b.EnableConcreteFields();
        b.Describe(0);
        c.Enable({"XsectWidthDataEdit", "XsectDepthDataEdit"});
        c.Disable({"ConcreteCurveButton", "RebarSizeNumberButton", "ShapeComboBox"});
        b.ShearTopOnly();
        break;
    case SectionType::DrilledShaft:
        c.Show({"AutoPositionBarsInCircleCheckBox"});
        c.Hide({"RebarPatternGroup"});
        if (x.rebarPattern == RectangleBarPattern)
            c.SetItem("RebarPatternGroup", CircleBarPattern);
        b.DisableAllDimensionFields();
        c.Enable({"Label57", "XsectDiamDataEdit"});
        b.EnableRebarFields();
        b.EnableConcreteFields();
        b.Describe(1);
        c.Disable({"ShapeComboBox"});
        b.ShearTopOnly();
        break;
    case SectionType::CasedShaft:
    case SectionType::CasedShaftWithCore:
        if (type == SectionType::CasedShaftWithCore)
            c.Show({"CoreGroup", "FillCoreWithConcreteCheckBox"});
        c.Show({"AutoPositionBarsInCircleCheckBox"});
        c.Hide({"RebarPatternGroup"});
        b.DisableAllDimensionFields();
        b.EnableRebarFields();
        b.EnableConcreteFields();
        b.EnableCasingFields();
        if (type == SectionType::CasedShaft)
            b.DisableCoreFields();
        else
            b.EnableCoreFields();
        if (b.TopSection())
            c.Disable({"ContinueRebarCheckBox"});
        if (type == SectionType::CasedShaft) {
            c.Enable({"XsectDiamDataEdit"});
            b.Describe(2);
        } else {
            b.Describe(3);
            c.Enable({"XsectDiamDataEdit", "XsectCasingWallThickDataEdit", "XsectRebarCoverDataEdit"});
            c.Disable({"ElasticEModulusDataEdit"});
        }
        c.Disable({"ShapeComboBox"});
        b.ShearTopOnly();
        break;
    case SectionType::SteelPipe:
        b.DisableAllDimensionFields();
        b.EnableCasingFields();
        b.DisableCoreFields();
        b.Describe(4);
        c.Disable({"ElasticEModulusDataEdit", "ShapeComboBox", "XsectFyCoreDataEdit", "CoreModulusDataEdit"});
        b.ShearTopOnly();
        break;
    case SectionType::RoundPrestressed:
    case SectionType::HollowRoundPrestressed:
    case SectionType::SquarePrestressed:
    case SectionType::HollowSquarePrestressed:
    case SectionType::OctagonalPrestressed:
    case SectionType::HollowOctagonalPrestressed: {
        const bool square = type == SectionType::SquarePrestressed || type == SectionType::HollowSquarePrestressed;
        const bool withVoid = SectionType::IsHollowPrestressed(type);
        b.DisableAllDimensionFields();
        b.EnableConcreteFields();
        if (square)
            b.EnablePrestressFields();
        else
            b.EnablePrestressFieldsCircle();
        if (withVoid)
            b.EnableCoreVoidField();
        c.Disable({"ContinueRebarCheckBox"});
        b.Describe(type);
        if (type <= SectionType::HollowRoundPrestressed)
            c.Enable({"XsectDiamDataEdit", "XsectRebarCoverDataEdit"});
        else if (square)
            c.Enable({"XsectWidthDataEdit", "XsectChamferDataEdit", "XsectRebarCoverDataEdit"});
        else
            c.Enable({"XsectWidthDataEdit", "XsectRebarCoverDataEdit"});
        if (type >= SectionType::OctagonalPrestressed)
            c.Disable({"EditPrestressingButton"});
        c.Disable({"ShapeComboBox"});
        c.Enable({"PrestressForceDataEdit"});
        b.ShearTopOnly();
        break;
    }
    case SectionType::Elastic:
        rules.drawingEnabled = false;
        b.DisableAllDimensionFields();
        b.SetupElasticSectionPage();
        b.Describe(11);
        b.EnableElasticBoxes();
        c.Disable({"XsectWidthDataEdit", "XsectDiamDataEdit", "SectionTopShearCapDataEdit", "SectionBotShearCapDataEdit"});
        if (x.useLrfd && x.chosenByUser)
            rules.warning = "Piles with elastic sections cannot be analyzed using LRFD analysis because moment "
                            "capacity is not specified or computed.";
        ApplyElasticShapeLabels(rules, x.elasticShapeCode, type);
        break;
    case SectionType::ElasticPlastic:
        b.DisableAllDimensionFields();
        b.Describe(12);
        c.Enable({"SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit", "SectionTopShearCapDataEdit",
                  "SectionBotShearCapDataEdit"});
        b.EnableElasticBoxes();
        c.Disable({"XsectWidthDataEdit", "XsectDiamDataEdit"});
        ApplyElasticShapeLabels(rules, x.elasticShapeCode, type);
        break;
    case SectionType::NonlinearEI:
        b.Describe(13);
        b.DisableAllDimensionFields();
        c.Enable({"Label57", "XsectDiamDataEdit"});
        c.Disable({"ShapeComboBox"});
        b.ShearTopOnly();
        break;
    case SectionType::SteelHStrong:
    case SectionType::SteelHWeak:
        b.DisableAllDimensionFields();
        b.EnableSteelShapeFields();
        b.DisableCoreFields();
        b.Describe(type);
        c.Disable({"ElasticEModulusDataEdit", "ShapeComboBox", "XsectFyCoreDataEdit", "CoreModulusDataEdit"});
        b.ShearTopOnly();
        break;
    case SectionType::RolledShapeStrong:
    case SectionType::RolledShapeWeak:
        b.DisableAllDimensionFields();
        b.DisableCoreFields();
        c.Enable({"XsectFyCasingDataEdit", "XsectPileCasingModulusDataEdit"});
        c.Show({"AISCGroupBox"});
        b.Describe(type);
        c.Disable({"ElasticEModulusDataEdit", "ShapeComboBox", "XsectFyCoreDataEdit", "CoreModulusDataEdit"});
        b.ShearTopOnly();
        b.TakeSteelShape();
        break;
    default:
        // The micropile: its own page, with the size list that selects its casing.
        b.DisableAllDimensionFields();
        c.Enable({"MicroPileSizeLabel", "MicropileCasingComboBox"});
        break;
    }
}

void ApplyCaptions(ControlState& c, int type)
{
    const char* diameter = nullptr;
    const char* width = nullptr;
    const char* depth = nullptr;
    const char* casingWall = "Casing Wall Thickness";
    const char* coreVoid = nullptr;
    const char* cover = "Concrete Cover to Edge of Bar";
    const char* coverHint = nullptr;
    const char* casingYield = nullptr;
    const char* casingModulus = nullptr;
    const char* strandHint = "Recommended minimum of 1 inch or 25 mm";
    switch (type) {
    case SectionType::Rectangular: width = "Section Width"; break;
    case SectionType::DrilledShaft: diameter = "Section Diameter"; coverHint = "Recommended minimum of 3 inches or 75 mm"; break;
    case SectionType::CasedShaft:
        diameter = "Casing Outside Diam.";
        cover = "Concrete Annulus to Edge of Bar";
        coverHint = "Recommended minimum is 4 inches or 100 mm for cased shafts";
        casingYield = "Yield Stress of Casing";
        casingModulus = "Elastic Modulus of Casing";
        break;
    case SectionType::CasedShaftWithCore:
        diameter = "Casing Outside Diam.";
        coreVoid = "Core Diameter";
        cover = "Concrete Annulus to Edge of Bar";
        coverHint = "Recommended minimum cover is 4 inches or 100 mm for cased shafts";
        casingYield = "Yield Stress of Casing";
        casingModulus = "Elastic Modulus of Casing";
        c.SetCaption("XsectFyCoreDataEdit", "Yield Stress of Core/Insert");
        c.SetCaption("CoreModulusDataEdit", "Elastic Modulus of Core/Insert");
        break;
    case SectionType::SteelPipe:
        diameter = "Pipe Outside Diameter";
        casingWall = "Pipe Wall Thickness";
        casingYield = "Yield Stress of Pipe";
        casingModulus = "Elastic Modulus of Pipe";
        break;
    case SectionType::RoundPrestressed:
    case SectionType::HollowRoundPrestressed:
    case SectionType::SquarePrestressed:
    case SectionType::HollowSquarePrestressed:
    case SectionType::OctagonalPrestressed:
    case SectionType::HollowOctagonalPrestressed:
        if (type <= SectionType::HollowRoundPrestressed)
            diameter = "Section Diameter";
        else
            width = "Section Width";
        if (SectionType::IsHollowPrestressed(type))
            coreVoid = "Void Diameter";
        cover = "Concrete Cover to Edge of Strand";
        coverHint = type == SectionType::HollowOctagonalPrestressed ? "" : strandHint;
        break;
    case SectionType::SteelHStrong:
    case SectionType::SteelHWeak:
    case SectionType::RolledShapeStrong:
    case SectionType::RolledShapeWeak:
        width = "Flange Width";
        depth = "Section Depth";
        casingWall = nullptr;
        casingYield = type <= SectionType::SteelHWeak ? "Yield Stress of H Section" : "Yield Stress of AISC Section";
        casingModulus = type <= SectionType::SteelHWeak ? "Elastic Modulus of H Section" : "Elastic Modulus of AISC Section";
        break;
    default:
        return;
    }
    auto caption = [&](const char* box, const char* text) {
        if (text)
            c.SetCaption(box, text);
    };
    caption("XsectDiamDataEdit", diameter);
    caption("XsectWidthDataEdit", width);
    caption("XsectDepthDataEdit", depth);
    caption("XsectCasingWallThickDataEdit", casingWall);
    caption("XsectCoreVoidDiamDataEdit", coreVoid);
    caption("XsectRebarCoverDataEdit", cover);
    caption("XsectFyCasingDataEdit", casingYield);
    caption("XsectPileCasingModulusDataEdit", casingModulus);
    if (coverHint)
        c.SetHint("XsectRebarCoverDataEdit", coverHint);
}

} // namespace

int SectionTypeToRadioIndex(int sectionType)
{
    return RadioItems.ItemOf(sectionType);
}

int RadioIndexToSectionType(int radioIndex)
{
    return RadioItems.CodeOf(radioIndex);
}

std::string SectionTypeDescription(int sectionType)
{
    for (const auto& [type, text] : Descriptions)
        if (type == sectionType)
            return text;
    return {};
}

SectionPageRules SectionTypePageRules(const SectionPageContext& context)
{
    SectionPageRules rules;
    ControlState& c = rules.controls;
    PageBuilder builder(context, rules);
    const int type = context.sectionType;

    c.Disable({"SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit", "SectionTopShearCapDataEdit",
               "SectionBotShearCapDataEdit", "CopyTopToBottomButton"});
    c.Hide({"NumberLegsXDataEdit", "NumberLegsYDataEdit", "OvcSpinner3", "OvcSpinner4", "Label63", "Label62",
            "CoreGroup", "FillCoreWithConcreteCheckBox"});
    if (type != SectionType::Elastic) {
        c.Enable({"SectionTopShearCapDataEdit"});
        c.SetHint("SectionTopShearCapDataEdit", "Enter shear capacity of section for LRFD analysis");
        c.Disable({"SectionBotShearCapDataEdit"});
        c.SetShowHint("SectionBotShearCapDataEdit", false);
        rules.clearElasticSectionsOnly = true;
        if (type == SectionType::ElasticPlastic) {
            c.SetHint("SectionTopShearCapDataEdit", "Enter shear capacity of top of section for LRFD analysis");
            c.Enable({"SectionBotShearCapDataEdit"});
            c.SetShowHint("SectionBotShearCapDataEdit", true);
            c.SetHint("SectionBotShearCapDataEdit", "Enter shear capacity of bottom of section for LRFD analysis");
            c.Show({"SectionBotShearCapDataEdit"});
        }
    }
    c.Hide({"AISCGroupBox"});
    rules.steelShapeInUse = false;

    ApplyFieldSteps(builder, c, rules, context);

    const TypePage page = PageOf(type);
    for (const char* tab : OptionalTabs)
        c.Hide({tab});
    for (const char* tab : page.tabs)
        c.Show({tab});
    if (page.dimensionsCaption)
        c.SetCaption("DimensionsPage", page.dimensionsCaption);
    if (page.typeLabel)
        c.SetCaption("SectionTypeLabel", page.typeLabel);
    ApplyCaptions(c, type);

    rules.drawingEnabled = true;
    return rules;
}

bool BarsPlacedByHand(const SectionRec& s)
{
    return s.i_SectionType == SectionType::Rectangular ? s.i_SectRebarPattern == ManualBarPattern : !s.b_SectRebarInCircle;
}
