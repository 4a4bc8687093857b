/*
 * Shows one help page, chosen by HelpPageNumber, as HTML in a text browser. The number has to be
 * set before the window is activated: changeEvent calls FormActivate when the window becomes
 * active, and that fetches the page and replaces caption and text.
 */
#include "app/ui/AboutVersionNumbersForm.h"

#include "app/HelpPages.h"
#include "components/ui/NamedWidgets.h"

#include <QEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TAboutVersionNumbersForm::TAboutVersionNumbersForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutVersionNumbersForm");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont("Arial"));
    text_ = new QTextBrowser(this);
    text_->setObjectName("RichEdit1");
    text_->setFrameShape(QFrame::NoFrame);
    text_->setStyleSheet("QTextBrowser { background: palette(button); }");
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPushButton* ok = NamedButton(this, "OKButton", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TAboutVersionNumbersForm::OKButtonClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    resize(620, 520);
}

void TAboutVersionNumbersForm::FormActivate()
{
    const HelpPage page = BuildHelpPage(HelpPageNumber);
    if (page.caption.empty())
        return;
    setWindowTitle(QString::fromStdString(page.caption));
    QString html;
    bool inList = false;
    for (const HelpParagraph& paragraph : page.paragraphs) {
        // A list is opened or closed only where the bullet flag changes: for plain, bullet,
        // bullet, plain it opens before the second paragraph and closes before the fourth.
        if (paragraph.bullet != inList) {
            html += paragraph.bullet ? "<ul>" : "</ul>";
            inList = paragraph.bullet;
        }
        // Escaped, so that a less-than sign or an ampersand in the text is shown and not read as
        // HTML.
        const QString text = QString::fromStdString(paragraph.text).toHtmlEscaped();
        html += paragraph.bullet ? "<li>" + text + "</li>" : "<p style=\"white-space: pre-wrap\">" + text + "</p>";
    }
    // A page ending in a bullet still has its list open.
    if (inList)
        html += "</ul>";
    text_->setHtml(html);
    text_->moveCursor(QTextCursor::Start);
}

void TAboutVersionNumbersForm::OKButtonClick() { close(); }

void TAboutVersionNumbersForm::changeEvent(QEvent* event)
{
    // ActivationChange also comes when the window loses activation; isActiveWindow() lets only the
    // gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QDialog::changeEvent(event);
}
