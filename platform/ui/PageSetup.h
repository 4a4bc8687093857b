#pragma once

#include "platform/PageMargins.h"
#include "platform/ui/DialogRunner.h"

#include <QPoint>
#include <QPrinter>

class QWidget;

// The page of a print command: the printer with its paper, and the page margins in thousandths of an
// inch (one inch each to begin with), edited in the page setup dialog. Each window that prints keeps
// one, so its margins last as long as the window.
class PageSetup {
public:
    PageSetup();
    PageSetup(const PageSetup&) = delete;
    PageSetup& operator=(const PageSetup&) = delete;

    QPrinter& Printer() { return printer_; }
    const PageMargins& Margins() const { return margins_; }
    void SetMargins(const PageMargins& margins) { margins_ = margins; }

    // Shows the page setup dialog on the margins; when it is confirmed its margins are kept, never
    // below the printer's minimum margins. Whether it was confirmed.
    bool Execute(QWidget* parent, const DialogRunner& run = {});

    // Sets the printer's own margins to its unprintable border, so that a painter on the printer starts
    // at the printable area's top-left corner; gives that border in printer pixels. The page margins
    // are then the caller's to apply.
    QPoint UsePrintableArea();

private:
    PageMargins margins_{1000, 1000, 1000, 1000};
    QPrinter printer_{QPrinter::HighResolution};
};
