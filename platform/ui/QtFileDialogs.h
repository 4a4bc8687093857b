#pragma once

#include "platform/FileDialogs.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QFileDialog;

// File dialogs shown with QFileDialog, modal to the window in use (the parent window when none is active).
class QtFileDialogs : public FileDialogService {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    std::optional<FileDialogChoice> OpenFile(const FileDialogOptions& options) override;
    std::vector<std::filesystem::path> OpenFiles(const FileDialogOptions& options) override;
    std::optional<FileDialogChoice> SaveFileAs(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> ChooseFolder(const std::string& caption,
                                                      const std::filesystem::path& start) override;

    // The filters in QFileDialog's form: "Description (*.a *.b)".
    static QStringList NameFilters(const std::vector<FileFilter>& filters);

private:
    static void Prepare(QFileDialog& dialog, const FileDialogOptions& options, bool save, bool many);
    std::optional<FileDialogChoice> Run(const FileDialogOptions& options, bool save);
    QPointer<QWidget> parent_;
};
