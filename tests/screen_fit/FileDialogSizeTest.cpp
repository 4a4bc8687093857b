#include "platform/ui/QtFileDialogs.h"
#include "tests/screen_fit/SettleWindows.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// What of the file dialog shown does not read whole: a column narrower than its widest entry, a column
// out of view, a frame outside the screen.
std::string Shortened(QFileDialog& dialog, int firstWholeColumn = 0)
{
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view)
        return "no detail view; ";
    auto* model = qobject_cast<QFileSystemModel*>(view->model());
    if (!model)
        return "no file model; ";
    // The model reads the folder on a thread of its own.
    QElapsedTimer waited;
    waited.start();
    while (model->rowCount(view->rootIndex()) < 6 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Settle();
    std::string problems;
    if (model->rowCount(view->rootIndex()) < 6)
        problems += "folder not read; ";
    if (!dialog.screen()->availableGeometry().contains(FrameOnScreen(dialog)))
        problems += "frame outside the screen; ";
    const QHeaderView* header = view->header();
    // The width each entry asks of its column, as the view's own delegate measures it.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(small, small);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        for (int column = firstWholeColumn; column < 4; ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const int wanted = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (header->sectionSize(column) < wanted)
                problems += model->data(index).toString().toStdString() + " " + std::to_string(header->sectionSize(column)) +
                            " of " + std::to_string(wanted) + "; ";
        }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&dialog))
            continue;
        QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
        for (const QWidget* p = button->parentWidget(); p && p != dialog.parentWidget(); p = p->parentWidget())
            shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (shown.size() != button->size() || !dialog.screen()->availableGeometry().contains(shown))
            problems += "button " + button->text().toStdString() + " not in view; ";
    }
    if (header->length() > view->viewport()->width())
        problems += "columns " + std::to_string(header->length()) + " in a view of " +
                    std::to_string(view->viewport()->width()) + "; ";
    return problems;
}

// The Open or Save As dialog over `folder`, shown as the program shows it, and what of it does not read whole;
// with `movedTo`, after the user has gone to that folder.
std::string ShortenedIn(const fs::path& folder, bool save, int firstWholeColumn, const fs::path& movedTo = {})
{
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    QtFileDialogs dialogs(&owner);
    FileDialogOptions options;
    options.caption = "Open";
    options.folder = folder;
    options.filters = {{"Kalno Data Files (*.kn10d)", "*.kn10d"}};
    std::string problems = "not shown";
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!movedTo.empty())
            dialog->setDirectory(QString::fromStdString(movedTo.string()));
        problems = Shortened(*dialog, firstWholeColumn);
        dialog->reject();
    });
    if (save)
        dialogs.SaveFileAs(options);
    else
        dialogs.OpenFile(options);
    return problems;
}

void CopyExamples(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(KALNO_EXAMPLES))
        if (entry.path().extension() == ".kn10d")
            fs::copy_file(entry.path(), folder / entry.path().filename());
}

// The Open and Save As dialogs over the folder of examples: every name, size, type and date reads whole.
TEST(FileDialogSize, TheExampleNamesAndColumnsReadWhole)
{
    TempFolder temp;
    CopyExamples(temp.Path());
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save As" : "Open");
        EXPECT_EQ(ShortenedIn(temp.Path(), save, 0), "");
    }
}

// A name longer than the screen is wide is cut, so that the dialog, its buttons and the other columns
// stay on the screen.
TEST(FileDialogSize, ALongNameIsCutSoThatTheButtonsStayOnTheScreen)
{
    TempFolder temp;
    CopyExamples(temp.Path());
    const std::string stem(200, 'w');
    std::ofstream(temp / (stem + ".kn10d")) << "x";
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save As" : "Open");
        EXPECT_EQ(ShortenedIn(temp.Path(), save, 1), "");
    }
}

// The columns are made for the folder the dialog opens in; a folder the user goes to may hold larger files.
TEST(FileDialogSize, TheSizesOfLargerFilesInAnotherFolderReadWhole)
{
    TempFolder temp;
    CopyExamples(temp.Path());
    fs::create_directories(temp / "large");
    for (std::uintmax_t size : {110'000u, 1'100'000u, 1'048'000u, 900u})
        fs::resize_file(temp.WriteBytes("large/" + std::to_string(size) + ".kn10d", "x"), size);
    // Rows enough for the check that the folder was read.
    for (const char* name : {"a.kn10d", "b.kn10d"})
        temp.WriteBytes(std::string("large/") + name, "x");
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save As" : "Open");
        EXPECT_EQ(ShortenedIn(temp.Path(), save, 0, temp / "large"), "");
    }
}

} // namespace
