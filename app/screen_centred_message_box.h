#pragma once

#include <QMessageBox>
#include <QScreen>

// The closing message stands in the middle of the screen, wherever the window was moved.
class TScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (const QScreen* shown_on = screen())
            move(shown_on->availableGeometry().center() - rect().center());
    }
};
