#pragma once

#include "components/DataEditRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

class QPushButton;

// The numeric entry box of the data dialogs: a line edit that accepts a number or an expression,
// checks it when the box is left or Enter is pressed, shows a refusal in an information box and
// keeps the focus. The rules live in DataEditRules; this class maps the widget's events onto them.
class TDataEdit : public QLineEdit {
    Q_OBJECT
public:
    // A button carrying this property set to true may take the focus from a box without the box
    // checking its text first; so may the Cancel (reject) button of a dialog button box.
    static constexpr const char* SkipsEntryCheckProperty = "skipsEntryCheck";

    explicit TDataEdit(QWidget* parent = nullptr);

    Real Number() const { return rules_.Number(); }
    void SetNumber(Real value) { rules_.SetNumber(value); }
    Real MinVal() const { return rules_.MinVal(); }
    void SetMinVal(Real value) { rules_.SetMinVal(value); }
    Real MaxVal() const { return rules_.MaxVal(); }
    void SetMaxVal(Real value) { rules_.SetMaxVal(value); }
    void SetIntegerOnly(bool value) { rules_.SetIntegerOnly(value); }
    int Units() const { return rules_.Units(); }
    void SetUnits(int units) { rules_.SetUnits(units); }
    void SetUnitsString(const std::string& units) { rules_.SetUnitsString(units); }
    const std::string& Caption() const { return rules_.Caption(); }
    void SetCaption(const std::string& caption) { rules_.SetCaption(caption); }
    void Configure(Real minVal, Real maxVal, bool integerOnly, Real number)
    {
        rules_.Configure(minVal, maxVal, integerOnly, number);
    }

    QLabel* EditLabel() const { return label_; }
    // Binds the label: its accelerator focuses this box, its text and enabled state follow the box.
    void SetEditLabel(QLabel* label);
    // The label's access key: the character of the caption at `position` (-1 for none).
    void SetAccessKey(int position);

    // Runs the check and answers whether the entry was accepted.
    bool CloseQuery();
    bool OK() const { return rules_.OK(); }


signals:
    // The box is being left (or checked); sent before the check, so handlers see the typed text.
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DoExit();
    // The OK button that Enter in the box presses: the default button of the dialog, or the child window of
    // a workspace, the box stands in.
    QPushButton* DefaultOkButton() const;
    void UpdateEditLabel();

    DataEditRules rules_;
    QPointer<QLabel> label_;
    int accessKey_ = -1;
};
