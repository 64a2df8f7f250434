#pragma once

#include <QLabel>

class QAccessibleInterface;

// A label of the status strip: "Fehler 2", "Punkte 35", the clock's "00:03". A screen reader
// reads its text as its name, after a prefix where the text alone does not explain itself
// ("Zeit 00:03"), whenever it asks; it is told of a new text only when the window tells it
// (tell_text), as the page announces what a move changed: a tick of the clock, and the points
// that the clock takes, pass without a word.
class TStatusLabel : public QLabel {
    Q_OBJECT

public:
    explicit TStatusLabel(QWidget* parent = nullptr);

    // Sets what is said before the text, and from then on tells a screen reader of no new
    // text by itself: until then it is told of each, as of any label.
    void set_spoken_prefix(const QString& prefix);
    QString spoken_name() const;
    // Tells a screen reader that the name is new.
    void tell_text();

private:
    QString prefix_;
};

// Qt's factory of accessible interfaces for the status labels; the other classes are Qt's.
QAccessibleInterface* status_label_accessible(const QString& class_name, QObject* object);
