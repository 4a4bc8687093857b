#include "section/ui/SectionPaintBox.h"

#include "section/ui/SectionPainter.h"

#include <QPainter>

SectionPaintBox::SectionPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName("No drawing");
}

void SectionPaintBox::SetScene(SectionScene scene)
{
    scene_ = std::move(scene);
    setAccessibleName(scene_.description.empty() ? QString("No drawing") : QString::fromStdString(scene_.description));
    update();
}

void SectionPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    PaintScene(painter, scene_, rect(), face, face);
}
