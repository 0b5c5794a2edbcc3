#pragma once
// Places widgets on a picture: each widget has a slot, a rectangle in the picture's own units,
// that the artwork leaves free beside the mark it names. The picture is scaled with its
// proportions kept, never below the scale at which every widget fits its slot, so the fields stay
// readable at any font size.

#include <QLayout>
#include <memory>
#include <optional>
#include <vector>

namespace hxr4c {

class PictureLayout : public QLayout {
public:
    // `picture_size` is the picture's own size in pixels at scale 1.
    explicit PictureLayout(QSizeF picture_size, QWidget* parent = nullptr);

    // A widget at its size hint, aligned in its slot.
    void add_widget(QWidget* widget, QRectF slot, Qt::Alignment alignment = Qt::AlignCenter);
    // A widget that fills its slot and scales with the picture (a picture on the picture).
    void add_scaled_widget(QWidget* widget, QRectF slot);

    // Where the picture is drawn in the parent widget now.
    QRectF picture_rect() const { return picture_rect_; }
    // The scale below which some widget would not fit its slot (at least 1).
    double minimum_scale() const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

private:
    struct Slot {
        std::unique_ptr<QLayoutItem> item;
        QRectF slot;
        Qt::Alignment alignment;
        bool scaled;
    };
    QSizeF picture_size_;
    std::vector<Slot> items_;
    QRectF picture_rect_;
    // minimum_scale() until a widget's size hint changes: the window asks for it several times
    // in each layout pass, and each time every field would measure its text again.
    mutable std::optional<double> minimum_scale_;
};

}  // namespace hxr4c
