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
    // The order matters: the labels are laid out at x1 first, then moved and sized for the zoom,
    // and the string is set up and drawn once the surface has its final size.
    explicit OffscreenSurface(const PictureRequest &request)
        : m_example(exampleWithObstacle(request.example, request.obstacle))
    {
        m_surface.resize(surfaceInWindow.size());
        const std::array<QLabel *, 3> obstacleLabels = addSurfaceLabels(&m_surface);
        showObstacleLabel(obstacleLabels, m_example);
        showFreeStringLegend(&m_surface, request.freeString);
        // At x1 the labels already lie where they belong, so no layout is needed.
        if (request.scale != 1.0) {
            ZoomLayout layout(m_surface);
            layout.apply(request.scale, QPoint());
            m_surface.resize(pictureSize(request.scale));
        }
        m_surface.setZoom(request.scale);
        m_surface.prepareSurface();
        m_surface.setFreeString(request.freeString);
        m_surface.setUp(request.example, m_example.parameter);
        m_surface.showSubframe(request.subframe);
        // Made after the labels, so that Qt stacks it above them.
        if (request.scaleOverlay) {
            m_overlay = new ScaleOverlay(&m_surface);
            m_overlay->showTime(&m_example, request.subframe);
        }
    }

    DrawingSurface &surface() { return m_surface; }
    ScaleOverlay *overlay() const { return m_overlay; }
    const ShapeY &frame() const { return m_surface.scene().shape(); }
    const ShapeY &freeFrame() const { return m_surface.scene().freeShape(); }

    // The string at `time` in place of the frame drawn before, as a tick draws it; returns the
    // pixels that may have changed.
    DeviceRect drawTime(Subframe time)
    {
        // The string is drawn first, since changed() is read for this draw. The rectangle returned
        // covers the string alone: the overlay's readout changes too, and frameAt() adds its
        // rectangle.
        m_surface.showSubframe(time);
        if (m_overlay)
            m_overlay->showTime(&m_example, time);
        return m_surface.scene().changed();
    }

private:
    // Declared before the surface, so destroyed after it: the overlay, a child of the surface, is
    // handed a pointer to this description.
    const ExampleDescription m_example;
    DrawingSurface m_surface;
    ScaleOverlay *m_overlay = nullptr; // a child of the surface
};

