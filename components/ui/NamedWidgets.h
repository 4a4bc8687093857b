#pragma once

#include <QCheckBox>
#include <QPushButton>

// Buttons and check boxes made with the object name that the window's tests and its saved layout find
// them by.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);
QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const QString& caption);
