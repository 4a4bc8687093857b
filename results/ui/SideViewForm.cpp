/*
 * Shows the pile and soil profile beside a column of controls, and prints it. FormActivate fetches
 * the input, builds the model from it and calls Refit, which fits the model's extent to the
 * drawing area. Painting and the mouse readout then work from the stored input, model and fitted
 * range, and printing from the input and model, without fetching again. A resize repeats only the
 * fit. Inside an MDI area, activating the window's frame runs FormActivate again.
 */
#include "results/ui/SideViewForm.h"

#include "components/ui/ButtonKeys.h"
#include "components/ui/NamedWidgets.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "results/ui/SideViewPainter.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>

#include <cmath>

namespace {

constexpr int ControlWidth = 105;
// The tops of the controls down the right-hand side: print, omit hatches, information, close.
constexpr int ControlTops[] = {8, 48, 80, 116};

const char* const InformationText =
    "The image shown in this dialog box represents the pile geometry, soil layering, and angles for pile batter "
    "and ground slope.\r\r"
    "Soil layers are shaded according to type of p-y curve selected for the layer.\r\r"
    "The pile dimensions shown represents the section lengths and diameters defined in the pile properties "
    "dialog box.\r\r"
    "The position of the mouse cursor below the pile head is displayed in the caption bar of the dialog box.\r\r"
    "The image shown here can be printed on the default printer by clicking the Print Side View button. The "
    "image will be printed in color on color printers and cross-hatched on all printers. Note that the quality "
    "of the printed image will depend on the quality of the printer and printer driver. In general, Postscript "
    "printer drivers and Adobe PDF printer driveres are likely to produce better results than PCL printer "
    "drivers. \r\r"
    "The display and printing of hatches can be suppressed by checking the Omit Hatches check box.";

} // namespace

TDlgSideView::TDlgSideView(Sources sources, QWidget* parent) : QWidget(parent), sources_(std::move(sources))
{
    setObjectName("DlgSideView");
    setWindowTitle("Side View");
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, move events would come only while a mouse button is held, and the caption
    // would not follow the cursor.
    setMouseTracking(true);
    QFont controls("Arial");
    controls.setPixelSize(13);
    print_ = NamedButton(this, "Print_Button", "Print Side View");
    print_->setToolTip("Print using default printer");
    omitHatches_ = NamedCheckBox(this, "OmitHatchCheckBox", "Omit Hatches");
    omitHatches_->setToolTip("Click to omit hatches from printing");
    // The white Window colour set below is painted behind the caption only with this switched on.
    omitHatches_->setAutoFillBackground(true);
    QPalette white = omitHatches_->palette();
    white.setColor(QPalette::Window, Qt::white);
    omitHatches_->setPalette(white);
    information_ = NamedButton(this, "Information_Button", "Information");
    close_ = NamedButton(this, "OK_Button", "Close");
    close_->setToolTip("Press to Close");
    for (QWidget* w : {static_cast<QWidget*>(print_), static_cast<QWidget*>(omitHatches_),
                       static_cast<QWidget*>(information_), static_cast<QWidget*>(close_)}) {
        w->setFont(controls);
        w->setFixedWidth(ControlWidth);
    }
    connect(print_, &QPushButton::clicked, this, &TDlgSideView::Print_ButtonClick);
    connect(omitHatches_, &QCheckBox::toggled, this, &TDlgSideView::OmitHatchCheckBoxClick);
    connect(information_, &QPushButton::clicked, this, &TDlgSideView::Information_ButtonClick);
    // Closed through the frame around the window, when it has one.
    connect(close_, &QPushButton::clicked, this, [this] {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            close();
    });
    PressOnEscape(*this, *close_);
    // However low the window is made, as in a cascade in a low workspace, its controls stay in view.
    setMinimumSize(2 * ControlWidth, ControlTops[3] + close_->sizeHint().height() + ControlTops[0]);
    resize(974, 394);
}

