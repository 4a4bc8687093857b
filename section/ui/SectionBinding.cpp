#include "section/ui/SectionBinding.h"

#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "model/BarLayouts.h"
#include "model/InputCodes.h"
#include "model/RebarTables.h"
#include "model/SectionTypes.h"
#include "model/StrandTables.h"
#include "section/SectionScene.h"
#include "section/SectionTypePages.h"
#include "components/ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <cmath>
#include <string_view>

namespace {

// The loss of prestress is a fraction of the force before losses; the box holds it to a quarter.
constexpr const char* PrestressLossBox = "SectPrestressLossDataEdit";
constexpr Real MaxPrestressLoss = 0.25L;
constexpr const char* PrestressLossHint = "Enter as decimal 0 to 0.25";

struct RealBox {
    const char* name;
    Real SectionRec::*field;
    const char* caption;
    const char* units;
};

// The boxes of real fields, page by page in the order the section is shown.
const RealBox RealBoxes[] = {
    {"SectionLengthDataEdit", &SectionRec::SectLength, "Length of Section", "L2"},
    {"SectionTopWidthDataEdit", &SectionRec::SectEWidthTop, "Elastic Sect. Width", "L1"},
    {"SectionBottomWidthDataEdit", &SectionRec::SectEWidthBot, "", "L1"},
    {"SectionTopAreaDataEdit", &SectionRec::SectEAreaTop, "Area", "L1^2"},
    {"SectionBottomAreaDataEdit", &SectionRec::SectEAreaBot, "", "L1^2"},
    {"SectionTopInertiaDataEdit", &SectionRec::SectEInertiaTop, "Mom. of Inertia", "L1^4"},
    {"SectionBottomInertiaDataEdit", &SectionRec::SectEInertiaBot, "", "L1^4"},
    {"SectionTopCapacityDataEdit", &SectionRec::SectTopMomentCapacity, "Plas. Mom. Cap.", "L-F"},
    {"SectionBottomCapacityDataEdit", &SectionRec::SectBotMomentCapacity, "", "L-F"},
    {"SectionTopShearCapDataEdit", &SectionRec::SectTopShearCapacity, "Shear Capacity", "F"},
    {"SectionBotShearCapDataEdit", &SectionRec::SectBotShearCapacity, "", "F"},
    {"TopDimDataEdit", &SectionRec::SectTopDim, "Elas. Section Depth", "L1"},
    {"BotDimDataEdit", &SectionRec::SectBotDim, "", "L1"},
    {"XsectDiamDataEdit", &SectionRec::SectWidthDiameter, "Section Diameter", "L1"},
    {"XsectWidthDataEdit", &SectionRec::SectRectWidth, "Section Width", "L1"},
    {"XsectDepthDataEdit", &SectionRec::SectRectDepth, "Section Depth", "L1"},
    {"XsectChamferDataEdit", &SectionRec::SectChamfer, "Corner Chamfer", "L1"},
    {"XsectCasingWallThickDataEdit", &SectionRec::SectCasingWallThick, "Casing Wall Thickness", "L1"},
    {"XsectCoreWallThickDataEdit", &SectionRec::SectCoreWallThick, "Core Wall Thickness", "L1"},
    {"FlangeThicknessDataEdit", &SectionRec::FlangeThickness, "Flange Thickness", "L1"},
    {"WebThicknessDataEdit", &SectionRec::WebThickness, "Web Thickness", "L1"},
    {"ElasticEModulusDataEdit", &SectionRec::ElasticSectionModulus, "Elastic Mod.", "F/L^2"},
    {"XsectFPrimeCDataEdit", &SectionRec::SectFpc, "Compressive Strength", "F/L^2"},
    {"XsectAggregateSizeDataEdit", &SectionRec::SectMaxAggSize, "Max. Coarse Aggregate Size", "L1"},
    {"ConcreteTensileStrengthDataEdit", &SectionRec::SectConcTensStrength, "Tensile Strength", "F/L^2"},
    {"XSectBarAreaDataEdit", &SectionRec::SectBarArea, "Bar Area", "L1^2"},
    {"XsectRebarCoverDataEdit", &SectionRec::SectRebarCover, "Concrete Cover to Edge of Bar", "L1"},
    {"XSectFyBarDataEdit", &SectionRec::SectFyBar, "Yield Stress", "F/L^2"},
    {"RebarModulusDataEdit", &SectionRec::SectRebarModulus, "Elastic Modulus", "F/L^2"},
    {"CageOffsetDataEdit", &SectionRec::SectRebarOffset, "Offset", "L1"},
    {"BarAreaConfinedDataEdit", &SectionRec::SectConfBarArea, "Bar Area", "L1^2"},
    {"YieldStressDataEdit", &SectionRec::SectConfFyBar, "Yield Stress", "F/L^2"},
    {"fufyDataEdit", &SectionRec::SectConfFuFyBar, "fu/fy", ""},
    {"EshDataEdit", &SectionRec::SectConfEshBar, "esh", ""},
    {"EsuDataEdit", &SectionRec::SectConfEsuBar, "esu", ""},
    {"SpacingDataEdit", &SectionRec::SectConfSpacing, "Spacing", "L1"},
    {"StrandCoverDataEdit", &SectionRec::SectStrandCover, "Cover Over Strands", "L1"},
    {"PrestressForceDataEdit", &SectionRec::SectPrestressForce, "Prestress Force Before Losses", "F"},
    {PrestressLossBox, &SectionRec::SectPrestressLoss, "Fraction of Loss of Prestress", ""},
    {"XsectFyCasingDataEdit", &SectionRec::SectFyCasing, "Yield Stress of Casing", "F/L^2"},
    {"XsectFyCoreDataEdit", &SectionRec::SectFyCore, "Yield Stress of Core", "F/L^2"},
    {"XsectPileCasingModulusDataEdit", &SectionRec::SectPileCasingModulus, "Elastic Modulus of Casing", "F/L^2"},
    {"CoreModulusDataEdit", &SectionRec::SectEmodCore, "Elastic Modulus of Core", "F/L^2"},
    {"AllThreadFyDataEdit", &SectionRec::SectMPFyBar, "Yield Stress of Bars", "F/L^2"},
    {"MPAllThreadEmodDataEdit", &SectionRec::SectMPEmodBar, "Elastic Modulus of Bars", "F/L^2"},
    {"MPCasingDiamDataEdit", &SectionRec::SectMPCasingDiameter, "Casing Outside Diameter", "L1"},
    {"MPWallThickDataEdit", &SectionRec::SectMPCasingWallThick, "Casing Wall Thickness", "L1"},
    {"MPCasingFyDataEdit", &SectionRec::SectMPFyCasing, "Yield Stress of Casing", "F/L^2"},
    {"MPCasingModulusDataEdit", &SectionRec::SectMPCasingModulus, "Young's Modulus of Casing", "F/L^2"},
    {"SectMPFpcDataEdit", &SectionRec::SectMPFpc, "Grout Strength", "F/L^2"},
};

// The area of a user-defined bar.
constexpr const char* BarAreaBox = "XSectBarAreaDataEdit";

// The box whose field depends on the section type.
constexpr const char* CoreVoidBox = "XsectCoreVoidDiamDataEdit";

struct IntegerBox {
    const char* name;
    int SectionRec::*field;
    const char* caption;
};

// XsectNumBarDataEdit and MPBarNumDataEdit have rules of their own below.
const IntegerBox IntegerBoxes[] = {
    {"XsectNumBarXDataEdit", &SectionRec::i_SectRebarNumberX, "Number of Bars X"},
    {"XsectNumBarYDataEdit", &SectionRec::i_SectRebarNumberY, "Number of Bars Y"},
    {"NumberTransReinfDataEdit", &SectionRec::i_SectConfBarnumber, "Number of Transverse Bars"},
    {"NumberLegsXDataEdit", &SectionRec::i_SectConfLegsX, "Number of Legs X"},
    {"NumberLegsYDataEdit", &SectionRec::i_SectConfLegsY, "Number of Legs Y"},
    {"StrandNumberDataEdit", &SectionRec::i_SectNumStrands, "Number of Strands/PS Bars"},
};

struct CheckBinding {
    const char* name;
    bool SectionRec::*field;
};

const CheckBinding Checks[] = {
    {"OverrideConcreteTensionCheckBox", &SectionRec::b_UseDefaultConcTensileStrength},
    {"ConcreteCurveCheckBox", &SectionRec::b_InputConcreteStressStrain},
    {"ContinueRebarCheckBox", &SectionRec::b_SectRebarContinue},
    {"OffsetCheckBox", &SectionRec::b_SectRebarOffset},
    {"AutoPositionBarsInCircleCheckBox", &SectionRec::b_SectRebarInCircle},
    {"ConfinedCheckBox", &SectionRec::b_SectConfined},
    {"StrainHardeningCheckBox", &SectionRec::b_SectUseHardening},
    {"AutoPositionStrandsCheckBox", &SectionRec::b_AutoPositionStrands},
    {"FillCoreWithConcreteCheckBox", &SectionRec::b_FillCoreWithConcrete},
    {"MPGroutInputCheckBox", &SectionRec::b_InputMPGroutCurve},
};

// Radio groups and lists whose item is the field plus an offset.
struct ItemBinding {
    const char* name;
    int SectionRec::*field;
    int offset;
};

const ItemBinding Items[] = {
    {"CoreGroup", &SectionRec::i_CoreType, 0},
    {"BarSizeCombo", &SectionRec::i_SectBarSize, 0},
    {"BarBundleGroup", &SectionRec::i_SectNumBarsInBundle, -1},
    {"RebarPatternGroup", &SectionRec::i_SectRebarPattern, 0},
    {"RebarTypeRadioGroup", &SectionRec::i_SectConfRebarType, -1},
    {"BarSizeConfinedComboBox", &SectionRec::i_SectConfBarSize, 0},
    {"StrandFamilyTypeGroup", &SectionRec::i_StrandFamilyType, 0},
    {"PS_Strand_Size_ComboBox", &SectionRec::i_StrandSizeNdxInFamily, 0},
    {"StrandPatternRadioGroup", &SectionRec::i_StrandPatternType, 0},
    {"AllThreadTypeRadioGroup", &SectionRec::MPBarTypeIndex, 0},
    {"MicropileCasingComboBox", &SectionRec::MPCasingSizeNdx, 0},
};

// The bar-size list of each micropile bar type.
const char* const MicropileBarLists[] = {"MPBarComboBox", "MPGr75ComboBox", "MPGr150ComboBox"};

const char* const BundleCaptions[] = {"Number of Bars", "Number of 2-Bar Bundles", "Number of 3-Bar Bundles"};

int ItemOf(const QWidget* widget)
{
    if (auto* group = qobject_cast<const RadioGroup*>(widget))
        return group->ItemIndex();
    return static_cast<const QComboBox*>(widget)->currentIndex();
}

void SetItemOf(QWidget* widget, int item)
{
    if (auto* group = qobject_cast<RadioGroup*>(widget)) {
        group->SetItemIndex(item);
        return;
    }
    auto* combo = static_cast<QComboBox*>(widget);
    combo->setCurrentIndex(item >= 0 && item < combo->count() ? item : -1);
}

int Rounded(Real value)
{
    return static_cast<int>(std::lround(static_cast<double>(value)));
}

} // namespace

