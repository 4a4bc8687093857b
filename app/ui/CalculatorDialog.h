#pragma once

#include "app/CalculatorEngine.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// Keys, display and paper tape over the calculator engine.
class CalculatorWidget : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorWidget(QWidget* parent = nullptr);

    void Press(CalculatorEngine::Key key);
    void SetDecimals(int decimals);
    CalculatorEngine& Engine() { return engine_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Refresh();

    CalculatorEngine engine_;
    QLineEdit* display_;
    QPlainTextEdit* tape_;
};

// "Simple Calculator" of the Tools menu, shown non-modally, with the choice of 0 to 10 decimals.
class CalculatorDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalculatorDialog(QWidget* parent = nullptr);

    void FormActivate();
    void UpDown1Click(int position);
    void Button1Click() { close(); }
    CalculatorWidget& Calculator() { return *calculator_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    CalculatorWidget* calculator_;
    QLabel* label1_;
    QSpinBox* upDown1_;
};