bool TDlgSideView::FormActivate()
{
    input_ = sources_.input ? sources_.input() : SoilProfileInput{};
    model_ = BuildSideView(input_);
    if (!model_.Error.empty()) {
        // The range is dropped before the message opens, so a paint behind the message box fills
        // only the background and does not touch the failed model.
        view_.reset();
        Services::Messages().Error(model_.Error);
        // Going through the button closes the surrounding frame too, when there is one. The window
        // deletes itself on closing, so a caller that gets false should not go on using it.
        close_->click();
        return false;
    }
    Refit();
    return true;
}

QSize TDlgSideView::DrawingSize() const
{
    // The same expression places the controls in PlaceControls, so the two must change together.
    // At the initial width of 974 the controls start at 974 - 131 = 843 and the drawing is 835
    // wide; a window too narrow for both gives width 0 rather than a negative one.
    const int controlsLeft = width() - static_cast<int>(std::lround(1.25 * ControlWidth));
    return {std::max(0, controlsLeft - 8), height()};
}

void TDlgSideView::Refit()
{
    const QSize size = DrawingSize();
    // An empty range is the signal to paintEvent and ReadoutAt that there is nothing to draw or
    // measure.
    view_ = model_.Error.empty() ? FitSideView(model_.Extent, size.width(), size.height()) : std::nullopt;
    update();
}

void TDlgSideView::PlaceControls()
{
    const int left = width() - static_cast<int>(std::lround(1.25 * ControlWidth));
    print_->move(left, ControlTops[0]);
    omitHatches_->move(left, ControlTops[1]);
    information_->move(left, ControlTops[2]);
    close_->move(left, ControlTops[3]);
}

void TDlgSideView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceControls();
    Refit();
}

void TDlgSideView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every activation of the window's frame rebuilds the drawing from the input of that moment.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The frame is looked up when the window is shown, as it may not be the parent yet at
    // construction. connected_ keeps later shows from adding a second connection, which would
    // rebuild the drawing twice for one activation.
    if (!connected_ && frame && frame->mdiArea()) {
        connected_ = true;
        // The signal reports whichever window of the area became active, or null for none, so the
        // frame is compared first.
        connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* active) {
            if (active == frame)
                FormActivate();
        });
    }
}

void TDlgSideView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (view_)
        PaintSideView(painter, input_, model_, *view_, DrawingSize(), b_OmitHatches, palette().color(QPalette::Window));
}

std::optional<std::string> TDlgSideView::ReadoutAt(QPoint pos) const
{
    const QSize size = DrawingSize();
    // The left and top edges belong to the drawing, the right and bottom ones do not: in a drawing
    // 835 wide, x may run from 0 to 834.
    if (!view_ || pos.x() < 0 || pos.x() >= size.width() || pos.y() < 0 || pos.y() >= size.height())
        return std::nullopt;
    const WorldPoint world = SideViewScreenToWorld({pos.x(), pos.y()}, *view_, size.width(), size.height());
    // Only the vertical world coordinate enters the text, together with the model's offset.
    return SideViewReadout(world.Y, model_.Offset, input_.Units, DecimalSeparator());
}

void TDlgSideView::mouseMoveEvent(QMouseEvent* event)
{
    // Outside the drawing the caption keeps its last readout.
    if (const auto readout = ReadoutAt(event->position().toPoint()))
        SetCaption(QString::fromStdString(*readout));
    QWidget::mouseMoveEvent(event);
}

void TDlgSideView::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setWindowTitle(caption);
}

void TDlgSideView::OmitHatchCheckBoxClick()
{
    // The flag serves both the screen and the printer. Hatches change only the fills, so a repaint
    // is enough and the fit stays as it is.
    b_OmitHatches = omitHatches_->isChecked();
    repaint();
}

void TDlgSideView::Information_ButtonClick() { Services::Messages().Information(InformationText); }

void TDlgSideView::Print_ButtonClick()
{
    // The printer is a member, so what is set in this dialog is still there for the next print
    // from the same window.
    QPrintDialog dialog(&printer_, this);
    if (RunDialog(run_, dialog) != QDialog::Accepted)
        return;
    printer_.setDocName("Soil-Pile Profile");
    // Prints the input and model of the last activation, not the input of this moment. The result
    // is false for an input without layers as well as for a printer that cannot be started.
    if (!PrintSideView(printer_, input_, model_, b_OmitHatches, sources_.identification))
        Services::Messages().Error("The side view could not be printed.");
}
