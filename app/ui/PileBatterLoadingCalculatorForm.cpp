/*
 * Lets the user rotate the horizontal and vertical force on a battered pile's head into transverse
 * and axial forces, chart both over a range of batter angles, and move forces to and from a load
 * table. FormActivate must come first: it supplies the batter, the units, the table and the change
 * callback that the button handlers use. Compute stores its result in forces_ and enables pasting;
 * Paste writes that stored result and then hides it, so each paste needs a fresh Compute. Rotate
 * All works on the table directly and uses neither the force boxes nor the stored result. Abandon
 * drops the table and the callback before closing, after which the table handlers do nothing.
 */
#include "app/ui/PileBatterLoadingCalculatorForm.h"

#include "components/ui/NamedWidgets.h"
#include "components/ui/ValueAxisNumbers.h"
#include "components/grid/GridTable.h"
#include "components/ui/DataEdit.h"
#include "components/ui/ScreenFit.h"
#include "model/ProgramData.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const Explanation =
    "This calculator converts the horizontal and vertical forces acting on the head of a battered pile into "
    "the transverse shear force and the axial force needed for conventional analysis. The batter angle is "
    "the one set in the Pile Batter and Ground Slope dialog.\n\n"
    "The computed forces may be pasted into a selected load case. The load cases and their pile-head fixity "
    "condition must first be created in the pile-head loading dialog.";

// The series is created without a parent; the chart takes ownership when the constructor calls
// addSeries.
QLineSeries* Line(const char* name, const QColor& colour)
{
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidth(3);
    series->setPen(pen);
    return series;
}

QScatterSeries* Point(const char* name, const QColor& colour)
{
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(11);
    series->setColor(colour);
    series->setBorderColor(Qt::black);
    return series;
}

TDataEdit* ForceBox(QWidget* parent, const char* name, const char* caption, QGridLayout* grid, int row)
{
    TDataEdit* box = GridNumberBox(grid, row, parent, name, {}, Qt::AlignLeft);
    box->setMaximumWidth(150);
    box->SetCaption(caption);
    box->SetUnitsString("F");
    return box;
}

// Case numbers start at 1, so the handlers subtract 1 to get the table row: case 3 is row 2. The
// minimum of 1 keeps that row from going negative. The upper limit is set in FormActivate, once
// the table is known.
QSpinBox* CaseBox(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setMinimum(1);
    box->setMinimumWidth(70);
    return box;
}

} // namespace

