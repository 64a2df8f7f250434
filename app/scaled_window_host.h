#pragma once

#include <QGraphicsView>

#include <memory>

class QGraphicsProxyWidget;

// A window shown smaller than its design, where even 100 % is too large for the screen: the
// window stands in a scene that the host draws scaled by the painter's transform, which Qt
// paints below 100 % too (a screen's factor below 1 it takes for 1). The window keeps its
// design's geometry in its own units; presses, keys and focus reach its widgets through the
// scene. Its dialogs and menus stay windows of their own, at full size, over the host; when
// the window closes, so does the host. The window stays the caller's: the host gives it back.
class TScaledWindowHost : public QGraphicsView {
public:
    TScaledWindowHost(QWidget& window, double factor);
    ~TScaledWindowHost() override;

    QWidget& hosted() const { return window_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep_over_host(QWidget& dialog);

    QWidget& window_;
    QGraphicsProxyWidget* proxy_;
};

// Shows the window: at its design's size where it fits its screen at the screen's own scale,
// and otherwise in a host that scales it down until it fits; the host, where there is one.
std::unique_ptr<TScaledWindowHost> show_fitted(QWidget& window);

// Has a screen reader find the hosted window as the host's one child; needs the application
// object.
void install_host_accessible_interface();
