#pragma once

#include <QWidget>

class SectionPageTools;

// A page of the section editor: it builds its controls and holds their handlers, works on the shown section
// through the tools it is given, and tells the editor by its signals what its handlers changed, for the
// reactions that reach over every page.
class SectionEditorPage : public QWidget {
    Q_OBJECT
public:
    explicit SectionEditorPage(SectionPageTools& tools) : tools_(tools) {}

signals:
    // A control changed that the other pages follow: the controls are stored, and the section is shown
    // again under the page rules.
    void controlsChanged(bool chosenByUser);
    // The handler changed the stored section: it is shown in every control, with its steel shape, under the
    // page rules.
    void sectionChanged(bool chosenByUser);
    // The controls show the stored section again: the page rules follow it.
    void sectionShown();
    // A table window edited the stored section: it is shown again and drawn.
    void tableEdited();
    // The drawing follows a change the controls do not show.
    void redrawRequested();

protected:
    SectionPageTools& tools_;
};
