#pragma once

#include "components/ui/TableWindows.h"

#include <QMdiArea>
#include <QPointer>
#include <QWidget>

#include <functional>

class TableEditor;
class TGridTable;

// Opens the editor windows of tables: a chart table's editor for chart tables, the plain editor for
// the others; as an MDI child window when an MDI area is set, else as a window of its own; modally when
// the table asks for it. The application installs its opener (InstallTableWindows).
class TableEditorManager {
public:
    using ModalRunner = std::function<void(TableEditor&)>;

    explicit TableEditorManager(QMdiArea* area = nullptr);

    void SetMdiArea(QMdiArea* area) { area_ = area; }
    // The window that modal editors belong to.
    void SetParentWindow(QWidget* window) { parent_ = window; }
    // Runs a modal editor until it closes; by default its own event loop. Tests script the window instead.
    void SetModalRunner(ModalRunner runner) { runner_ = std::move(runner); }

    // Opens the table's editor window, or brings the open one to the front.
    void Open(TGridTable& table, bool modal);
    // Open, as the table windows' opener.
    TableWindowOpener Opener();

    // The open editor of a table, or null.
    static TableEditor* EditorOf(const TGridTable& table);

private:
    QPointer<QMdiArea> area_;
    QPointer<QWidget> parent_;
    ModalRunner runner_;
};
