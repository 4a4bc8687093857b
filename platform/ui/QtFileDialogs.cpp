#include "platform/ui/QtFileDialogs.h"

#include <QFileDialog>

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

void QtFileDialogs::Prepare(QFileDialog& dialog, const FileDialogOptions& options, bool save, bool many,
                            QStringList& names)
{
    dialog.setWindowTitle(QString::fromStdString(options.caption));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : (many ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
    if (!options.folder.empty())
        dialog.setDirectory(QString::fromStdString(options.folder.string()));
    if (!options.fileName.empty())
        dialog.selectFile(QString::fromStdString(options.fileName));
    if (!options.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(options.defaultExtension));
    names = NameFilters(options.filters);
    if (!names.isEmpty()) {
        dialog.setNameFilters(names);
        if (options.filterIndex >= 1 && options.filterIndex <= names.size())
            dialog.selectNameFilter(names[options.filterIndex - 1]);
    }
}

std::optional<FileDialogChoice> QtFileDialogs::Run(const FileDialogOptions& options, bool save)
{
    QFileDialog dialog(parent_);
    QStringList names;
    Prepare(dialog, options, save, false, names);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogChoice choice;
    choice.fileName = dialog.selectedFiles().front().toStdString();
    int index = static_cast<int>(names.indexOf(dialog.selectedNameFilter()));
    choice.filterIndex = index >= 0 ? index + 1 : 1;
    return choice;
}

std::optional<FileDialogChoice> QtFileDialogs::OpenFile(const FileDialogOptions& options) { return Run(options, false); }

std::vector<std::filesystem::path> QtFileDialogs::OpenFiles(const FileDialogOptions& options)
{
    QFileDialog dialog(parent_);
    QStringList names;
    Prepare(dialog, options, false, true, names);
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
    QString folder = QFileDialog::getExistingDirectory(parent_, QString::fromStdString(caption),
                                                       QString::fromStdString(start.string()));
    if (folder.isEmpty())
        return std::nullopt;
    return std::filesystem::path(folder.toStdString());
}
