#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

namespace quivrel {

// Window geometry is laid out in twips, 15 to a pixel at 96 dots per inch.
constexpr QRect fromTwips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Arial and MS Sans Serif are both set in Liberation Sans, which keeps Arial's metrics.
QFont uiFont(qreal pointSize, bool bold);

inline const QColor lightYellow{255, 255, 224};

void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace quivrel
