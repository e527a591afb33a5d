#pragma once

#include <QWidget>

namespace quivrel {

// A filled rounded rectangle with a border, behind the texts of a window.
class RoundedFrame : public QWidget {
    Q_OBJECT
public:
    RoundedFrame(QWidget *parent, QRect geometry, QColor border, int borderWidth, QColor fill);

    QColor borderColour() const { return border; }
    int borderWidth() const { return thickness; }
    QColor fillColour() const { return fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor border;
    int thickness;
    QColor fill;
};

} // namespace quivrel
