#pragma once

#include "model/SectionRec.h"

#include <QString>
#include <QWidget>

#include <memory>

class InputTables;
class SectionBinding;
class SectionEditSession;
class ShapesDatabase;
class TProgramData;

// What a page of the section editor asks of the editor: the editing pass and its data, the binding of
// every page's controls to the shown section, and the reactions that reach over all the pages.
class SectionPageHost {
public:
    virtual QWidget& Window() = 0;
    virtual SectionEditSession& Session() = 0;
    virtual const TProgramData& Data() const = 0;
    virtual SectionBinding& Binding() = 0;
    // The tables the layouts and curves are edited in; null when the editor has none.
    virtual InputTables* Tables() const = 0;
    // Null when the shapes database could not be read.
    virtual const ShapesDatabase* Database() const = 0;

    // Writes the controls into the shown section; false (after the message) when a box holds no number.
    virtual bool StoreControlsInSection() = 0;
    // Stores the controls, then shows the section under the page rules.
    virtual void ControlsChanged(bool chosenByUser) = 0;
    // Shows the stored section in every control, with its steel shape, under the page rules.
    virtual void ShowStoredSection(bool chosenByUser) = 0;
    virtual void ApplyPageRules(bool chosenByUser) = 0;
    // After a table window: the section is shown again and drawn.
    virtual void ShowEditedSection() = 0;
    virtual void ShowPileLength() = 0;
    virtual void RequestRedraw() = 0;
    // The shown section as the controls hold it; while a box holds no number, as last stored.
    virtual std::unique_ptr<SectionRec> DrawnSection() const = 0;

    // A control of any page, by its object name.
    template <typename T>
    T* Control(const char* name)
    {
        return Window().template findChild<T*>(QString(name));
    }

protected:
    ~SectionPageHost() = default;
};
