#pragma once

#include "components/grid/GridTableView.h"

#include <QMdiArea>
#include <QPointer>
#include <QWidget>

#include <functional>

class TableEditor;

// Opens the editor windows of tables: a chart table's editor for chart tables, the plain editor for
// the others; as an MDI child window when an MDI area is set, else as a window of its own; modally when
// the table asks for it. Installed on the tables' context by the application.
class TableEditorManager : public TableViewOpener {
public:
    using ModalRunner = std::function<void(TableEditor&)>;

    explicit TableEditorManager(QMdiArea* area = nullptr);

    void SetMdiArea(QMdiArea* area) { area_ = area; }
    // The window that modal editors belong to.
    void SetParentWindow(QWidget* window) { parent_ = window; }
    // Runs a modal editor until it closes; by default its own event loop. Tests script the window instead.
    void SetModalRunner(ModalRunner runner) { runner_ = std::move(runner); }

    void Open(TGridTable& table, bool modal) override;

    // The open editor of a table, or null.
    static TableEditor* EditorOf(const TGridTable& table);

private:
    QPointer<QMdiArea> area_;
    QPointer<QWidget> parent_;
    ModalRunner runner_;
};
