#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class RadioGroup;
class TDataEdit;

// The controls of a window made with the object name that the window's tests and its saved layout find
// them by.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);
// A button that Enter does not press while it has the focus: the window's default button keeps Enter.
QPushButton* NamedPlainButton(QWidget* parent, const char* name, const QString& caption);
QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const QString& caption);
// Shows a state of the data in a check box without its handlers running: a box filled from the data is no
// change of the user's, which its handlers (following every change of state) would store.
void ShowChecked(QAbstractButton& box, bool checked);
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {});
// A read-only box of notes or of a report, named for a screen reader by what it holds: the label beside it
// or the window's title would name something else.
QPlainTextEdit* NamedNote(QWidget* parent, const char* name, const QString& readerName, const QString& text = {});
QComboBox* NamedComboBox(QWidget* parent, const char* name);
RadioGroup* NamedRadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                            int columns = 1);
// A number box in a row of a grid with its label to the left: the label shows the box's caption and units
// and is its buddy. An empty labelName leaves the label unnamed.
TDataEdit* GridNumberBox(QGridLayout* grid, int row, QWidget* parent, const char* name, const QString& labelName,
                         Qt::Alignment alignment = {});