template <typename T>
T* SectionBinding::Control(const char* name) const
{
    T* control = root_.findChild<T*>(QString::fromLatin1(name));
    if (!control)
        throw std::logic_error(std::string("The section editor has no control ") + name);
    return control;
}

void SectionBinding::ConfigureBoxes(int units)
{
    units_ = units;
    for (const RealBox& b : RealBoxes) {
        auto* box = Control<TDataEdit>(b.name);
        box->SetUnits(units);
        box->SetUnitsString(b.units);
    }
    auto* loss = Control<TDataEdit>(PrestressLossBox);
    loss->SetMinVal(0);
    loss->SetMaxVal(MaxPrestressLoss);
    auto* coreVoid = Control<TDataEdit>(CoreVoidBox);
    coreVoid->SetUnits(units);
    coreVoid->SetUnitsString("L1");
    for (const IntegerBox& b : IntegerBoxes)
        Control<TDataEdit>(b.name)->SetIntegerOnly(true);
    for (const char* name : {"XsectNumBarDataEdit", "MPBarNumDataEdit"})
        Control<TDataEdit>(name)->SetIntegerOnly(true);
    ResetCaptions();
}

void SectionBinding::ResetCaptions()
{
    for (const RealBox& b : RealBoxes) {
        auto* box = Control<TDataEdit>(b.name);
        if (*b.caption)
            box->SetCaption(b.caption);
        box->setToolTip({});
    }
    Control<TDataEdit>(CoreVoidBox)->SetCaption("Core Void Diameter");
    Control<TDataEdit>(PrestressLossBox)->setToolTip(PrestressLossHint);
    for (const IntegerBox& b : IntegerBoxes)
        Control<TDataEdit>(b.name)->SetCaption(b.caption);
    Control<TDataEdit>("MPBarNumDataEdit")->SetCaption("Number of Bars");
    // The count box counts bars or bundles, as the bundle group says.
    const int bundle = ItemOf(Control<QWidget>("BarBundleGroup"));
    Control<TDataEdit>("XsectNumBarDataEdit")->SetCaption(BundleCaptions[bundle >= 0 && bundle < 3 ? bundle : 0]);
}

