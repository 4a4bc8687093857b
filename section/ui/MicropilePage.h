#pragma once

#include "model/SectionRec.h"

#include <QWidget>

class SectionPageHost;

// The section editor's page of a micropile: its bars, casing and grout.
class MicropilePage : public QWidget {
public:
    explicit MicropilePage(SectionPageHost& host);

    void EditMPBarPositionsButtonClick();
    void EnterGroutCurveButtonClick();

    // The enabled states that follow from the shown section.
    void ApplyRules(const SectionRec& s);

private:
    SectionPageHost& host_;
};
