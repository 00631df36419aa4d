/*
 * Records what a QPainter draws as the binary form of a vector picture. The painter gets the
 * engine from paintEngine(), which remembers the current pen, brush, transform and antialiasing,
 * and passes each path or polygon to Keep(), where they become one shape for the writer. A feature
 * the form cannot hold does not stop the painting: its name is collected and recording goes on
 * without it. Data() therefore matches the painting only when Unsupported() is empty, so check
 * that after painting.
 */
#include "ui/picture/vector_picture_recorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tensora {

// Claims every feature, so that the painter hands over paths, pens and transforms as they are instead
// of flattening them; the base class turns texts into glyph outlines filled through drawPath.
class RecordingPaintEngine final : public QPaintEngine {
public:
    explicit RecordingPaintEngine(QSizeF frame) : QPaintEngine(AllFeatures), m_picture(frame) {}

    const QByteArray& Data() const { return m_picture.Data(); }
    QString Unsupported() const { return m_unsupported.join(QStringLiteral(", ")); }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the parts marked dirty are copied; the others keep their values from earlier calls,
    // since shapes are built from these members and not from the painter.
    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) m_pen = state.pen();
        if (dirty & DirtyBrush) m_brush = state.brush();
        if (dirty & DirtyTransform) m_transform = state.transform();
        if (dirty & DirtyHints) m_antialiased = state.renderHints().testFlag(QPainter::Antialiasing);
        if ((dirty & DirtyClipEnabled) && state.isClipEnabled()) Refuse(QStringLiteral("clipping"));
        // Setting the clip operation to NoClip removes a clip, so it is not refused.
        if ((dirty & (DirtyClipPath | DirtyClipRegion)) && state.clipOperation() != Qt::NoClip) {
            Refuse(QStringLiteral("clipping"));
        }
        if ((dirty & DirtyOpacity) && state.opacity() != 1.0) Refuse(QStringLiteral("opacity"));
    }

    void drawPath(const QPainterPath& path) override { Keep(path, m_brush); }

    // A polyline stays open and unfilled even when a brush is set. The other modes are closed
    // first, so that the pen also strokes the edge from the last point back to the first.
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + pointCount)));
        if (mode == PolylineMode) {
            Keep(path, Qt::NoBrush);
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        Keep(path, m_brush);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { Refuse(QStringLiteral("images")); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        Refuse(QStringLiteral("images"));
    }

private:
    // Pen and fill are judged separately: a gradient-filled outline with a solid pen is still
    // stored, as a stroke alone, while without a pen nothing is stored and only the refusal
    // remains.
    void Keep(const QPainterPath& path, const QBrush& brush) {
        VectorShape shape{m_transform, path, std::nullopt, std::nullopt, m_antialiased};
        // A pen without a brush strokes nothing (texts are outlined with one).
        if (m_pen.style() != Qt::NoPen && m_pen.brush().style() != Qt::NoBrush) {
            if (m_pen.brush().style() != Qt::SolidPattern) Refuse(QStringLiteral("patterned pens"));
            // The writer stores the dash count in one byte, so 256 dashes would be written as 0
            // and the reader would take the dash lengths for the fields that follow.
            if (m_pen.dashPattern().size() > 255) Refuse(QStringLiteral("dash patterns of more than 255 dashes"));
            shape.pen = m_pen;
        }
        if (brush.style() == Qt::SolidPattern) {
            shape.fill = brush.color();
        } else if (brush.style() != Qt::NoBrush) {
            Refuse(QStringLiteral("gradients and patterns"));
        }
        // The form stores six numbers of the transform, which leaves no place for the projective
        // ones.
        if (!m_transform.isAffine()) Refuse(QStringLiteral("perspective"));
        if (!shape.pen && !shape.fill) return;
        m_picture.Add(shape);
    }
    void Refuse(const QString& what) {
        if (!m_unsupported.contains(what)) m_unsupported.append(what);
    }

    VectorPictureWriter m_picture;
    QStringList m_unsupported;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    bool m_antialiased = false;
};

VectorPictureRecorder::VectorPictureRecorder(QSizeF frame)
    : m_frame(frame), m_engine(std::make_unique<RecordingPaintEngine>(frame)) {}

// Defined here because the unique_ptr can delete the engine only where its class is complete.
VectorPictureRecorder::~VectorPictureRecorder() = default;

const QByteArray& VectorPictureRecorder::Data() const { return m_engine->Data(); }

QString VectorPictureRecorder::Unsupported() const { return m_engine->Unsupported(); }

QPaintEngine* VectorPictureRecorder::paintEngine() const { return m_engine.get(); }

int VectorPictureRecorder::metric(PaintDeviceMetric metric) const {
    // The metrics of a 96 dpi image of the frame's size, so that sizes given in pixels stay pixels.
    constexpr int Dpi = 96;
    constexpr double MillimetresPerInch = 25.4;
    constexpr double Largest = 1 << 20;
    // A fractional frame is rounded up so that it fits whole: a width of 300.2 gives 301 pixels,
    // and PdmWidthMM gives 301 × 25.4 / 96 ≈ 79.6, rounded to 80. Clamping first keeps the
    // conversion to int in range.
    const int width = static_cast<int>(std::ceil(std::clamp(m_frame.width(), 0.0, Largest)));
    const int height = static_cast<int>(std::ceil(std::clamp(m_frame.height(), 0.0, Largest)));
    switch (metric) {
    case PdmWidth: return width;
    case PdmHeight: return height;
    case PdmWidthMM: return static_cast<int>(std::lround(width * MillimetresPerInch / Dpi));
    case PdmHeightMM: return static_cast<int>(std::lround(height * MillimetresPerInch / Dpi));
    case PdmNumColors: return 0;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return Dpi;
    case PdmDevicePixelRatio: return 1;
    // Qt expects this ratio multiplied by its fixed scale, so the scale itself means a ratio of 1.
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace tensora
