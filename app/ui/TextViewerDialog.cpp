/*
 * Shows a text file read-only in a fixed-width font whose size the user can choose. ShowFile
 * checks that the file exists, loads it and puts its name in the title; failures are reported as
 * messages and return false, leaving the former text and title. It does not open the window
 * itself, so the caller does that after a true result.
 */
#include "app/ui/TextViewerDialog.h"

#include "components/ui/NamedWidgets.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "components/files/TextFile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TextViewerDialog::TextViewerDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("TextViewerDlgForm");
    setWindowTitle("LRFD Summary Report");
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo1");
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    memo_->setFont(font);
    layout->addWidget(memo_);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new QLabel("Font Size", this));
    sizes_ = NamedComboBox(this, "ComboBox1");
    for (int size = 8; size <= 24; ++size)
        sizes_->addItem(QString::number(size));
    // Index 2 is size 10, the size given to the font above. It is set before the signal is
    // connected, so the handler does not run during construction.
    sizes_->setCurrentIndex(2);
    row->addWidget(sizes_);
    QPushButton* close = NamedButton(this, "Button1", "Close");
    row->addWidget(close);
    row->addStretch();
    layout->addLayout(row);

    connect(sizes_, &QComboBox::currentIndexChanged, this, &TextViewerDialog::ComboBox1Change);
    connect(close, &QPushButton::clicked, this, &TextViewerDialog::Button1Click);
}

bool TextViewerDialog::ShowFile(const QString& fileName, const QString& missingMessage)
{
    const QFileInfo info(fileName);
    // A folder fails this test as well as a missing file.
    if (!info.isFile()) {
        Services::Messages().Error(missingMessage.toStdString());
        return false;
    }
    try {
        LoadTextFileIntoViewer(fileName);
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
        return false;
    }
    setWindowTitle(info.fileName());
    return true;
}

void TextViewerDialog::LoadTextFileIntoViewer(const QString& fileName)
{
    QStringList lines;
    for (const std::string& line : ReadMarkedTextFileLines(fileName.toStdString()))
        lines << QString::fromStdString(line);
    // Comes after the whole file has been read, so a read that throws leaves the former text in
    // place.
    memo_->setPlainText(lines.join('\n'));
}

void TextViewerDialog::ComboBox1Change(int index)
{
    // A combo box reports -1 when nothing is selected, which would otherwise give size 7.
    if (index < 0)
        return;
    QFont font = memo_->font();
    // The 8 must match the first size in the constructor's list: index 0 is 8 points and index 16
    // is 24.
    font.setPointSize(index + 8);
    memo_->setFont(font);
}

QString TextViewerDialog::Text() const { return memo_->toPlainText(); }
