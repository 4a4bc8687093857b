#include "platform/ui/PageSetup.h"

#include <QPageLayout>
#include <QPageSetupDialog>

#include <cmath>

namespace {

int Thousandths(qreal inches)
{
    return static_cast<int>(std::lround(inches * 1000));
}

// The printer's border, in inches, as the margins' minimum; rounded up, so that a margin at the minimum
// is one the printer accepts.
void SetMinimums(PageMargins& margins, const QMarginsF& inches)
{
    const auto up = [](qreal value) { return static_cast<int>(std::ceil(value * 1000 - 1e-6)); };
    margins.SetMinimum(PageMargins::Left, up(inches.left()));
    margins.SetMinimum(PageMargins::Top, up(inches.top()));
    margins.SetMinimum(PageMargins::Right, up(inches.right()));
    margins.SetMinimum(PageMargins::Bottom, up(inches.bottom()));
}

} // namespace

PageSetup::PageSetup()
{
    printer_.setFullPage(false);
}

bool PageSetup::Execute(QWidget* parent, const DialogRunner& run)
{
    QPageLayout layout = printer_.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    // The dialog refuses margins below the printer's border, so it opens on margins raised to it.
    PageMargins shown = margins_;
    SetMinimums(shown, layout.minimumMargins());
    layout.setMargins(QMarginsF(shown.Margin(PageMargins::Left), shown.Margin(PageMargins::Top),
                                shown.Margin(PageMargins::Right), shown.Margin(PageMargins::Bottom)) /
                      1000.0);
    printer_.setPageLayout(layout);

    QPageSetupDialog dialog(&printer_, parent);
    if (RunDialog(run, dialog) != QDialog::Accepted)
        return false;
    QPageLayout chosen = printer_.pageLayout();
    chosen.setUnits(QPageLayout::Inch);
    const QMarginsF m = chosen.margins();
    PageMargins result(Thousandths(m.left()), Thousandths(m.top()), Thousandths(m.right()), Thousandths(m.bottom()));
    SetMinimums(result, chosen.minimumMargins());
    margins_ = result;
    return true;
}

QPoint PageSetup::UsePrintableArea()
{
    QPageLayout layout = printer_.pageLayout();
    layout.setMargins(layout.minimumMargins());
    printer_.setPageLayout(layout);
    const int res = printer_.resolution();
    const QRect paper = layout.fullRectPixels(res);
    const QRect printable = layout.paintRectPixels(res);
    return printable.topLeft() - paper.topLeft();
}
