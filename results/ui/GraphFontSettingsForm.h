#pragma once

#include "results/GraphFontSettings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Presentation Graph Settings: the five presentation fonts, the footer text, the line width and the
// switch that gives the fonts to the charts that take them. Changes take effect at once; Save and Read
// keep them in the file "fontfile" of the user's data folder.
class TGraphFontSettingsForm : public QDialog {
    Q_OBJECT
public:
    explicit TGraphFontSettingsForm(GraphFontSettings& settings, QWidget* parent = nullptr);

    void FormActivate();
    void FontButtonClick(int index);
    void Edit2Change();
    void UpDown1Click();
    void CheckBox1Click();
    void SaveButtonClick();
    void ReadButtonClick();

    // The settings file in the user's data folder.
    static QString FontFilePath();

    QLabel* ExampleFooterLabel() const { return example_; }
    QLineEdit* FooterEdit() const { return footer_; }
    QSpinBox* LineWidthEdit() const { return width_; }
    QCheckBox* ApplyCheckBox() const { return apply_; }
    int SampleWidth() const { return sampleWidth_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    GraphFont& Font(int index);
    void ShowFonts();

    GraphFontSettings& settings_;
    std::array<QPushButton*, 5> buttons_{};
    std::array<QLabel*, 5> labels_{};
    QLineEdit* footer_;
    QLabel* example_;
    QSpinBox* width_;
    QWidget* sample_;
    QCheckBox* apply_;
    int sampleWidth_ = 1;
};