namespace {

// The surface with what lies on it, as the window shows it.
QImage grabbed(DrawingSurface &surface)
{
    // grab() draws a widget that was never shown, with its children. The conversion gives the same
    // pixel format as the frames of a FrameSequence.
    return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The size of what grabbed() gives, in device pixels.
QSize grabbedSize(const DrawingSurface &surface)
{
    return surface.size() * surface.devicePixelRatio();
}

QString number(double value)
{
    // 17 significant digits are enough to read back exactly the same double, so no coordinate is
    // rounded on its way into the file.
    return QString::number(value, 'g', 17);
}

QString colourName(const QColor &colour)
{
    // Gives "#rrggbb", without any transparency the colour may have.
    return colour.name(QColor::HexRgb);
}

void writeStroke(QXmlStreamWriter &svg, const QColor &colour, double width, const QString &dashes)
{
    svg.writeAttribute(QStringLiteral("stroke"), colourName(colour));
    svg.writeAttribute(QStringLiteral("stroke-width"), number(width));
    // Widths and dashes in pixels of the picture, whatever its user scale.
    svg.writeAttribute(QStringLiteral("vector-effect"), QStringLiteral("non-scaling-stroke"));
    // Empty dashes leave the attribute out, which makes a solid line.
    if (!dashes.isEmpty())
        svg.writeAttribute(QStringLiteral("stroke-dasharray"), dashes);
}

void writePolyline(QXmlStreamWriter &svg, const QList<UserPoint> &points, const QColor &colour, double width,
                   const QString &dashes = QString())
{
    QString list;
    for (const UserPoint &point : points)
        list += number(point.x) + QLatin1Char(',') + number(point.y) + QLatin1Char(' ');
    svg.writeStartElement(QStringLiteral("polyline"));
    svg.writeAttribute(QStringLiteral("points"), list.trimmed());
    // SVG fills a shape in black unless told otherwise, even an open polyline.
    svg.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    writeStroke(svg, colour, width, dashes);
    svg.writeEndElement();
}

void writeLine(QXmlStreamWriter &svg, const QLineF &line, const QColor &colour, double width,
               const QString &dashes = QString())
{
    svg.writeStartElement(QStringLiteral("line"));
    svg.writeAttribute(QStringLiteral("x1"), number(line.x1()));
    svg.writeAttribute(QStringLiteral("y1"), number(line.y1()));
    svg.writeAttribute(QStringLiteral("x2"), number(line.x2()));
    svg.writeAttribute(QStringLiteral("y2"), number(line.y2()));
    writeStroke(svg, colour, width, dashes);
    svg.writeEndElement();
}

// The white ground of a label. SVG paints in document order, so it hides the curves written before
// it and has to come before its own text.
void writeBox(QXmlStreamWriter &svg, const QRectF &box)
{
    svg.writeStartElement(QStringLiteral("rect"));
    svg.writeAttribute(QStringLiteral("x"), number(box.x()));
    svg.writeAttribute(QStringLiteral("y"), number(box.y()));
    svg.writeAttribute(QStringLiteral("width"), number(box.width()));
    svg.writeAttribute(QStringLiteral("height"), number(box.height()));
    svg.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ffffff"));
    svg.writeEndElement();
}

// `text` in `font` with its baseline at `x`, `y` (user units), anchored at its start, middle or end.
void writeText(QXmlStreamWriter &svg, double x, double y, const QString &text, const QFont &font,
               const QColor &colour, double unitY, const QString &anchor = QString())
{
    // Points turn into pixels at 96 to the inch, and then into user units: 9 points are 12 pixels,
    // which at 2 pixels a unit down make a size of 6.
    svg.writeStartElement(QStringLiteral("text"));
    svg.writeAttribute(QStringLiteral("x"), number(x));
    svg.writeAttribute(QStringLiteral("y"), number(y));
    // Without this attribute the text starts at `x`, SVG's default.
    if (!anchor.isEmpty())
        svg.writeAttribute(QStringLiteral("text-anchor"), anchor);
    svg.writeAttribute(QStringLiteral("font-family"), font.family());
    // The font's pixel size, in user units down (the text keeps its own proportions).
    svg.writeAttribute(QStringLiteral("font-size"), number(font.pointSizeF() * 96.0 / 72.0 / unitY));
    if (font.bold())
        svg.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
    svg.writeAttribute(QStringLiteral("fill"), colourName(colour));
    svg.writeCharacters(text);
    svg.writeEndElement();
}

// The scale and time as the overlay draws them, from its pixels to user units.
void writeOverlay(QXmlStreamWriter &svg, ScaleOverlay &overlay, double unitX, double unitY)
{
    // Across and down are divided separately because the two units need not have the same size in
    // pixels.
    const auto user = [unitX, unitY](const QRectF &box) {
        return QRectF(box.x() / unitX, box.y() / unitY, box.width() / unitX, box.height() / unitY);
    };
    const auto userLine = [unitX, unitY](const QLineF &line) {
        return QLineF(line.x1() / unitX, line.y1() / unitY, line.x2() / unitX, line.y2() / unitY);
    };
    const ScaleOverlay::Marks &marks = overlay.marks();
    const QColor colour = ScaleOverlay::colour();
    const QFontMetricsF metrics(overlay.font());
    // A wide pen's pixels are centred on the line, as Qt draws it.
    for (const QLineF &tick : marks.ticks)
        writeLine(svg, userLine(tick), colour, marks.penWidth);
    // SVG takes dashes as lengths, so the pattern is multiplied by the pen's width: a pen of 2
    // gives "8 4".
    writeLine(svg, userLine(marks.zeroLine), colour, marks.penWidth,
              QStringLiteral("%1 %2").arg(4 * marks.penWidth).arg(2 * marks.penWidth));
    for (const ScaleOverlay::Label &label : marks.labels) {
        const QRectF box = user(label.box);
        writeBox(svg, box);
        // SVG places text by its baseline, so the ascent is added to the box's top while both are
        // in pixels, and the sum is then converted.
        writeText(svg, box.center().x(), (label.box.top() + metrics.ascent()) / unitY, label.text, overlay.font(),
                  colour, unitY, QStringLiteral("middle"));
    }
    // An empty readout gets no white box either.
    if (!overlay.readout().isEmpty()) {
        const QRectF readout(overlay.readoutRect());
        writeBox(svg, user(readout));
        // Centres the line of text in its box: a box 20 high and text 14 high leave 3 pixels
        // above. The text ends at the box's right edge.
        const double top = readout.top() + (readout.height() - metrics.height()) / 2;
        writeText(svg, readout.right() / unitX, (top + metrics.ascent()) / unitY, overlay.readout(), overlay.font(),
                  colour, unitY, QStringLiteral("end"));
    }
}

// The curve begins at the left edge on the baseline, a point that is not in `shape`, so the list
// has one point more than the shape.
QList<UserPoint> framePoints(double baseline, const ShapeY &shape)
{
    QList<UserPoint> points{{0.0, baseline}};
    for (int i = 0; i < pointCount; ++i)
        points.append({screenX(i), shape[std::size_t(i)]});
    return points;
}
} // namespace

// fileFormatOf() may know formats that are no still picture. They give none here, as does a path
// it does not recognise.
std::optional<PictureFormat> pictureFormatOf(const QString &path)
{
    const std::optional<FileFormat> format = fileFormatOf(path);
    return format == FileFormat::Png || format == FileFormat::Svg ? format : std::nullopt;
}

// Whatever is not PNG gets "svg", so the format should be one that pictureFormatOf() lets through.
QString pictureSuffix(PictureFormat format)
{
    return format == PictureFormat::Png ? QStringLiteral("png") : QStringLiteral("svg");
}

// The rectangle is scaled with its offset of 42 rows included, and only then is its size taken.
QSize pictureSize(double scale)
{
    return ZoomLayout::scaled(surfaceInWindow, scale).size();
}

// Builds a whole surface for one picture. A FrameSequence keeps its surface from frame to frame
// instead.
QImage renderPicture(const PictureRequest &request)
{
    OffscreenSurface picture(request);
    return grabbed(picture.surface());
}

// The 0 is only the time the surface is set up with. The first frame's own time is drawn when
// composeFirst() first runs, and m_frame stays null until then.
FrameSequence::FrameSequence(int example, double scale, bool scaleOverlay, std::optional<double> obstacle,
                             bool freeString)
    : m_picture(std::make_unique<OffscreenSurface>(PictureRequest{example, 0, scale, scaleOverlay, obstacle, freeString}))
{
}

// Defined here, where OffscreenSurface is complete, as the unique_ptr needs in order to delete it.
FrameSequence::~FrameSequence() = default;

// Can be asked before any frame is composed, and gives the size the frames will have.
QSize FrameSequence::size() const
{
    return grabbedSize(m_picture->surface());
}

// The image returned is the sequence's own and the next call paints over it, so a caller that
// keeps a frame has to copy it. `changed` is in the image's device pixels: the whole image for the
// first frame, empty when nothing differs from the frame before.
const QImage &FrameSequence::frameAt(Subframe time, QRect *changed)
{
    DrawingSurface &surface = m_picture->surface();
    // The first frame may be partly composed already by composeFirst(). With a deadline that never
    // comes, the rest is done in this one call. `time` is then ignored, so it has to be the one
    // composeFirst() was given.
    if (!m_firstGiven) {
        composeFirst(time, std::chrono::steady_clock::time_point::max());
        m_firstGiven = true;
        *changed = m_frame.rect();
        return m_frame;
    }
    const DeviceRect drawn = m_picture->drawTime(time);
    // Only the rectangle the string touched is composed again with the labels over it, in logical
    // pixels rounded outwards as the window repaints it.
    const qreal ratio = m_frame.devicePixelRatio();
    // At a ratio of 1.5, device columns 10 to 20 become logical 6 to 13: 10 / 1.5 rounds down to
    // 6, and 20 / 1.5 rounds up to 14, less 1 because QRect's bottom right corner lies inside it.
    const QPoint topLeft(int(std::floor(drawn.left / ratio)), int(std::floor(drawn.top / ratio)));
    const QPoint bottomRight(int(std::ceil(drawn.right / ratio)) - 1, int(std::ceil(drawn.bottom / ratio)) - 1);
    QRect logical = QRect(topLeft, bottomRight);
    // The readout tells each frame's time.
    if (m_picture->overlay())
        logical = logical.isEmpty() ? m_picture->overlay()->readoutRect() : logical.united(m_picture->overlay()->readoutRect());
    // Keeps the rectangle inside the surface, so that what is painted and what is reported stay
    // within the image.
    logical = logical.intersected(surface.rect());
    // The string touched nothing that shows and there is no readout, so the image of the frame
    // before is also this one.
    if (logical.isEmpty()) {
        *changed = QRect();
        return m_frame;
    }
    // The offset equals the region's own corner, so the rectangle lands at its own place in the
    // image and the rest keeps the frame before.
    surface.render(&m_frame, logical.topLeft(), QRegion(logical), QWidget::DrawChildren);
    *changed = QRect(QPoint(int(logical.left() * ratio), int(logical.top() * ratio)),
                     QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio))))
                   .intersected(m_frame.rect());
    return m_frame;
}

