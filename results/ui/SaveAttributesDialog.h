#pragma once

#include "results/BitmapFile.h"
#include "results/PlotOutputLayout.h"

#include <QDialog>

#include <array>
#include <optional>

class QGroupBox;
class QRadioButton;
class TDataEdit;

// "Save Attributes": the size of a saved plot picture in inches and its pixels per inch.
class TdlgFormat : public QDialog {
    Q_OBJECT
public:
    // The result when the picture would be too large to make.
    static constexpr int Abort = 3;

    explicit TdlgFormat(QWidget* parent = nullptr);

    TDataEdit* deHeight() const { return height_; }
    TDataEdit* deWidth() const { return width_; }
    TDataEdit* dePPI() const { return ppi_; }

    // The picture's pixels, after OK.
    const PictureSize& Size() const { return size_; }
    // The colour depth chosen for a bitmap.
    BitmapColours Colours() const;
    QRadioButton* ColoursButton(BitmapColours colours) const { return colours_[static_cast<std::size_t>(colours)]; }
    // Whether the picture takes a colour depth: only a bitmap does, so for the other formats the choice is
    // shown disabled.
    void SetColoursApply(bool apply);
    QGroupBox* ColoursGroup() const { return coloursGroup_; }

    // Checks the boxes and sizes the picture: OK, or Abort when it would be too large; a box that
    // refuses its entry keeps the dialog open.
    void btnOKClick();

private:
    TDataEdit* height_;
    TDataEdit* width_;
    TDataEdit* ppi_;
    PictureSize size_;
    QGroupBox* coloursGroup_;
    std::array<QRadioButton*, 5> colours_{};
};
