#pragma once

#include "panel_geometry.h"
#include "panels.h"
#include "picture_renderer.h"
#include "state.h"

#include <QImage>
#include <QPainter>

// The two panels as the window paints them: straight onto pixels that stay from one paint to
// the next, as the window's own do, at the screen's pixel ratio.
class TPanelSurfaces {
public:
    explicit TPanelSurfaces(qreal dpr)
        : task_(surface(raz::kTaskPanelSize, dpr)), answer_(surface(raz::kAnswerPanelSize, dpr))
    {
    }

    void paint_task(const raz::TGameState& s, raz::TPictureRenderer& pictures)
    {
        QPainter canvas(&task_);
        raz::paint_task_panel(canvas, s, pictures);
    }
    void paint_answer(const raz::TGameState& s, raz::TPictureRenderer& pictures)
    {
        QPainter canvas(&answer_);
        raz::paint_answer_panel(canvas, s, pictures);
    }

private:
    static QImage surface(QSize size, qreal dpr)
    {
        QImage image(size * dpr, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        return image;
    }

    QImage task_;
    QImage answer_;
};
