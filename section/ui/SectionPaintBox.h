#pragma once

#include "section/SectionScene.h"

#include <QWidget>

// A box that paints the scene it was last given; it paints its whole area and changes nothing.
class SectionPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit SectionPaintBox(QWidget* parent = nullptr);

    void SetScene(SectionScene scene);
    const SectionScene& Scene() const { return scene_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SectionScene scene_;
};
