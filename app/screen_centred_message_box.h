#pragma once

#include "window_placement.h"

#include <QMessageBox>

// The closing message stands in the middle of the screen, frame included, wherever the
// window was moved.
class TScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // which gives the box its size
        centring_->centre();
    }

private:
    TWindowCentring* centring_ = new TWindowCentring(this, TWindowCentring::TWhen::asked);
};
