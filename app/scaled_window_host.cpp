#include "scaled_window_host.h"

#include "program_icon.h"
#include "screen_fit.h"
#include "window_placement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QChildEvent>
#include <QCloseEvent>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

// The host's accessible children are its viewport's; the hosted window, a window of its own
// that no widget holds, is none of them. A screen reader finds it as the host's one child.
class THostAccessible : public QAccessibleWidget {
public:
    explicit THostAccessible(TScaledWindowHost* host) : QAccessibleWidget(host, QAccessible::Window) {}

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(&host()->hosted()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == &host()->hosted() ? 0 : -1;
    }

private:
    TScaledWindowHost* host() const { return static_cast<TScaledWindowHost*>(widget()); }
};

// Tab goes round the window's controls as in a window of its own: Qt's proxy lets the focus
// leave the window at the end of its tab order, for the scene's next item, which here is none.
class TWrappingProxy : public QGraphicsProxyWidget {
protected:
    bool focusNextPrevChild(bool next) override
    {
        if (QGraphicsProxyWidget::focusNextPrevChild(next))
            return true;
        QWidget* window = widget();
        QWidget* control = window;
        do {
            control = next ? control->nextInFocusChain() : control->previousInFocusChain();
            if (control->focusPolicy() & Qt::TabFocus && control->isEnabled() && control->isVisibleTo(window)) {
                control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        } while (control != window);
        return false;
    }
};

QAccessibleInterface* host_accessible(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String("QGraphicsView"))
        return nullptr;
    auto* host = dynamic_cast<TScaledWindowHost*>(object);
    return host != nullptr ? new THostAccessible(host) : nullptr;
}

}  // namespace

TScaledWindowHost::TScaledWindowHost(QWidget& window, double factor) : window_(window)
{
    install_host_accessible_interface();
    // The window's frame and title as the window's own would be.
    setWindowFlags(window_.windowFlags());
    setWindowTitle(QStringLiteral("Razuraviziv"));
    setWindowIcon(raz::program_icon());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFixedSize((QSizeF(window_.size()) * factor).toSize());

    // Dialogs and menus of the window open as windows of their own, not in the scene.
    window_.setWindowFlag(Qt::BypassGraphicsProxyWidget);
    auto* scene = new QGraphicsScene(this);
    proxy_ = new TWrappingProxy;
    proxy_->setWidget(&window_);
    scene->addItem(proxy_);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(window_.size())));
    setScene(scene);
    scale(factor, factor);
    window_.installEventFilter(this);
    for (QObject* child : window_.children())
        if (auto* dialog = qobject_cast<QDialog*>(child))
            dialog->installEventFilter(this);
    new TWindowCentring(this, TWindowCentring::TWhen::first_shown);
    scene->setFocusItem(proxy_);
    setFocus();
}

TScaledWindowHost::~TScaledWindowHost()
{
    window_.removeEventFilter(this);
    proxy_->setWidget(nullptr);
}

void TScaledWindowHost::closeEvent(QCloseEvent* event)
{
    event->setAccepted(window_.isHidden() || window_.close());
}

bool TScaledWindowHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        // The window closes itself (Esc): the host with it, which ends the program.
        if (event->type() == QEvent::Hide && isVisible())
            close();
        else if (event->type() == QEvent::ChildAdded)
            if (auto* dialog = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child()))
                dialog->installEventFilter(this);
    } else if (event->type() == QEvent::Show) {
        keep_over_host(*static_cast<QWidget*>(watched));
    }
    return false;
}

// Qt centres a dialog over its parent's size in the design's pixels, and knows of no window
// of the parent's to keep it above: both are the host's.
void TScaledWindowHost::keep_over_host(QWidget& dialog)
{
    if (!dialog.isWindow())
        return;
    if (QWindow* handle = dialog.windowHandle())
        handle->setTransientParent(windowHandle());
    const QRect host = frameGeometry();
    dialog.move(host.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

std::unique_ptr<TScaledWindowHost> show_fitted(QWidget& window)
{
    const double scale = raz::window_scale_within_screen(QGuiApplication::primaryScreen(), window.size());
    if (scale >= 1.0) {
        window.show();
        return nullptr;
    }
    auto host = std::make_unique<TScaledWindowHost>(window, scale);
    host->show();
    return host;
}

void install_host_accessible_interface()
{
    // Qt keeps each factory once.
    QAccessible::installFactory(host_accessible);
}
