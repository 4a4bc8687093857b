#include "platform/ui/QtFileDialogs.h"

#include "platform/ui/OwnerWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace {

// QFileDialog opens with columns for short names and shortens longer ones. The detail view is given
// columns as wide as the names, types and dates of the folder it opens in and as any file's size, as far as
// the screen allows, and the dialog the width they need; the screen fitter then caps it to the screen.
void SizeToFolder(QFileDialog& dialog, const QStringList& patterns)
{
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view)
        return;
    const QFontMetrics metrics = view->fontMetrics();
    QStyle* style = view->style();
    // The delegate pads text and icon by the focus frame and a pixel more on each side.
    const int margin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
    const int icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view) + margin;
    // At least the widths Qt itself gives, so that a folder of short names keeps them.
    QHeaderView* header = view->header();
    int widths[4] = {};
    for (int column = 0; column < 4 && column < header->count(); ++column)
        widths[column] = header->sectionSize(column);
    const QLocale locale = QLocale::system();
    // A folder the user goes to may hold larger files than this one: the size column takes the widest
    // size text there is, the largest count before each next unit.
    for (qint64 unit = 1; unit <= (qint64(1) << 40); unit *= 1024)
        widths[1] =
            std::max(widths[1], metrics.horizontalAdvance(locale.formattedDataSize(1023 * unit + unit * 98 / 100)) + margin);
    const QFileIconProvider types;
    const QDir folder = dialog.directory();
    const QFileInfoList entries = folder.entryInfoList(patterns, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs);
    for (const QFileInfo& entry : entries) {
        widths[0] = std::max(widths[0], metrics.horizontalAdvance(entry.fileName()) + icon + margin);
        widths[2] = std::max(widths[2], metrics.horizontalAdvance(types.type(entry)) + margin);
        widths[3] = std::max(widths[3], metrics.horizontalAdvance(locale.toString(entry.lastModified(), QLocale::ShortFormat)) + margin);
    }
    // The view's own frame and a vertical scroll bar beside the columns.
    const int beside = 2 * view->frameWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    // A name too long for the screen is cut with an ellipsis, so that the other columns, and the dialog's
    // buttons, stay on the screen: the columns take no more than the screen leaves beside the rest of the
    // dialog and the window's frame.
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (const QScreen* screen = owner ? owner->screen() : dialog.screen()) {
        const int frame = 2 * (style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &dialog) + 6);
        const int rest = dialog.sizeHint().width() - view->sizeHint().width();
        const int most = screen->availableGeometry().width() - frame - rest - beside;
        const int others = widths[1] + widths[2] + widths[3];
        widths[0] = std::max(std::min(widths[0], most - others), metrics.averageCharWidth() * 12);
    }
    int total = 0;
    for (int column = 0; column < 4 && column < header->count(); ++column) {
        header->resizeSection(column, widths[column]);
        total += widths[column];
    }
    const int room = total + beside;
    const int grow = room - view->sizeHint().width();
    QSize size = dialog.sizeHint();
    if (grow > 0)
        size.rwidth() += grow;
    // As many rows as a folder of examples holds, without scrolling.
    size.setHeight(std::max(size.height(), size.width() * 2 / 3));
    dialog.resize(size);
}

// QFileDialog adds its one default suffix to a name typed without an extension, whatever filter is chosen.
// Here the suffix follows the type chosen in a save dialog: it is set anew as the dialog is accepted,
// before QFileDialog adds it, asks about replacing the file and returns the name.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, const FileDialogOptions& options) : QFileDialog(parent), options_(options) {}

    void accept() override
    {
        if (acceptMode() == QFileDialog::AcceptSave)
            setDefaultSuffix(QString::fromStdString(DefaultExtensionFor(options_, ChosenFilter())));
        QFileDialog::accept();
    }

    // The chosen filter, counted from 1 as the options count them.
    int ChosenFilter() const
    {
        const auto index = QtFileDialogs::NameFilters(options_.filters).indexOf(selectedNameFilter());
        return index >= 0 ? static_cast<int>(index) + 1 : 1;
    }

private:
    const FileDialogOptions& options_;
};

} // namespace

QStringList QtFileDialogs::NameFilters(const std::vector<FileFilter>& filters)
{
    QStringList names;
    for (const FileFilter& filter : filters) {
        QString patterns = QString::fromStdString(filter.patterns).replace(';', ' ').simplified();
        QString description = QString::fromStdString(filter.description);
        // QFileDialog takes the patterns from the parentheses at the end of the name.
        if (description.endsWith("(" + patterns + ")"))
            names << description;
        else
            names << description + " (" + patterns + ")";
    }
    return names;
}

void QtFileDialogs::Prepare(QFileDialog& dialog, const FileDialogOptions& options, bool save, bool many)
{
    dialog.setWindowTitle(QString::fromStdString(options.caption));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : (many ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
    if (!options.folder.empty())
        dialog.setDirectory(QString::fromStdString(options.folder.string()));
    if (!options.fileName.empty())
        dialog.selectFile(QString::fromStdString(options.fileName));
    if (save)
        dialog.setDefaultSuffix(QString::fromStdString(DefaultExtensionFor(options, options.filterIndex)));
    const QStringList names = NameFilters(options.filters);
    if (!names.isEmpty()) {
        dialog.setNameFilters(names);
        if (options.filterIndex >= 1 && options.filterIndex <= names.size())
            dialog.selectNameFilter(names[options.filterIndex - 1]);
    }
    QStringList patterns;
    const std::size_t shown = options.filterIndex >= 1 && options.filterIndex <= static_cast<int>(options.filters.size())
                                  ? static_cast<std::size_t>(options.filterIndex - 1)
                                  : 0;
    if (shown < options.filters.size())
        patterns = QString::fromStdString(options.filters[shown].patterns).split(';', Qt::SkipEmptyParts);
    SizeToFolder(dialog, patterns);
}

std::optional<FileDialogChoice> QtFileDialogs::Run(const FileDialogOptions& options, bool save)
{
    const OwnerWindow owner(parent_);
    FileDialog dialog(owner.Window(), options);
    Prepare(dialog, options, save, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogChoice choice;
    choice.fileName = dialog.selectedFiles().front().toStdString();
    choice.filterIndex = dialog.ChosenFilter();
    return choice;
}

std::optional<FileDialogChoice> QtFileDialogs::OpenFile(const FileDialogOptions& options) { return Run(options, false); }

std::vector<std::filesystem::path> QtFileDialogs::OpenFiles(const FileDialogOptions& options)
{
    const OwnerWindow owner(parent_);
    FileDialog dialog(owner.Window(), options);
    Prepare(dialog, options, false, true);
    std::vector<std::filesystem::path> files;
    if (dialog.exec() == QDialog::Accepted)
        for (const QString& file : dialog.selectedFiles())
            files.emplace_back(file.toStdString());
    return files;
}

std::optional<FileDialogChoice> QtFileDialogs::SaveFileAs(const FileDialogOptions& options) { return Run(options, true); }

std::optional<std::filesystem::path> QtFileDialogs::ChooseFolder(const std::string& caption,
                                                                 const std::filesystem::path& start)
{
    const OwnerWindow owner(parent_);
    QString folder = QFileDialog::getExistingDirectory(owner.Window(), QString::fromStdString(caption),
                                                       QString::fromStdString(start.string()));
    if (folder.isEmpty())
        return std::nullopt;
    return std::filesystem::path(folder.toStdString());
}