void SectionBinding::ShowValue(const char* name, Real value)
{
    auto* box = Control<TDataEdit>(name);
    box->SetNumber(value);
    // A box keeps its value within its range: what it shows, and not the value it was given, is stored.
    shown_[box] = {box->text(), box->Number()};
}

void SectionBinding::ShowInteger(const char* name, int value)
{
    ShowValue(name, value);
}

std::optional<Real> SectionBinding::BoxValue(const char* name, std::vector<std::string>* unreadable) const
{
    auto* box = Control<TDataEdit>(name);
    if (auto it = shown_.find(box); it != shown_.end() && it->second.first == box->text())
        return it->second.second;
    try {
        return box->Number();
    } catch (const std::exception& e) {
        if (!unreadable)
            throw EBoxEntryError(name, e.what());
        unreadable->push_back(name);
        return std::nullopt;
    }
}

void SectionBinding::FillStrandSizes(int family)
{
    auto* combo = Control<QComboBox>("PS_Strand_Size_ComboBox");
    const int item = combo->currentIndex();
    combo->clear();
    if (family >= 0 && family < NumStrandFamilies)
        for (int i = 0; i < StrandFamilySize(family); ++i)
            combo->addItem(QString::fromStdString(StrandName(StrandTableIndex(family, i))));
    combo->setCurrentIndex(item < combo->count() ? item : -1);
}

