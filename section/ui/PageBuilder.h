#pragma once

#include <QString>

#include <string>

class QComboBox;
class QGridLayout;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;
class StepButtons;
class TDataEdit;

// What the pages of the section editor are built with.

inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Builds the controls of one page: boxes with their labels in two columns of a grid, and the other
// controls spanning the row.
class PageGrid {
public:
    explicit PageGrid(QWidget* page);

    QGridLayout* Layout() const { return grid_; }
    int Row() const { return row_; }

    TDataEdit* Box(const char* name, const char* labelName = nullptr);
    // A whole-number box with up and down arrows beside it that step it within [minimum, maximum].
    StepButtons* SteppedBox(const char* name, const char* labelName, const char* spinnerName, int minimum, int maximum);
    void Span(QWidget* widget);
    QComboBox* Combo(const char* name, const char* caption, const char* labelName = nullptr);

private:
    QWidget* page_;
    QGridLayout* grid_;
    int row_ = 0;
};

// A read-only note that takes no focus, named for a screen reader by what it holds.
QPlainTextEdit* Memo(QWidget* parent, const char* name, const QString& readerName);
// Gives a page the column its controls stand in from the top.
QVBoxLayout* PageColumn(QWidget* page);
