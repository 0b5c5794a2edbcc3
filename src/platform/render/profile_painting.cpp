#include "platform/render/profile_painting.h"

#include <cmath>

#include "platform/render/painter_surface.h"

namespace hxr4c {

namespace {

// The window's drawing is 337 pixels wide: a wider picture draws thicker lines and larger text in
// the same proportion.
constexpr double kScreenWidth_px = 337;

// A line of text on a pale ground, so that the lines drawn under it do not hide it.
void draw_label(QPainter& painter, QPointF baseline, const QString& text, const QColor& color) {
    const QFontMetricsF metrics(painter.font());
    const QRectF box(baseline.x() - 2, baseline.y() - metrics.ascent(),
                     metrics.horizontalAdvance(text) + 4, metrics.height());
    painter.fillRect(box, QColor(255, 255, 255, 210));
    painter.setPen(color);
    painter.drawText(baseline, text);
}

QFont caption_font(const QPainter& painter, double scale) {
    QFont font = painter.font();
    font.setPixelSize(std::max(8, static_cast<int>(std::lround(12 * scale))));
    return font;
}

// The drawing between a band for the rows' captions above and one for AoA and the thickness
// below, so that no caption lies over a line of the profiles.
QRectF drawing_area(const QPainter& painter, const QRectF& target, const ProfilePicture& picture,
                    double scale) {
    const QFontMetricsF metrics(caption_font(painter, scale));
    const double margin = 6 * scale;
    const double top = picture.captions.empty()
                           ? 0
                           : margin + metrics.lineSpacing() * double(picture.captions.size());
    const double bottom = margin + 2 * metrics.lineSpacing();
    return target.adjusted(0, top, 0, -bottom);
}

void paint_texts(QPainter& painter, const QRectF& target, const ProfilePicture& picture,
                 double scale) {
    QFont font = caption_font(painter, scale);
    const QFontMetricsF metrics(font);
    const double margin = 6 * scale;
    double y = target.top() + margin + metrics.ascent();
    font.setBold(true);
    painter.setFont(font);
    for (const PictureCaption& caption : picture.captions) {
        draw_label(painter, QPointF(target.left() + margin, y),
                   QString::fromStdString(caption.text),
                   QColor(caption.color.r, caption.color.g, caption.color.b));
        y += metrics.lineSpacing();
    }
    font.setBold(false);
    painter.setFont(font);
    const double bottom = target.bottom() - margin - metrics.descent();
    draw_label(painter, QPointF(target.left() + margin, bottom - metrics.lineSpacing()),
               QString::fromStdString(picture.aoa), Qt::black);
    draw_label(painter, QPointF(target.left() + margin, bottom),
               QString::fromStdString(picture.thickness), Qt::black);
}

}  // namespace

void paint_profile_picture(QPainter& painter, const QRectF& target, const ProfilePicture& picture) {
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(target);
    const double scale = target.width() / kScreenWidth_px;
    PainterSurface surface(painter, drawing_area(painter, target, picture, scale), scale);
    picture.drawing.replay(surface);
    paint_texts(painter, target, picture, scale);
    painter.restore();
}

QSize profile_picture_size(const ProfilePicture& picture, int width) {
    const double aspect = drawing_aspect(picture.drawing).value_or(1.0);
    return {width, std::max(1, static_cast<int>(std::lround(width / aspect)))};
}

}  // namespace hxr4c
