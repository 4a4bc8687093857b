#pragma once

#include <QWidget>

class SectionPageHost;

// The section editor's page of the steel of the casing and the core.
class CasingPage : public QWidget {
public:
    explicit CasingPage(SectionPageHost& host);

private:
    SectionPageHost& host_;
};