// Composes the first frame in slices and resumes where the last call stopped, true once every row
// is there. The deadline is looked at after a band, so each unfinished call adds at least one
// band, even with a deadline already past.
bool FrameSequence::composeFirst(Subframe time, std::chrono::steady_clock::time_point deadline)
{
    DrawingSurface &surface = m_picture->surface();
    // Only the first call draws the string and makes the image; later calls go on with that same
    // time, whatever they are given. The new image's pixels are undefined until their band is
    // composed.
    if (m_frame.isNull()) {
        m_picture->drawTime(time);
        m_frame = QImage(grabbedSize(surface), QImage::Format_RGB32);
        m_frame.setDevicePixelRatio(surface.devicePixelRatioF());
    }
    // Bands of about half a megabyte at x4.
    constexpr int bandRows = 16;
    // Rows are logical pixels, as the image carries the surface's ratio. A height of 305 takes 19
    // bands of 16 rows and a last one of a single row.
    while (m_composedRows < surface.height()) {
        const QRect band(0, m_composedRows, surface.width(), std::min(bandRows, surface.height() - m_composedRows));
        surface.render(&m_frame, band.topLeft(), QRegion(band), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        m_composedRows += band.height();
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    return m_composedRows >= surface.height();
}

// Writes the picture as shapes instead of pixels. The surface is built all the same, because its
// scene gives the strings and its child widgets give the places of the labels. Elements are
// written from back to front: white ground, obstacle, initial position, free string, string, then
// whatever lies on the surface.
QByteArray pictureSvg(const PictureRequest &request)
{
    OffscreenSurface picture(request);
    DrawingSurface &surface = picture.surface();
    const ExampleDescription example = exampleWithObstacle(request.example, request.obstacle);
    // Pixels of the picture per user unit, across and down.
    const double unitX = surface.width() / userWidth;
    const double unitY = surface.height() / userHeight;
    // A whole number of pixels, at least 1: a scale of 1.5 gives a pen of 2, and 0.4, which rounds
    // to 0, still gives 1.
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
    // The user units may be stretched differently across and down. Without this, a viewer would
    // keep their proportions and leave margins.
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
    // The initial position is computed from the example here, whereas the moving strings are read
    // from the surface's scene.
    ShapeY initial{};
    computeInitialPosition(example, example.parameter, initial);
    writePolyline(svg, framePoints(example.baseline, initial), QColor::fromRgb(DrawingSurface::initialColour), pen,
                  QStringLiteral("%1 %2").arg(pen).arg(2 * pen));
    // Written before the string, so that the string covers it where they meet.
    if (request.freeString)
        writePolyline(svg, framePoints(example.baseline, picture.freeFrame()),
                      QColor::fromRgb(DrawingSurface::freeColour), pen);
    writePolyline(svg, framePoints(example.baseline, picture.frame()), Qt::black, pen);

    // What lies on the surface, in user units: the legend's strokes and the labels with their
    // white ground.
    const QList<QWidget *> children = surface.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // isHidden() tells the child's own state. isVisible() would be false for each of them,
        // since the surface itself is never shown.
        if (child->isHidden())
            continue;
        // The child's place in the surface's pixels, turned into user units for the view box.
        const QRectF box(child->x() / unitX, child->y() / unitY, child->width() / unitX, child->height() / unitY);
        if (auto *stroke = qobject_cast<LineWidget *>(child)) {
            // The stroke runs across the widget at half its height. A dotted one gets dots and
            // gaps as long as it is wide, "2 2" for a width of 2.
            const double middle = box.center().y();
            writeLine(svg, QLineF(box.left(), middle, box.right(), middle), stroke->colour(), stroke->lineWidth(),
                      stroke->penStyle() == Qt::DotLine ? QStringLiteral("%1 %1").arg(stroke->lineWidth())
                                                        : QString());
        } else if (auto *label = qobject_cast<QLabel *>(child)) {
            writeBox(svg, box);
            // The text's first baseline lies one ascent below the label's top, and it starts at
            // the label's left edge.
            const QFontMetricsF metrics(label->font());
            writeText(svg, box.x(), box.y() + metrics.ascent() / unitY, label->text(), label->font(),
                      label->palette().color(QPalette::WindowText), unitY);
        } else if (auto *overlay = qobject_cast<ScaleOverlay *>(child)) {
            writeOverlay(svg, *overlay, unitX, unitY);
        }
    }
    // Closes the root element opened at the top; the elements in between have each been closed
    // where they were written.
    svg.writeEndElement();
    svg.writeEndDocument();
    return out;
}

// Examples count from 0 in the code and from 1 in names: example 2, frame 100 as PNG is
// "quivrel-example3-frame100.png".
QString proposedPictureName(int example, int frame, PictureFormat format)
{
    return QStringLiteral("quivrel-example%1-frame%2.%3").arg(example + 1).arg(frame).arg(pictureSuffix(format));
}

// Encodes in memory, so that the caller decides how the bytes reach the disk. An indexed image
// keeps its palette in the PNG, which the PNG series relies on for its smaller files. A null image
// gives an empty array.
QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace quivrel
