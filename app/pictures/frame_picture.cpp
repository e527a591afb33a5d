// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/frame_picture.h"

#include "drawing_surface.h"
#include "example_table.h"
#include "drawing/line_widget.h"
#include "drawing/scale_overlay.h"
#include "drawing/surface_content.h"
#include "drawing/window_style.h"
#include "drawing/zoom_layout.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLabel>
#include <QXmlStreamWriter>

#include <cmath>

namespace quivrel {

namespace {
// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quivrel::FramePicture)
};

// Where the surface lies in the window at x1: its size at any scale is taken from there, so that
// a picture and the window at that zoom round alike.
constexpr QRect surfaceInWindow(0, 42, 603, 305);

} // namespace

// A surface of its own, never shown, laid out and drawn as the window's is.
class OffscreenSurface {
public:
    explicit OffscreenSurface(const PictureRequest &request)
        : m_example(exampleWithObstacle(request.example, request.obstacle))
    {
        m_surface.resize(surfaceInWindow.size());
        const std::array<QLabel *, 3> obstacleLabels = addSurfaceLabels(&m_surface);
        showObstacleLabel(obstacleLabels, m_example);
        if (request.scale != 1.0) {
            ZoomLayout layout(m_surface);
            layout.apply(request.scale, QPoint());
            m_surface.resize(ZoomLayout::scaled(surfaceInWindow, request.scale).size());
        }
        m_surface.setZoom(request.scale);
        m_surface.prepareSurface();
        m_surface.setUp(request.example, m_example.parameter);
        m_surface.showSubframe(request.subframe);
        if (request.scaleOverlay) {
            auto *overlay = new ScaleOverlay(&m_surface);
            overlay->showTime(&m_example, request.subframe);
        }
    }

    DrawingSurface &surface() { return m_surface; }
    const ShapeY &frame() const { return m_surface.scene().shape(); }

    // The string at `time` in place of the frame drawn before, as a tick draws it; returns the
    // pixels that may have changed.
    DeviceRect drawTime(Subframe time)
    {
        m_surface.showSubframe(time);
        return m_surface.scene().changed();
    }

private:
    const ExampleDescription m_example;
    DrawingSurface m_surface;
};

namespace {

// The surface with what lies on it, as the window shows it.
QImage grabbed(DrawingSurface &surface)
{
    return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The size of what grabbed() gives, in device pixels.
QSize grabbedSize(const DrawingSurface &surface)
{
    return surface.size() * surface.devicePixelRatio();
}

QString number(double value)
{
    return QString::number(value, 'g', 17);
}

QString colourName(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

void writePolyline(QXmlStreamWriter &svg, const QList<UserPoint> &points, const QColor &colour, double width,
                   const QString &dashes = QString())
{
    QString list;
    for (const UserPoint &point : points)
        list += number(point.x) + QLatin1Char(',') + number(point.y) + QLatin1Char(' ');
    svg.writeStartElement(QStringLiteral("polyline"));
    svg.writeAttribute(QStringLiteral("points"), list.trimmed());
    svg.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    svg.writeAttribute(QStringLiteral("stroke"), colourName(colour));
    svg.writeAttribute(QStringLiteral("stroke-width"), number(width));
    // Widths and dashes in pixels of the picture, whatever its user scale.
    svg.writeAttribute(QStringLiteral("vector-effect"), QStringLiteral("non-scaling-stroke"));
    if (!dashes.isEmpty())
        svg.writeAttribute(QStringLiteral("stroke-dasharray"), dashes);
    svg.writeEndElement();
}

QList<UserPoint> framePoints(double baseline, const ShapeY &shape)
{
    QList<UserPoint> points{{0.0, baseline}};
    for (int i = 0; i < pointCount; ++i)
        points.append({screenX(i), shape[std::size_t(i)]});
    return points;
}
} // namespace

std::optional<PictureFormat> pictureFormatOf(const QString &path)
{
    const std::optional<FileFormat> format = fileFormatOf(path);
    return format == FileFormat::Png || format == FileFormat::Svg ? format : std::nullopt;
}

QString pictureSuffix(PictureFormat format)
{
    return format == PictureFormat::Png ? QStringLiteral("png") : QStringLiteral("svg");
}

QImage renderPicture(const PictureRequest &request)
{
    OffscreenSurface picture(request);
    return grabbed(picture.surface());
}

FrameSequence::FrameSequence(int example, double scale, std::optional<double> obstacle)
    : m_picture(std::make_unique<OffscreenSurface>(PictureRequest{example, 0, scale, false, obstacle}))
{
}

FrameSequence::~FrameSequence() = default;

QSize FrameSequence::size() const
{
    return grabbedSize(m_picture->surface());
}

const QImage &FrameSequence::frameAt(Subframe time, QRect *changed)
{
    DrawingSurface &surface = m_picture->surface();
    const DeviceRect drawn = m_picture->drawTime(time);
    if (m_frame.isNull()) {
        m_frame = grabbed(surface);
        *changed = m_frame.rect();
        return m_frame;
    }
    // Only the rectangle the string touched is composed again with the labels over it, in logical
    // pixels rounded outwards as the window repaints it.
    const qreal ratio = m_frame.devicePixelRatio();
    const QPoint topLeft(int(std::floor(drawn.left / ratio)), int(std::floor(drawn.top / ratio)));
    const QPoint bottomRight(int(std::ceil(drawn.right / ratio)) - 1, int(std::ceil(drawn.bottom / ratio)) - 1);
    const QRect logical = QRect(topLeft, bottomRight).intersected(surface.rect());
    if (logical.isEmpty()) {
        *changed = QRect();
        return m_frame;
    }
    surface.render(&m_frame, logical.topLeft(), QRegion(logical), QWidget::DrawChildren);
    *changed = QRect(QPoint(int(logical.left() * ratio), int(logical.top() * ratio)),
                     QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio))))
                   .intersected(m_frame.rect());
    return m_frame;
}

