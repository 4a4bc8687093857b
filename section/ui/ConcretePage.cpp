#include "section/ui/ConcretePage.h"

#include "components/Exceptions.h"
#include "components/files/TextFile.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/ScreenFit.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "section/ConcreteCurve.h"
#include "section/SectionEditSession.h"
#include "section/ui/ConcreteSSChartDlg.h"
#include "section/ui/PageBuilder.h"
#include "section/ui/SectionPageTools.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConcretePage::ConcretePage(SectionPageTools& tools) : SectionEditorPage(tools)
{
    setObjectName("ConcretePage");
    QVBoxLayout* column = PageColumn(this);
    QLabel* title = NamedLabel(this, "Label32", "Concrete Properties");
    column->addWidget(title);
    PageGrid g(this);
    g.Box("XsectFPrimeCDataEdit", "Label11");
    g.Box("XsectAggregateSizeDataEdit", "Label10");
    g.Box("ConcreteTensileStrengthDataEdit");
    g.Span(NamedCheckBox(this, "OverrideConcreteTensionCheckBox", "Over-ride default tensile strength"));
    g.Span(NamedCheckBox(this, "ConcreteCurveCheckBox", "Input stress-strain curve for concrete"));
    column->addLayout(g.Layout());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NamedButton(this, "ConcreteCurveButton", "Enter stress-strain curve for concrete"));
    auto* openCurve = NamedButton(this, "OpenConcreteSSButton", "Open Data File for Stress-Strain Curve");
    connect(openCurve, &QPushButton::clicked, this, &ConcretePage::OpenConcreteSSButtonClick);
    buttons->addWidget(openCurve);
    auto* copy = NamedButton(this, "CopyConcretePropertiesButton", "Copy Concrete Properties from Section Above");
    buttons->addWidget(copy);
    buttons->addStretch(1);
    column->addLayout(buttons);
    auto* views = new QHBoxLayout;
    auto* curve = NamedButton(this, "ViewConcreteSSButton", "View Stress-Strain Curve");
    auto* slump = NamedButton(this, "ViewConcreteAdviceButton", "View Advice for Concrete Slump");
    views->addWidget(curve);
    views->addWidget(slump);
    views->addStretch(1);
    column->addLayout(views);
    connect(copy, &QPushButton::clicked, this, &ConcretePage::CopyConcretePropertiesButtonClick);
    connect(curve, &QPushButton::clicked, this, &ConcretePage::ViewConcreteSSButtonClick);
    connect(slump, &QPushButton::clicked, this, [] { Services::Messages().Information(ConcreteSlumpAdvice); });
    column->addStretch(1);
    // The tensile strength always follows from the compressive strength, and the curve from the strength.
    for (const char* hidden : {"ConcreteTensileStrengthDataEdit", "OverrideConcreteTensionCheckBox", "ConcreteCurveCheckBox",
                               "ConcreteCurveButton", "OpenConcreteSSButton"})
        findChild<QWidget*>(hidden)->hide();
    findChild<QWidget*>("ConcreteTensileStrengthDataEditLabel")->hide();
}

void ConcretePage::CopyConcretePropertiesButtonClick()
{
    const int shown = tools_.Session().ShownSection();
    if (shown < 2)
        return;
    const SectionRec& above = tools_.Session().Working(shown - 1);
    findChild<TDataEdit*>("XsectFPrimeCDataEdit")->SetNumber(above.SectFpc);
    findChild<TDataEdit*>("XsectAggregateSizeDataEdit")->SetNumber(above.SectMaxAggSize);
    tools_.StoreControls();
}

void ConcretePage::OpenConcreteSSButtonClick()
{
    FileDialogOptions options;
    options.caption = "Open Data File for Stress-Strain Curve";
    for (const char* filter : ConcreteCurveFilters)
        options.filters.push_back({filter, "*.*"});
    const std::optional<FileDialogChoice> choice = Services::FileDialogs().OpenFile(options);
    if (!choice || !tools_.StoreControls())
        return;
    std::string text;
    try {
        text = ReadWholeFile(choice->fileName);
    } catch (const EInOutError& e) {
        Services::Messages().Error("The stress-strain curve file " + choice->fileName.string() + " cannot be read.\r\r" +
                                   e.what());
        return;
    }
    // The curve is taken whole or not at all: a faulty file leaves the section's curve as it was.
    const ConcreteCurveFile curve = ParseConcreteCurveFile(text, choice->filterIndex);
    if (curve.error) {
        Services::Messages().Error(*curve.error);
        return;
    }
    TakeConcreteCurve(tools_.Session().Buffer(), curve.points);
}

void ConcretePage::ViewConcreteSSButtonClick()
{
    if (!tools_.StoreControls())
        return;
    if (!concreteChart_) {
        concreteChart_ = new TConcreteSSChartDlg(&tools_.Window());
        CentreOverParent(*concreteChart_);
    }
    concreteChart_->Fill(tools_.Session().Buffer(), tools_.Data().Units());
    concreteChart_->show();
    concreteChart_->raise();
}

void ConcretePage::ShowCopyFromAbove(bool offered)
{
    findChild<QWidget*>("CopyConcretePropertiesButton")->setVisible(offered);
}
