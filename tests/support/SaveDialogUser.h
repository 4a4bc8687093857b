#pragma once

#include "platform/Services.h"
#include "platform/ui/QtFileDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>

// The program's own file dialogs, installed in place of the scripted ones for as long as this lives, with a
// user who answers the next save dialog: chooses a type, types a name and presses Save, and answers Yes to
// a question about replacing a file, keeping its text.
class SaveDialogUser {
public:
    SaveDialogUser() : previous_(Services::SetFileDialogs(&dialogs_)) {}
    ~SaveDialogUser() { Services::SetFileDialogs(previous_); }
    SaveDialogUser(const SaveDialogUser&) = delete;
    SaveDialogUser& operator=(const SaveDialogUser&) = delete;

    // `filter` counts the dialog's types from 1.
    void WillSave(int filter, const QString& name)
    {
        shown_ = false;
        question_.clear();
        QTimer::singleShot(0, [this, filter, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown_ = true;
            if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo")) {
                types->setCurrentIndex(filter - 1);
                emit types->activated(filter - 1);
            }
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                edit->setText(name);
            QTimer::singleShot(0, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    question_ = box->text();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            QPointer<QFileDialog> open(dialog);
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
            if (open && open->isVisible())
                open->reject(); // a name the dialog refused: the test sees a cancel
        });
    }

    bool Shown() const { return shown_; }
    // The question about replacing a file, if one was asked.
    const QString& Question() const { return question_; }

private:
    QtFileDialogs dialogs_;
    FileDialogService* previous_;
    bool shown_ = false;
    QString question_;
};