QByteArray pictureSvg(const PictureRequest &request)
{
    OffscreenSurface picture(request);
    DrawingSurface &surface = picture.surface();
    const ExampleDescription example = exampleWithObstacle(request.example, request.obstacle);
    // Pixels of the picture per user unit, across and down.
    const double unitX = surface.width() / userWidth;
    const double unitY = surface.height() / userHeight;
    const double pen = std::max(1.0, std::round(request.scale));

    QByteArray out;
    QXmlStreamWriter svg(&out);
    svg.setAutoFormatting(true);
    svg.writeStartDocument();
    svg.writeStartElement(QStringLiteral("svg"));
    svg.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    svg.writeAttribute(QStringLiteral("width"), QString::number(surface.width()));
    svg.writeAttribute(QStringLiteral("height"), QString::number(surface.height()));
    svg.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(userWidth).arg(userHeight));
    svg.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
    svg.writeTextElement(QStringLiteral("title"),
                         Texts::tr("Quivrel, example %1, frame %2").arg(request.example + 1).arg(frameAt(request.subframe)));

    svg.writeStartElement(QStringLiteral("rect"));
    svg.writeAttribute(QStringLiteral("width"), number(userWidth));
    svg.writeAttribute(QStringLiteral("height"), number(userHeight));
    svg.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ffffff"));
    svg.writeEndElement();

    const std::vector<UserPoint> obstacle = example.obstacle(example.parameter);
    writePolyline(svg, QList<UserPoint>(obstacle.begin(), obstacle.end()), QColor::fromRgb(DrawingSurface::obstacleColour),
                  pen);
    ShapeY initial{};
    computeInitialPosition(example, example.parameter, initial);
    writePolyline(svg, framePoints(example.baseline, initial), QColor::fromRgb(DrawingSurface::initialColour), pen,
                  QStringLiteral("%1 %2").arg(pen).arg(2 * pen));
    writePolyline(svg, framePoints(example.baseline, picture.frame()), Qt::black, pen);

    // What lies on the surface, in user units: the legend's strokes and the labels with their
    // white ground.
    const QList<QWidget *> children = surface.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isHidden())
            continue;
        const QRectF box(child->x() / unitX, child->y() / unitY, child->width() / unitX, child->height() / unitY);
        if (auto *stroke = qobject_cast<LineWidget *>(child)) {
            const double middle = box.center().y();
            svg.writeStartElement(QStringLiteral("line"));
            svg.writeAttribute(QStringLiteral("x1"), number(box.left()));
            svg.writeAttribute(QStringLiteral("y1"), number(middle));
            svg.writeAttribute(QStringLiteral("x2"), number(box.right()));
            svg.writeAttribute(QStringLiteral("y2"), number(middle));
            svg.writeAttribute(QStringLiteral("stroke"), colourName(stroke->colour()));
            svg.writeAttribute(QStringLiteral("stroke-width"), number(stroke->lineWidth()));
            svg.writeAttribute(QStringLiteral("vector-effect"), QStringLiteral("non-scaling-stroke"));
            if (stroke->penStyle() == Qt::DotLine)
                svg.writeAttribute(QStringLiteral("stroke-dasharray"), QStringLiteral("%1 %1").arg(stroke->lineWidth()));
            svg.writeEndElement();
        } else if (auto *label = qobject_cast<QLabel *>(child)) {
            svg.writeStartElement(QStringLiteral("rect"));
            svg.writeAttribute(QStringLiteral("x"), number(box.x()));
            svg.writeAttribute(QStringLiteral("y"), number(box.y()));
            svg.writeAttribute(QStringLiteral("width"), number(box.width()));
            svg.writeAttribute(QStringLiteral("height"), number(box.height()));
            svg.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ffffff"));
            svg.writeEndElement();
            const QFont font = label->font();
            const QFontMetricsF metrics(font);
            svg.writeStartElement(QStringLiteral("text"));
            svg.writeAttribute(QStringLiteral("x"), number(box.x()));
            svg.writeAttribute(QStringLiteral("y"), number(box.y() + metrics.ascent() / unitY));
            svg.writeAttribute(QStringLiteral("font-family"), font.family());
            // The font's pixel size, in user units down (the text keeps its own proportions).
            svg.writeAttribute(QStringLiteral("font-size"), number(font.pointSizeF() * 96.0 / 72.0 / unitY));
            if (font.bold())
                svg.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
            svg.writeAttribute(QStringLiteral("fill"), colourName(label->palette().color(QPalette::WindowText)));
            svg.writeCharacters(label->text());
            svg.writeEndElement();
        }
    }
    svg.writeEndElement();
    svg.writeEndDocument();
    return out;
}

QString proposedPictureName(int example, int frame, PictureFormat format)
{
    return QStringLiteral("quivrel-example%1-frame%2.%3").arg(example + 1).arg(frame).arg(pictureSuffix(format));
}

QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace quivrel