// Builds and connects the controls but loads no data. The limits of the case boxes, the force axis
// title and the hidden state of the result all come from FormActivate.
TPileBatterLoadingCalculatorForm::TPileBatterLoadingCalculatorForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("PileBatterLoadingCalculatorForm");
    setWindowTitle("Battered Pile Load Calculator");

    auto* forces = new QGridLayout;
    horizontal_ = ForceBox(this, "Horizontal_Force_DataEdit", "Pile-head Horizontal Force", forces, 0);
    vertical_ = ForceBox(this, "Vertical_Force_DataEdit", "Pile-head Vertical Force", forces, 1);
    forces->setColumnStretch(2, 1);
    label3_ = NamedLabel(this, "Label3");
    label3_->setWordWrap(true);
    label4_ = NamedLabel(this, "Label4");
    auto* compute = NamedButton(this, "Compute_Forces_Button", "Compute and Chart Rotated Forces");
    pasteButton_ = NamedButton(this, "Paste_to_Load_Case_Button", "Paste Computed Forces to Load Case");
    pasteCase_ = CaseBox(this, "Paste_to_Load_Case_DataEdit");
    auto* read = NamedButton(this, "Read_Load_Case_Button", "Read Forces from Load Case ");
    readCase_ = CaseBox(this, "Read_Load_Case_DataEdit");
    auto* rotate = NamedButton(this, "Rotate_All_Button", "Rotate All Existing Load Cases");
    auto* ok = NamedButton(this, "Button2", "OK");

    auto* caseRows = new QGridLayout;
    caseRows->addWidget(pasteButton_, 0, 0);
    caseRows->addWidget(pasteCase_, 0, 1, Qt::AlignLeft);
    caseRows->addWidget(read, 1, 0);
    caseRows->addWidget(readCase_, 1, 1, Qt::AlignLeft);
    caseRows->addWidget(rotate, 2, 0);
    caseRows->setColumnStretch(2, 1);

    auto* memo = NamedNote(this, "Memo1", "Notes on the calculator", Explanation);
    memo->setMaximumHeight(110);

    auto* chart = new QChart;
    chart->setTitle(QString());
    transverse_ = Line("Transverse", QColor(0, 128, 0));
    axial_ = Line("Axial", Qt::blue);
    transverseValue_ = Point("Trans. Value", QColor(0, 255, 0));
    axialValue_ = Point("Axial Value", Qt::blue);
    auto* angleAxis = new QValueAxis;
    angleAxis->setTitleText("Pile Batter, degrees");
    angleAxis->setRange(-45, 45);
    // Dynamic ticks are counted from the anchor in steps of the interval, here -45, -30, -15, 0,
    // 15, 30 and 45, so zero batter always has a tick.
    angleAxis->setTickType(QValueAxis::TicksDynamic);
    angleAxis->setTickAnchor(-45);
    angleAxis->setTickInterval(15);
    KeepValueAxisNumbersApart(*angleAxis);
    forceAxis_ = new QValueAxis;
    KeepValueAxisNumbersApart(*forceAxis_);
    chart->addAxis(angleAxis, Qt::AlignBottom);
    chart->addAxis(forceAxis_, Qt::AlignLeft);
    // Both axes are already in the chart, and each series is added before it is attached, because
    // Qt attaches an axis only when series and axis belong to the same chart.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{transverse_, axial_, transverseValue_, axialValue_}) {
        chart->addSeries(series);
        series->attachAxis(angleAxis);
        series->attachAxis(forceAxis_);
    }
    chart->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart_ = new QChartView(chart, this);
    chart_->setObjectName("Chart1");
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumSize(560, 300);

    auto* content = new QVBoxLayout;
    content->addWidget(memo);
    content->addLayout(forces);
    content->addWidget(label3_);
    content->addWidget(compute, 0, Qt::AlignLeft);
    content->addWidget(label4_);
    content->addLayout(caseRows);
    content->addWidget(chart_, 1);
    // Takes the room of the chart while it is hidden.
    content->addStretch(0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    // The OK row stays outside the scrolling body, so it does not scroll away with the content.
    layout->addWidget(ScrollingBody(content, this), 1);
    layout->addLayout(buttons);
    resize(640, 760);

    connect(compute, &QPushButton::clicked, this, &TPileBatterLoadingCalculatorForm::Compute_Forces_ButtonClick);
    connect(pasteButton_, &QPushButton::clicked, this, &TPileBatterLoadingCalculatorForm::Paste_to_Load_Case_ButtonClick);
    connect(read, &QPushButton::clicked, this, &TPileBatterLoadingCalculatorForm::Read_Load_Case_ButtonClick);
    connect(rotate, &QPushButton::clicked, this, &TPileBatterLoadingCalculatorForm::Rotate_All_ButtonClick);
    connect(ok, &QPushButton::clicked, this, &TPileBatterLoadingCalculatorForm::Button2Click);
}

// Keeps a pointer to the load table, which must therefore outlive its use here or be released
// through Abandon. The batter and units are copied, so a later change in the data reaches the form
// only through another call. Any earlier result is hidden because it was computed for the previous
// batter.
void TPileBatterLoadingCalculatorForm::FormActivate(const TProgramData& data, TGridTable& loads,
                                                     std::function<void()> changed)
{
    loads_ = &loads;
    changed_ = std::move(changed);
    batter_ = data.Batter;
    units_ = data.Units();
    label3_->setText(QString::fromStdString(BatterAngleText(batter_)));
    for (TDataEdit* box : {horizontal_, vertical_})
        box->SetUnits(units_);
    forceAxis_->setTitleText(units_ == SIUnits ? "Force, kN" : "Force, lbs");
    // An empty table still gives a maximum of 1, keeping the spin box range valid. The handlers
    // compare with RowCount again, so case 1 of an empty table is turned away there.
    const int cases = std::max(1, loads.RowCount());
    for (QSpinBox* box : {pasteCase_, readCase_}) {
        box->setMaximum(cases);
        box->setValue(std::min(box->value(), cases));
    }
    HideResult();
}

