/*
 * Works out which controls and tabs of the section editor are enabled, shown and captioned for a
 * section type, and records that as a set of rules rather than acting on any window.
 * SectionTypePageRules starts the rules with common defaults, lets ApplyFieldSteps run the steps
 * of the type's form through PageBuilder, then sets tabs and captions from the type table. The
 * steps share one ControlState, and many name the same control twice, so the order of the calls
 * decides the result. The remaining functions convert between type codes and radio items, and
 * answer questions about how bars are placed.
 */
#include "section/SectionTypePages.h"

#include "model/InputCodes.h"
#include "model/SectionRec.h"
#include "model/SectionTypes.h"
#include "section/RebarRules.h"


// Built once during static initialization, so SectionTypes() must already be usable then. The
// array starts out null, and an item that no type claims stays null. Where two types claim the
// same item, the later name wins here, while RadioIndexToSectionType returns the earlier type.
const std::array<const char*, NumSectionGroupItems> SectionGroupItems = [] {
    std::array<const char*, NumSectionGroupItems> items{};
    for (const SectionTypeInfo& type : SectionTypes())
        if (type.groupItem < NumSectionGroupItems)
            items[static_cast<std::size_t>(type.groupItem)] = type.name;
    return items;
}();

namespace {

// The tab of each page, in the order of `SectionPage`.
const char* const OptionalTabs[] = {"ConcretePage", "ReinforcementPage", "PrestressingPage", "CasingPage",
                                    "MicropilePage", "Nonlinear_EI_TabSheet", "ConfinedPage"};

// The enumerator's value is the index and it isn't range-checked, so a new page needs its tab at
// the same position in OptionalTabs.
const char* TabOf(SectionPage page) { return OptionalTabs[static_cast<std::size_t>(page)]; }

// A code that names no type is shown as the micropile, the type that has no item of its own.
const SectionTypeInfo& TypeOf(int code)
{
    const SectionTypeInfo* type = FindSectionType(code);
    // The fallback is dereferenced without a test, so the type table must keep its micropile
    // entry.
    return type ? *type : *FindSectionType(SectionType::Micropile);
}

// The routines below are the field groups of the editor, applied in the order a type's rules name them.
class PageBuilder {
public:
    // Context and rules are held by reference, and c_ is the control state inside the same rules,
    // so both objects must outlive the builder.
    PageBuilder(const SectionPageContext& context, SectionPageRules& rules) : x_(context), r_(rules), c_(rules.controls) {}

    // The blank slate each form begins from: a form calls this first and then enables what it
    // needs, since calling it later would undo those steps. It also switches off the shear
    // capacity boxes that SectionTypePageRules enabled earlier. CoreModulusDataEdit is not in
    // these lists, so forms without a core have to disable it themselves.
    void DisableAllDimensionFields()
    {
        // Blanks the type label, so a label has to be set after this call to remain.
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
        // There is no section above the first to copy from: section 1 keeps the button hidden, and
        // section 2 onwards shows it.
        c_.SetVisible("CopyConcretePropertiesButton", !TopSection());
        c_.Disable({"OverrideConcreteTensionCheckBox", "ConcreteCurveButton"});
        c_.Enable({"XsectAggregateSizeDataEdit"});
    }