void SectionBinding::Show(const SectionRec& s)
{
    shown_.clear();
    // A type the group does not offer (the micropile) leaves no item chosen.
    const int typeItem = SectionTypeToRadioIndex(s.i_SectionType);
    SetItemOf(Control<QWidget>("SectionGroup"), typeItem < NumSectionGroupItems ? typeItem : -1);
    Control<QComboBox>("ShapeComboBox")->setCurrentIndex(ShapeCodeToComboIndex(s.i_Geometric_Shape));
    FillStrandSizes(s.i_StrandFamilyType);

    for (const RealBox& b : RealBoxes)
        ShowValue(b.name, s.*b.field);
    // A standard bar size shows its own area; the box is for the area of a user-defined bar.
    if (s.i_SectBarSize > 0)
        ShowValue(BarAreaBox, ChosenBarSize(ApplicationRebars(), units_, s.i_SectBarSize, s.SectBarArea).area);
    ShowValue(CoreVoidBox, CoreOrVoidDiameter(s));
    for (const IntegerBox& b : IntegerBoxes)
        ShowInteger(b.name, s.*b.field);
    // Bars placed by hand are counted by their layout.
    ShowInteger("XsectNumBarDataEdit", BarsPlacedByHand(s) ? s.i_ManualNumBars : s.i_SectNumBars);
    ShowInteger("MPBarNumDataEdit", s.i_SectMPNumBars);
    // A box shown is no change of the user's: its handlers, which store the controls, stay quiet.
    for (const CheckBinding& c : Checks)
        ShowChecked(*Control<QCheckBox>(c.name), s.*c.field);
    for (const ItemBinding& i : Items)
        SetItemOf(Control<QWidget>(i.name), i.field == &SectionRec::MPBarTypeIndex && s.MPBarTypeIndex < 0
                                                ? 0
                                                : s.*i.field + i.offset);
    const int barType = std::max(0, s.MPBarTypeIndex);
    for (int type = 0; type < 3; ++type)
        SetItemOf(Control<QWidget>(MicropileBarLists[type]), type == barType ? s.MPBarSizeIndex : -1);

    auto* nonlinear = Control<RadioGroup>("UserInput_NonlinearEI_RadioGroup");
    nonlinear->SetItemIndex(s.b_InpNLEI_InputMvsCurv ? 1 : s.b_InpNLEI_InputMvsEI ? 0 : -1);

    // States that follow the fields shown.
    Control<QWidget>("ConcreteCurveButton")->setEnabled(s.b_InputConcreteStressStrain);
    Control<QWidget>("EditBarsPositionsButton")->setEnabled(s.i_SectRebarPattern == ManualBarPattern);
    const bool userCasing = Control<QComboBox>("MicropileCasingComboBox")->currentIndex() == 1;
    Control<QWidget>("MPCasingDiamDataEdit")->setEnabled(userCasing);
    Control<QWidget>("MPWallThickDataEdit")->setEnabled(userCasing);
}