void TPileBatterLoadingCalculatorForm::Compute_Forces_ButtonClick()
{
    if (!horizontal_->CloseQuery() || !vertical_->CloseQuery())
        return;
    const Real h = horizontal_->Number();
    const Real v = vertical_->Number();
    const RotatedForceCurve curve = RotatedForceCurveFor(h, v);
    QList<QPointF> transverse, axial;
    // Starting both limits at zero keeps the zero line inside the force axis even when all forces
    // have the same sign.
    Real low = 0, high = 0;
    for (std::size_t i = 0; i < curve.angles.size(); ++i) {
        const RotatedForces& f = curve.forces[i];
        transverse.append(QPointF(curve.angles[i], static_cast<double>(f.transverse)));
        axial.append(QPointF(curve.angles[i], static_cast<double>(f.axial)));
        low = std::min({low, f.transverse, f.axial});
        high = std::max({high, f.transverse, f.axial});
    }
    // The curves cover the whole set of angles, while this is the single result at the pile's own
    // batter. It feeds the two markers and the text, and is what Paste writes.
    forces_ = RotateForces(h, v, batter_);
    transverse_->replace(transverse);
    axial_->replace(axial);
    transverseValue_->replace({QPointF(static_cast<double>(batter_), static_cast<double>(forces_.transverse))});
    axialValue_->replace({QPointF(static_cast<double>(batter_), static_cast<double>(forces_.axial))});
    // Five percent of the span is left free at each end, and at least 1. Forces from 200 to 1000
    // give low 0, high 1000 and a margin of 50, so -50 to 1050 before rounding. With all forces
    // zero the range is -1 to 1 instead of empty.
    const double margin = std::max(1.0, static_cast<double>(high - low) * 0.05);
    forceAxis_->setRange(static_cast<double>(low) - margin, static_cast<double>(high) + margin);
    forceAxis_->applyNiceNumbers();
    label4_->setText(QString::fromStdString(RotatedForcesText(forces_, units_)));
    chart_->show();
    pasteButton_->setEnabled(true);
    pasteCase_->setEnabled(true);
}

// The row count is checked again because the table can change while this non-blocking window is
// open. The callback runs whether or not a message was shown.
void TPileBatterLoadingCalculatorForm::Paste_to_Load_Case_ButtonClick()
{
    if (!loads_ || pasteCase_->value() > loads_->RowCount())
        return;
    const std::optional<std::string> message = PasteRotatedForces(*loads_, pasteCase_->value() - 1, forces_);
    if (message)
        Services::Messages().Information(*message);
    if (changed_)
        changed_();
    HideResult();
}

// Fills only the input boxes, and leaves them as they are when no forces come back for the case.
// Compute must still be clicked to turn them into a result.
void TPileBatterLoadingCalculatorForm::Read_Load_Case_ButtonClick()
{
    if (!loads_ || readCase_->value() > loads_->RowCount())
        return;
    if (const std::optional<HeadForces> head = ReadLoadCaseForces(*loads_, readCase_->value() - 1)) {
        horizontal_->SetNumber(head->horizontal);
        vertical_->SetNumber(head->vertical);
    }
}

void TPileBatterLoadingCalculatorForm::Rotate_All_ButtonClick()
{
    if (!loads_)
        return;
    // Any answer other than Yes leaves the table untouched.
    if (Services::Messages().Show(MessageKind::Warning, RotateAllWarning, MessageButtons::YesCancel, {}) !=
        MessageAnswer::Yes)
        return;
    // The callback is skipped when the returned number is zero, so the owner is not told of a
    // change that did not happen.
    if (RotateAllLoadCases(*loads_, batter_) > 0 && changed_)
        changed_();
}

// OK also comes through here, so the form needs a new FormActivate before it can work on load
// cases again. Clearing the callback also releases whatever it captured.
void TPileBatterLoadingCalculatorForm::Abandon()
{
    loads_ = nullptr;
    changed_ = nullptr;
    close();
}

// forces_ keeps its old values; the disabled button is what prevents them from being pasted.
// Reading and rotating load cases stay available, as they need no computed result.
void TPileBatterLoadingCalculatorForm::HideResult()
{
    label4_->clear();
    chart_->hide();
    pasteButton_->setEnabled(false);
    pasteCase_->setEnabled(false);
}
