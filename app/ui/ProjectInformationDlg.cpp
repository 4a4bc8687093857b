/*
 * Edits the five title lines of the problem and shows the names of its files with the time of
 * opening. Fill comes first: it keeps the address of the data, splits each stored line into its
 * name and its text, and sets the limit for each box. While the user types, TitleEdited either
 * accepts the new text or puts the last accepted one back. CloseButtonClick joins names and texts
 * again and writes them into the same data, which must therefore outlive the open dialog.
 */
#include "app/ui/ProjectInformationDlg.h"

#include "app/FileNames.h"
#include "app/ProjectTitles.h"
#include "components/numbers/NumberUtils.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/QtString.h"
#include "model/ProgramData.h"
#include "platform/Clock.h"
#include "platform/Services.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <chrono>

namespace {

// The first line of a box's text.
std::string FirstLine(const QString& text)
{
    // Either break character ends the line, so "ab\r\ncd" gives "ab"; text without a break is
    // returned whole.
    const qsizetype end = text.indexOf(QRegularExpression("[\r\n]"));
    return (end < 0 ? text : text.left(end)).toStdString();
}

} // namespace

TdlgTitle::TdlgTitle(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlgTitle");
    setWindowTitle("Project Information");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    auto* layout = new QVBoxLayout(this);

    auto* heading = new QLabel("Enter information to identify this project", this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    // Each line's name stands beside its box as the box's label, apart from the text typed in the box.
    auto* lines = new QFormLayout;
    // The order matters: index i also selects the entry in TitleLineNames, TitleLimits and the
    // Title1 to Title5 fields.
    const char* names[] = {"TitleMemo", "Memo2", "Memo3", "Memo4", "Memo5"};
    for (int i = 0; i < 5; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(names[i]);
        box->setMinimumWidth(420);
        if (i == 0)
            box->setToolTip("Enter project name");
        // textEdited fires for the user's edits but not for setText, so neither Fill nor the
        // restoring setText in TitleEdited comes back into the handler. A maximum length on the
        // box itself would cut a long title from a file.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) { TitleEdited(i, text); });
        titles_[static_cast<std::size_t>(i)] = box;
        lines->addRow(QString::fromUtf8(TitleLineNames[static_cast<std::size_t>(i)]), box);
    }
    layout->addLayout(lines);

    auto* files = new QGroupBox(this);
    auto* form = new QFormLayout(files);
    auto value = [this, form](const char* name, const char* caption) {
        QLabel* label = NamedLabel(this, name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, label);
        return label;
    };
    PathLabel = value("PathLabel", "Path to Files:");
    InputFileLabel = value("InputFileLabel", "Input Data File:");
    OutputFileLabel = value("OutputFileLabel", "Output Report File:");
    PlotFileLabel = value("PlotFileLabel", "Plot Output File:");
    DateandTimeLabel = value("DateandTimeLabel", "Current Time and Date:");
    layout->addWidget(files);
    auto* note = new QLabel("(Filenames, file paths, and date and time of program run are included in the output report.)",
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    // Kept with the data; the run numbering they describe is not offered.
    AutoNumberCheckBox = NamedCheckBox(this, "AutoNumberCheckBox", "Auto-increment Run Base Number");
    AutoNumberCheckBox->setVisible(false);
    DataEdit1 = new TDataEdit(this);
    DataEdit1->setObjectName("DataEdit1");
    DataEdit1->setToolTip("Starting increment number");
    DataEdit1->Configure(DataEditRules::DefaultMinVal, 9999, true, 0);
    DataEdit1->setEnabled(false);
    DataEdit1->setVisible(false);
    // The signal comes only when the check state changes, so Fill calls the handler itself after
    // loading.
    connect(AutoNumberCheckBox, &QCheckBox::toggled, this, &TdlgTitle::AutoNumberCheckBoxClick);

    QPushButton* ok = NamedButton(this, "CloseButton", "OK");
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &TdlgTitle::CloseButtonClick);
}

void TdlgTitle::Fill(TProgramData& data, std::function<void()> changed)
{
    data_ = &data;
    changed_ = std::move(changed);
    const std::string* titles[] = {&data.Title1, &data.Title2, &data.Title3, &data.Title4, &data.Title5};
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        // Whether the stored line began with its name is remembered in named_, because the join on
        // OK needs it, and the room left for typing depends on it too.
        const TitleLine line = SplitTitleLine(*titles[i], TitleLineNames[i]);
        named_[i] = line.named;
        limits_[i] = TitleTextLimit(line.named, TitleLineNames[i], TitleLimits[i]);
        // The loaded text counts as accepted even when it is over the limit, which lets
        // TitleEdited allow edits that do not lengthen it.
        accepted_[i] = Q(line.text);
        titles_[i]->setText(accepted_[i]);
    }
    const ProjectFileLabels labels = FileLabelsFor(data.FileName);
    PathLabel->setText(Q(labels.folder));
    InputFileLabel->setText(Q(labels.input));
    OutputFileLabel->setText(Q(labels.output));
    PlotFileLabel->setText(Q(labels.plot));
    // The time is read once for each Fill; the label does not run on while the dialog is open.
    const auto now = std::chrono::system_clock::to_time_t(Services::Clock().WallTime());
    const QLocale locale;
    DateandTimeLabel->setText(locale.toString(QDateTime::fromSecsSinceEpoch(now),
                                              locale.dateFormat(QLocale::ShortFormat) + " " +
                                                  locale.timeFormat(QLocale::LongFormat)));
    AutoNumberCheckBox->setChecked(data.b_AutoIncrement);
    DataEdit1->SetNumber(data.i_AutoIncrementBase);
    AutoNumberCheckBoxClick();
}

