#pragma once

#include "section/ui/SectionEditorPage.h"

class TConcreteSSChartDlg;

// The section editor's page of the concrete's properties and its stress-strain curve.
class ConcretePage : public SectionEditorPage {
public:
    explicit ConcretePage(SectionPageTools& tools);

    void CopyConcretePropertiesButtonClick();
    // Reads a concrete stress-strain curve file into the shown section; the filter chosen gives the order
    // of the two values.
    void OpenConcreteSSButtonClick();
    void ViewConcreteSSButtonClick();
    // Null until the curve is first viewed; the chart is a window of the editor's.
    TConcreteSSChartDlg* ConcreteChart() const { return concreteChart_; }

    // Below the top section, the properties of the section above may be copied.
    void ShowCopyFromAbove(bool offered);

private:
    TConcreteSSChartDlg* concreteChart_ = nullptr;
};
