#pragma once

#include "platform/ui/DialogRunner.h"
#include "results/SideViewGeometry.h"

#include <QPrinter>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QMdiArea;
class QPushButton;

// The side view of pile and soil, a child window of the main window: the input drawn as an elevation,
// rebuilt from the current input at every activation, with the depth below the pile head under the
// mouse in its caption, printing, the hatches switched off, and an information text.
class TDlgSideView : public QWidget {
    Q_OBJECT
public:
    struct Sources {
        std::function<SoilProfileInput()> input; // the current input
        std::string identification;              // the program's name under a printed drawing
    };

    explicit TDlgSideView(Sources sources, QWidget* parent = nullptr);

    void SetDialogRunner(DialogRunner run) { run_ = std::move(run); }

    // Rebuilds the geometry from the current input and refits. Whether the view can be drawn; when not,
    // the window has said why and closes.
    bool FormActivate();

    void Print_ButtonClick();
    void Information_ButtonClick();
    void OmitHatchCheckBoxClick();

    // What a paint shows: the current world range, none when it cannot be fitted.
    const std::optional<WorldRect>& View() const { return view_; }
    const SideViewModel& Model() const { return model_; }
    const SoilProfileInput& Input() const { return input_; }
    bool OmitHatches() const { return b_OmitHatches; }
    // The drawing's part of the window, left of the buttons.
    QSize DrawingSize() const;
    // The caption the mouse at `pos` gives, none outside the drawing.
    std::optional<std::string> ReadoutAt(QPoint pos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Refit();
    void PlaceControls();
    void SetCaption(const QString& caption);

    Sources sources_;
    SoilProfileInput input_;
    SideViewModel model_;
    std::optional<WorldRect> view_;
    bool b_OmitHatches = false;
    bool connected_ = false;
    DialogRunner run_;
    QPrinter printer_{QPrinter::HighResolution};
    QPushButton* print_;
    QCheckBox* omitHatches_;
    QPushButton* information_;
    QPushButton* close_;
};