    // Enables the common reinforcement fields, then lets the bar placement take some of them back.
    // A rectangular section chooses by its rebar pattern, and other forms by the flag for bars
    // placed automatically in a circle. The context is only read, so the rules must be rebuilt
    // when the pattern or the flag changes.
    void EnableRebarFields()
    {
        c_.SetEnabled("ContinueRebarCheckBox", !TopSection());
        c_.Enable({"RebarSizeNumberButton", "Bar_Size_Label", "BarSizeCombo", "Concrete_Cover_Label",
                   "XsectRebarCoverDataEdit", "Label9", "XsectNumBarDataEdit", "Label10", "XsectAggregateSizeDataEdit",
                   "BarBundleGroup", "OffsetCheckBox", "AutoPositionBarsInCircleCheckBox", "RebarPatternGroup",
                   "CageMemo"});
        // Both the single bar count and the separate X and Y counts are hidden first, so that the
        // branch taken below leaves just the kind it uses on view.
        c_.Hide({"XsectNumBarDataEdit", "OvcSpinner1", "Label9", "XsectNumBarXDataEdit", "OvcSpinner5", "Label70",
                 "XsectNumBarYDataEdit", "OvcSpinner6", "Label71"});
        // Outside the rectangular form the rebar pattern is ignored. A drilled shaft with the
        // circle flag off gets manual bars whatever pattern the context holds.
        if (!IsOfForm(x_.sectionType, SectionForm::Rectangular)) {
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
            // The leg counts are shown in this branch alone. SectionTypePageRules hides them
            // before the steps run, so they disappear again when another pattern or type is
            // chosen.
            c_.Show({"NumberLegsXDataEdit", "NumberLegsYDataEdit", "OvcSpinner3", "OvcSpinner4", "Label63", "Label62"});
            c_.Disable({"RebarTypeRadioGroup"});
            // The group is locked for this pattern, so its item is set here because the user
            // cannot change it. The circle pattern unlocks the group again.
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

    // Resets the fields that the core kinds share, then enables those of the chosen core. Width,
    // depth, flange and web here describe an H core within the casing, using the same boxes that a
    // steel H section uses for itself. Yield stress and modulus are enabled whatever the core item
    // is, even for one that matches no case.
    void EnableCoreFields()
    {
        c_.Disable({"XsectCoreVoidDiamDataEdit", "XsectCoreWallThickDataEdit", "XsectWidthDataEdit",
                    "XsectDepthDataEdit", "FlangeThicknessDataEdit", "WebThicknessDataEdit"});
        c_.Hide({"AISCGroupBox"});
        switch (x_.coreItem) {
        case CoreType::Pipe:
            c_.Enable({"XsectCoreVoidDiamDataEdit", "XsectCoreWallThickDataEdit"});
            break;
        case CoreType::SteelHStrong:
        case CoreType::SteelHWeak:
            c_.Enable({"XsectWidthDataEdit", "XsectDepthDataEdit", "FlangeThicknessDataEdit", "WebThicknessDataEdit"});
            break;
        case CoreType::RolledShapeStrong:
        case CoreType::RolledShapeWeak:
            // A rolled shape gets its selection box instead of editable dimensions. The width,
            // depth, flange and web boxes stay disabled from the reset above.
            c_.Show({"AISCGroupBox"});
            UseChosenSteelShape();
            break;
        default:
            break;
        }
        c_.Enable({"XsectFyCoreDataEdit", "CoreModulusDataEdit"});
        c_.Show({"FillCoreWithConcreteCheckBox"});
    }

    // Also disables the core void diameter, which a hollow prestressed pile uses too, so a form
    // that needs the void must enable it after this call.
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

    // For outlines other than square: the strand pattern is fixed to item 0 and the group locked.
    // The locking has to follow EnablePrestressFields, which enables that group.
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
        // Set after DisableAllDimensionFields, which would otherwise blank it.
        c_.SetCaption("SectionTypeLabel", "Elastic Pile (non-yielding)");
        Describe(11);
        EnableElasticBoxes();
        c_.Disable({"XsectWidthDataEdit", "XsectDiamDataEdit"});
    }

    // Shared by the elastic and elastic-plastic forms. Moment and shear capacities are left out
    // because the two forms differ there: the elastic-plastic form enables them and the elastic
    // form does not. Callers disable the ordinary width and diameter boxes afterwards.
    void EnableElasticBoxes()
    {
        c_.Enable({"StructuralShapeLabel", "CopyTopToBottomButton", "ShapeComboBox", "ComputeInertiaButton", "Label18",
                   "Label20", "Label21", "Label22", "Label23", "AtBottomLabel", "SectionTopWidthDataEdit",
                   "SectionBottomWidthDataEdit", "SectionTopAreaDataEdit", "SectionBottomAreaDataEdit",
                   "SectionTopInertiaDataEdit", "SectionBottomInertiaDataEdit", "ElasticEModulusDataEdit"});
    }

    // Forms call this after DisableAllDimensionFields, which has switched off both shear boxes, to
    // give back the one at the top.
    void ShearTopOnly()
    {
        c_.Enable({"SectionTopShearCapDataEdit"});
        c_.Disable({"SectionBotShearCapDataEdit"});
    }

    // The memo's colour is left alone for the nonlinear EI form; the other forms set it to the
    // information background.
    void Describe(int type)
    {
        c_.SetCaption("ShapeMemo", SectionTypeDescription(type));
        if (!IsOfForm(type, SectionForm::NonlinearEI))
            c_.SetColour("ShapeMemo", ControlState::Colour::InfoBackground);
    }

    // Only raises flags for whoever receives the rules; the shape's dimensions are not looked up
    // here. It has to run after SectionTypePageRules has cleared steelShapeInUse.
    void UseChosenSteelShape()
    {
        r_.steelShapeInUse = true;
        r_.takeSteelShape = true;
    }

    bool TopSection() const { return x_.sectionNumber == 1; }

private:
    // The counterpart of ManualBars. Each sets the same controls the opposite way and replaces the
    // memo's text and colour, so nothing of the other mode is left behind.
    void AutomaticBars()
    {
        c_.Disable({"EditBarsPositionsButton"});
        c_.SetColour("CageMemo", ControlState::Colour::ButtonFace);
        c_.SetCaption("CageMemo", PlainCageText);
        c_.Enable({"Bar_Size_Label", "BarSizeCombo", "XsectNumBarDataEdit", "BarBundleGroup"});
    }

    // Bar size, count and bundling are disabled because the bars are edited one by one through the
    // positions button. EnableRebarFields enables some of these controls first, so this has to run
    // after that.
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

// Runs the steps of one form. In each case the calls that narrow a form down come last, because
// the shared enabling steps before them would switch the same controls back on.
void ApplyFieldSteps(PageBuilder& b, ControlState& c, SectionPageRules& rules, const SectionPageContext& x)
{
    const SectionTypeInfo& info = TypeOf(x.sectionType);
    // Taken from the resolved type, not from the context, so an unknown code continues with the
    // micropile's own code.
    const int type = info.code;
    switch (info.form) {
    case SectionForm::Rectangular:
        c.Hide({"AutoPositionBarsInCircleCheckBox"});
        c.Show({"RebarPatternGroup"});
        b.DisableAllDimensionFields();
        b.EnableRebarFields();
        b.EnableConcreteFields();
        b.Describe(0);
        c.Enable({"XsectWidthDataEdit", "XsectDepthDataEdit"});
        // EnableRebarFields has just enabled RebarSizeNumberButton, so disabling it must stay
        // below that call.
        c.Disable({"ConcreteCurveButton", "RebarSizeNumberButton", "ShapeComboBox"});
        b.ShearTopOnly();
        break;
    case SectionForm::DrilledShaft:
        c.Show({"AutoPositionBarsInCircleCheckBox"});
        c.Hide({"RebarPatternGroup"});
        // The pattern group is hidden for this form, so a rectangular pattern carried over from a
        // rectangular section is put back to the circle. This sets the control only; the bar
        // fields below follow the circle flag in the context.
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
    case SectionForm::CasedShaft:
    case SectionForm::CasedShaftWithCore: {
        // The two cased forms share their steps. The core version also shows the core controls,
        // which SectionTypePageRules hid beforehand, and enables the fields of the chosen core.
        const bool withCore = info.form == SectionForm::CasedShaftWithCore;
        if (withCore)
            c.Show({"CoreGroup", "FillCoreWithConcreteCheckBox"});
        c.Show({"AutoPositionBarsInCircleCheckBox"});
        c.Hide({"RebarPatternGroup"});
        b.DisableAllDimensionFields();
        b.EnableRebarFields();
        b.EnableConcreteFields();
        b.EnableCasingFields();
        if (withCore)
            b.EnableCoreFields();
        else
            b.DisableCoreFields();
        if (b.TopSection())
            c.Disable({"ContinueRebarCheckBox"});
        b.Describe(type);
        if (withCore) {
            c.Enable({"XsectDiamDataEdit", "XsectCasingWallThickDataEdit", "XsectRebarCoverDataEdit"});
            c.Disable({"ElasticEModulusDataEdit"});
        } else {
            c.Enable({"XsectDiamDataEdit"});
        }
        c.Disable({"ShapeComboBox"});
        b.ShearTopOnly();
        break;
    }
    case SectionForm::SteelPipe:
        b.DisableAllDimensionFields();
        b.EnableCasingFields();
        b.DisableCoreFields();
        b.Describe(type);
        // CoreModulusDataEdit is the one that must be named here or in DisableCoreFields, as the
        // general reset doesn't cover it.
        c.Disable({"ElasticEModulusDataEdit", "ShapeComboBox", "XsectFyCoreDataEdit", "CoreModulusDataEdit"});
        b.ShearTopOnly();
        break;
    // Three outlines, each solid or hollow, are handled together. For example, a hollow octagon
    // has its strand pattern fixed to item 0, gets the void diameter, and then width and cover,
    // but neither a chamfer nor a diameter. Only a square keeps the choice of strand pattern and
    // has a chamfer, and only a round pile has a diameter.
    case SectionForm::Prestressed: {
        const bool square = info.outline == PrestressOutline::Square;
        b.DisableAllDimensionFields();
        b.EnableConcreteFields();
        if (square)
            b.EnablePrestressFields();
        else
            b.EnablePrestressFieldsCircle();
        if (info.hollow)
            b.EnableCoreVoidField();
        c.Disable({"ContinueRebarCheckBox"});
        b.Describe(type);
        if (info.outline == PrestressOutline::Round)
            c.Enable({"XsectDiamDataEdit", "XsectRebarCoverDataEdit"});
        else if (square)
            c.Enable({"XsectWidthDataEdit", "XsectChamferDataEdit", "XsectRebarCoverDataEdit"});
        else
            c.Enable({"XsectWidthDataEdit", "XsectRebarCoverDataEdit"});
        if (info.outline == PrestressOutline::Octagon)
            c.Disable({"EditPrestressingButton"});
        c.Disable({"ShapeComboBox"});
        c.Enable({"PrestressForceDataEdit"});
        b.ShearTopOnly();
        break;
    }
    case SectionForm::Elastic:
        rules.drawingEnabled = false;
        b.DisableAllDimensionFields();
        b.SetupElasticSectionPage();
        b.Describe(type);
        b.EnableElasticBoxes();
        // Follows EnableElasticBoxes, so the top and bottom dimension boxes remain the ones in
        // use. An elastic section has no capacity to enter, hence both shear boxes are off.
        c.Disable({"XsectWidthDataEdit", "XsectDiamDataEdit", "SectionTopShearCapDataEdit", "SectionBotShearCapDataEdit"});
        // Both conditions are needed: merely showing an existing elastic section under LRFD gives
        // no warning, while choosing the type does.
        if (x.useLrfd && x.chosenByUser)
            rules.warning = "Piles with elastic sections cannot be analyzed using LRFD analysis because moment "
                            "capacity is not specified or computed.";
        ApplyElasticShapeLabels(rules, x.elasticShapeCode, type);
        break;
    case SectionForm::ElasticPlastic:
        b.DisableAllDimensionFields();
        b.Describe(type);
        // Both ends take a moment and a shear capacity, so ShearTopOnly is not used for this form.
        c.Enable({"SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit", "SectionTopShearCapDataEdit",
                  "SectionBotShearCapDataEdit"});
        b.EnableElasticBoxes();
        c.Disable({"XsectWidthDataEdit", "XsectDiamDataEdit"});
        ApplyElasticShapeLabels(rules, x.elasticShapeCode, type);
        break;
    case SectionForm::NonlinearEI:
        b.Describe(type);
        b.DisableAllDimensionFields();
        c.Enable({"Label57", "XsectDiamDataEdit"});
        c.Disable({"ShapeComboBox"});
        b.ShearTopOnly();
        break;
    case SectionForm::SteelH:
        b.DisableAllDimensionFields();
        b.EnableSteelShapeFields();
        b.DisableCoreFields();
        b.Describe(type);
        c.Disable({"ElasticEModulusDataEdit", "ShapeComboBox", "XsectFyCoreDataEdit", "CoreModulusDataEdit"});
        b.ShearTopOnly();
        break;
    // Unlike the steel H form, whose dimensions are typed in, this one leaves width, depth, flange
    // and web disabled and relies on the chosen shape. Only yield stress and modulus can be
    // edited.
    case SectionForm::RolledShape:
        b.DisableAllDimensionFields();
        b.DisableCoreFields();
        c.Enable({"XsectFyCasingDataEdit", "XsectPileCasingModulusDataEdit"});
        c.Show({"AISCGroupBox"});
        b.Describe(type);
        c.Disable({"ElasticEModulusDataEdit", "ShapeComboBox", "XsectFyCoreDataEdit", "CoreModulusDataEdit"});
        b.ShearTopOnly();
        b.UseChosenSteelShape();
        break;
    case SectionForm::Micropile:
        // Its own page, with the size list that selects its casing.
        b.DisableAllDimensionFields();
        c.Enable({"MicroPileSizeLabel", "MicropileCasingComboBox"});
        break;
    }
}

// Applies the captions a type supplies. A null text adds no caption to the rules, so the box isn't
// renamed on behalf of that type.
void ApplyCaptions(ControlState& c, const SectionCaptions& captions)
{
    auto caption = [&](const char* box, const char* text) {
        if (text)
            c.SetCaption(box, text);
    };
    caption("XsectDiamDataEdit", captions.diameter);
    caption("XsectWidthDataEdit", captions.width);
    caption("XsectDepthDataEdit", captions.depth);
    caption("XsectCasingWallThickDataEdit", captions.casingWall);
    caption("XsectCoreVoidDiamDataEdit", captions.coreVoid);
    caption("XsectRebarCoverDataEdit", captions.cover);
    caption("XsectFyCasingDataEdit", captions.casingYield);
    caption("XsectPileCasingModulusDataEdit", captions.casingModulus);
    caption("XsectFyCoreDataEdit", captions.coreYield);
    caption("CoreModulusDataEdit", captions.coreModulus);
    if (captions.coverHint)
        c.SetHint("XsectRebarCoverDataEdit", captions.coverHint);
}

} // namespace

// A code that names no type gives 0, the same result as a type whose item is 0, so the caller
// can't tell the two apart.
int SectionTypeToRadioIndex(int sectionType)
{
    const SectionTypeInfo* type = FindSectionType(sectionType);
    return type ? type->groupItem : 0;
}

// The first type in table order with this item is returned, and 0 when none has it. Converting a
// code to an item and back gives the same code only if no earlier type shares the item.
int RadioIndexToSectionType(int radioIndex)
{
    for (const SectionTypeInfo& type : SectionTypes())
        if (type.groupItem == radioIndex)
            return type.code;
    return 0;
}

// An unknown code gives an empty text, unlike the page rules, which fall back to the micropile.
std::string SectionTypeDescription(int sectionType)
{
    const SectionTypeInfo* type = FindSectionType(sectionType);
    return type ? type->description : "";
}

// Builds the complete rules in layers: defaults, the steps of the form, tabs, then captions. Later
// layers must stay later, because the steps reset controls that the type table then has the last
// word on.
SectionPageRules SectionTypePageRules(const SectionPageContext& context)
{
    SectionPageRules rules;
    ControlState& c = rules.controls;
    PageBuilder builder(context, rules);
    const SectionTypeInfo& type = TypeOf(context.sectionType);

    c.Disable({"SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit", "SectionTopShearCapDataEdit",
               "SectionBotShearCapDataEdit", "CopyTopToBottomButton"});
    c.Hide({"NumberLegsXDataEdit", "NumberLegsYDataEdit", "OvcSpinner3", "OvcSpinner4", "Label63", "Label62",
            "CoreGroup", "FillCoreWithConcreteCheckBox"});
    // True for every form but the elastic one, including elastic-plastic.
    rules.clearElasticSectionsOnly = type.form != SectionForm::Elastic;
    if (type.shear != ShearCapacities::None) {
        // The steps disable this box again in their general reset, and the forms that take a shear
        // capacity enable it once more. The hints set here are untouched by the steps and
        // therefore remain.
        c.Enable({"SectionTopShearCapDataEdit"});
        c.SetHint("SectionTopShearCapDataEdit", "Enter shear capacity of section for LRFD analysis");
        c.Disable({"SectionBotShearCapDataEdit"});
        c.SetShowHint("SectionBotShearCapDataEdit", false);
        // Replaces the single-value hint with one for each end. For a type with one value, the
        // bottom box stays disabled and its hint is turned off.
        if (type.shear == ShearCapacities::TopAndBottom) {
            c.SetHint("SectionTopShearCapDataEdit", "Enter shear capacity of top of section for LRFD analysis");
            c.Enable({"SectionBotShearCapDataEdit"});
            c.SetShowHint("SectionBotShearCapDataEdit", true);
            c.SetHint("SectionBotShearCapDataEdit", "Enter shear capacity of bottom of section for LRFD analysis");
            c.Show({"SectionBotShearCapDataEdit"});
        }
    }
    c.Hide({"AISCGroupBox"});
    rules.steelShapeInUse = false;

    // Must come after the defaults above, since a rolled shape shows the AISC group and sets
    // steelShapeInUse again.
    ApplyFieldSteps(builder, c, rules, context);

    // All the optional tabs are hidden before the type's own are shown, so the table's page list
    // alone decides which are visible, whatever tabs the steps hid.
    for (const char* tab : OptionalTabs)
        c.Hide({tab});
    for (SectionPage page : type.pages)
        c.Show({TabOf(page)});
    if (type.dimensionsCaption)
        c.SetCaption("DimensionsPage", type.dimensionsCaption);
    // Comes after the steps because they blank the label. A type without a label text keeps what
    // the steps left there.
    if (type.typeLabel)
        c.SetCaption("SectionTypeLabel", type.typeLabel);
    ApplyCaptions(c, type.captions);

    rules.drawingEnabled = true;
    return rules;
}

// Two different fields of the record hold the answer. A rectangular section is judged by its
// pattern, and other forms by the circle flag, so a drilled shaft with the flag set gives false
// even if its pattern field holds ManualBarPattern.
bool BarsPlacedByHand(const SectionRec& s)
{
    return IsOfForm(s.i_SectionType, SectionForm::Rectangular) ? s.i_SectRebarPattern == ManualBarPattern : !s.b_SectRebarInCircle;
}

// True for a rectangular section with the rectangle or the manual pattern, since only the circle
// pattern is excluded. Other forms give false for any pattern item.
bool HoopsOnly(int sectionType, int rebarPatternItem)
{
    return IsOfForm(sectionType, SectionForm::Rectangular) && rebarPatternItem != CircleBarPattern;
}
