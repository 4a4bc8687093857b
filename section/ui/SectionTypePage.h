#pragma once

#include <QWidget>

class SectionPageHost;

// The section editor's page of the section type and shape.
class SectionTypePage : public QWidget {
public:
    explicit SectionTypePage(SectionPageHost& host);

    void SectionGroupClick(int item);

private:
    SectionPageHost& host_;
};
