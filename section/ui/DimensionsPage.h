#pragma once

#include "section/ui/SectionEditorPage.h"

// The section editor's page of the dimensions, the elastic properties and the rolled steel shape.
class DimensionsPage : public SectionEditorPage {
    Q_OBJECT
public:
    explicit DimensionsPage(SectionPageTools& tools);

    void ShapeComboBoxChange(int item);
    void AISCTypeComboBoxChange(int item);
    void AISCNameComboBoxChange(int item);
    void ComputeInertiaButtonClick();
    void CopyTopToBottomButtonClick();

    // The captions that name the data's unit system.
    void SetUnitCaptions();
    // Shows the shown section's rolled shape in the family and shape lists; reportMissing tells the user
    // of a shape the database no longer holds.
    void ShowSteelShape(bool reportMissing);
    // Takes the shape the list shows into the shown section.
    void TakeChosenSteelShape();
    bool PipeFamilyChosen() const;

signals:
    // The section's length box changed: the pile's length and the section's depths follow it.
    void lengthChanged();

private:
    void FillShapeNames(int family);
    void TakeSteelShape(int nameIndex, bool familyChanged);
};
