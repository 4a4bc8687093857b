#pragma once

#include "model/SectionRec.h"

#include <QWidget>

class SectionPageHost;

// The section editor's page of the transverse reinforcement that confines the concrete.
class ConfinementPage : public QWidget {
public:
    explicit ConfinementPage(SectionPageHost& host);

    void BarSizeConfinedComboBoxChange(int item);
    void ConfinedCheckBoxClick(bool checked);

    // The enabled states that follow from the shown section.
    void ApplyConfinementEnables(const SectionRec& s);

private:
    SectionPageHost& host_;
};
