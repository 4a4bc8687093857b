#pragma once

#include "model/SectionRec.h"
#include "section/SectionEditSession.h"
#include "section/ShapesDatabase.h"
#include "section/ui/SectionBinding.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class InputTables;
class TProgramData;

// What the pages of the section editor and the editor itself work with: the window the pages stand in, the
// data and the editing pass of its sections, the binding of every page's controls to the shown section,
// the tables the layouts and curves are edited in and the shapes database. The editor makes it before its
// pages and begins the pass once they are built.
class SectionPageTools {
public:
    // tables is null when the editor has none.
    SectionPageTools(QWidget& window, TProgramData& data, InputTables* tables);

    QWidget& Window() const { return window_; }
    const TProgramData& Data() const { return data_; }
    SectionEditSession& Session() const { return *session_; }
    bool HasSession() const { return session_ != nullptr; }
    SectionBinding& Binding() { return binding_; }
    const SectionBinding& Binding() const { return binding_; }
    InputTables* Tables() const { return tables_; }
    // Null when the shapes database could not be read.
    const ShapesDatabase* Database() const { return database_ ? &*database_ : nullptr; }

    void BeginSession();
    void SetDatabase(std::optional<ShapesDatabase> database) { database_ = std::move(database); }

    // Writes the controls into the shown section; false (after the message, with the focus in the box)
    // when a box holds no number.
    bool StoreControls();
    // The shown section as the controls hold it; while a box holds no number, as last stored.
    std::unique_ptr<SectionRec> DrawnSection() const;

    // A control of any page, by its object name.
    template <typename T>
    T* Control(const char* name) const
    {
        return window_.template findChild<T*>(QString(name));
    }

private:
    QWidget& window_;
    TProgramData& data_;
    SectionBinding binding_;
    InputTables* tables_;
    std::unique_ptr<SectionEditSession> session_;
    std::optional<ShapesDatabase> database_;
};
