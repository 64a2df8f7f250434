#include "status_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class TStatusLabelAccessible : public QAccessibleWidget {
public:
    explicit TStatusLabelAccessible(TStatusLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = qobject_cast<const TStatusLabel*>(object());
        if (t == QAccessible::Name && label != nullptr)
            return label->spoken_name();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

TStatusLabel::TStatusLabel(QWidget* parent) : QLabel(parent) {}

// QLabel tells a screen reader of every new text while the label has no accessible name of its
// own. This one's is the name told last; what a screen reader asks for is the name now.
void TStatusLabel::set_spoken_prefix(const QString& prefix)
{
    prefix_ = prefix;
    setAccessibleName(spoken_name());
}

QString TStatusLabel::spoken_name() const
{
    return prefix_.isEmpty() ? text() : prefix_ + QLatin1Char(' ') + text();
}

void TStatusLabel::tell_text()
{
    const QString name = spoken_name();
    if (accessibleName() != name) {
        setAccessibleName(name);  // which Qt tells
        return;
    }
    // The text came back to the one told last (the clock took a point that a claim gave back).
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QAccessibleInterface* status_label_accessible(const QString& class_name, QObject* object)
{
    auto* label = qobject_cast<TStatusLabel*>(object);
    if (class_name != QLatin1String("TStatusLabel") || label == nullptr)
        return nullptr;
    return new TStatusLabelAccessible(label);
}