void TdlgTitle::TitleEdited(int index, const QString& text)
{
    const auto i = static_cast<std::size_t>(index);
    // An edit is refused only if it is both over the limit and longer than the last accepted text.
    // With a limit of 80 and a title of 90 from a file, an edit to 89 or 90 characters passes and
    // one to 91 is undone.
    if (text.size() > limits_[i] && text.size() > accepted_[i].size()) {
        // setText moves the cursor to the end, so its place is worked out first by stepping back
        // over the added characters. Pasting 3 characters at position 10 leaves the cursor at 13,
        // and 13 - 3 returns it to 10.
        const int cursor = static_cast<int>(titles_[i]->cursorPosition() - (text.size() - accepted_[i].size()));
        titles_[i]->setText(accepted_[i]);
        titles_[i]->setCursorPosition(std::max(0, cursor));
        return;
    }
    accepted_[i] = text;
}

void TdlgTitle::AutoNumberCheckBoxClick() { DataEdit1->setEnabled(AutoNumberCheckBox->isChecked()); }

void TdlgTitle::CloseButtonClick()
{
    // Before the first Fill there is nothing to store into, and the dialog stays as it is.
    if (!data_)
        return;
    std::string* titles[] = {&data_->Title1, &data_->Title2, &data_->Title3, &data_->Title4, &data_->Title5};
    for (std::size_t i = 0; i < titles_.size(); ++i)
        *titles[i] = JoinTitleLine(named_[i], TitleLineNames[i], FirstLine(titles_[i]->text()));
    data_->b_AutoIncrement = AutoNumberCheckBox->isChecked();
    try {
        data_->i_AutoIncrementBase = static_cast<int>(FloatRound(DataEdit1->Number()));
    } catch (const std::exception&) {
        // The hidden box holds what Fill put there; a text that does not evaluate keeps the stored base.
    }
    // Called on every store, without comparing the new titles with the old ones, and after the
    // data has been written.
    if (changed_)
        changed_();
    accept();
}


void TdlgTitle::reject()
{
    // CloseButtonClick ends in accept(), so Escape finishes the dialog with the accepted result
    // once data is loaded.
    if (data_)
        CloseButtonClick();
    else
        QDialog::reject();
}

void TdlgTitle::closeEvent(QCloseEvent* event)
{
    // Storing hides the dialog through accept(), so the base handler then finds it hidden and does
    // not call reject(), which would store a second time. A dialog that is already hidden stores
    // nothing here.
    if (data_ && isVisible())
        CloseButtonClick();
    QDialog::closeEvent(event);
}