SectionRec SectionBinding::Store(const SectionRec& section, std::vector<std::string>* unreadable) const
{
    SectionRec s = section;
    const auto take = [&](const char* name, auto& field) {
        if (const std::optional<Real> value = BoxValue(name, unreadable)) {
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, int>)
                field = Rounded(*value);
            else
                field = *value;
        }
    };
    const auto keepItem = [this](const char* name, int& field, int offset = 0) {
        const int item = ItemOf(Control<QWidget>(name));
        if (item >= 0)
            field = item - offset;
    };
    const int typeItem = ItemOf(Control<QWidget>("SectionGroup"));
    if (typeItem >= 0)
        s.i_SectionType = RadioIndexToSectionType(typeItem);
    s.i_Geometric_Shape = ComboIndexToShapeCode(Control<QComboBox>("ShapeComboBox")->currentIndex());

    for (const RealBox& b : RealBoxes)
        if (b.name != std::string_view(BarAreaBox) || ItemOf(Control<QWidget>("BarSizeCombo")) <= 0)
            take(b.name, s.*b.field);
    take(CoreVoidBox, CoreOrVoidDiameter(s));
    for (const IntegerBox& b : IntegerBoxes)
        take(b.name, s.*b.field);
    for (const CheckBinding& c : Checks)
        s.*c.field = Control<QCheckBox>(c.name)->isChecked();
    for (const ItemBinding& i : Items)
        keepItem(i.name, s.*i.field, i.offset);
    if (s.MPBarTypeIndex >= 0 && s.MPBarTypeIndex < 3)
        keepItem(MicropileBarLists[s.MPBarTypeIndex], s.MPBarSizeIndex);

    // The number box shows the count of the bars as they were shown: the automatic count, or that of the
    // bars placed by hand. A change between the two does not carry one count into the other.
    take("XsectNumBarDataEdit", BarsPlacedByHand(section) ? s.i_ManualNumBars : s.i_SectNumBars);

    // A user-defined confining bar is a solid bar of the typed area.
    if (s.i_SectConfBarSize <= 0)
        s.SectConfBarDiam = BarDiameterFromArea(s.SectConfBarArea);

    // The program always computes the tensile strength of concrete from its strength.
    s.b_UseDefaultConcTensileStrength = true;
    if (!s.b_SectRebarOffset)
        s.SectRebarOffset = 0;
    if (HasRoundCage(s.i_SectionType))
        s.i_SectRebarPattern = s.b_SectRebarInCircle ? CircleBarPattern : ManualBarPattern;

    switch (Control<RadioGroup>("UserInput_NonlinearEI_RadioGroup")->ItemIndex()) {
    case 0: s.b_InpNLEI_InputMvsEI = true; s.b_InpNLEI_InputMvsCurv = false; break;
    case 1: s.b_InpNLEI_InputMvsEI = false; s.b_InpNLEI_InputMvsCurv = true; break;
    default: break;
    }
    return s;
}
