#pragma once

#include <QDialog>

class QTextBrowser;

// The message help window: one of the help pages, rebuilt from the top at every activation.
class TAboutVersionNumbersForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutVersionNumbersForm(QWidget* parent = nullptr);

    // 1 version numbers, 2 input errors, 3 runtime errors, 4 warnings; another number leaves the text.
    int HelpPageNumber = 1;

    void FormActivate();
    void OKButtonClick();
    QTextBrowser* Text() const { return text_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QTextBrowser* text_;
};
