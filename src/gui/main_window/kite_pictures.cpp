#include "gui/main_window/kite_pictures.h"

#include <QHBoxLayout>

#include "gui/main_window/colours.h"
#include "gui/main_window/rendered_picture.h"

namespace hxr4c {

namespace {

// Where a dimension stands on its picture: the slot the artwork leaves for it beside its mark,
// in the picture's own pixels.
struct Placement {
    FieldName name;
    const char* caption;  // empty: the field has no caption
    QRectF slot;
};

// Image1, 396 x 209: the planform, nose up.
const Placement kImage1[] = {
    {FieldName::H, "H = ", {60, 1, 90, 18}},    {FieldName::T, "T = ", {246, 1, 90, 18}},
    {FieldName::F, "F = ", {18, 40, 86, 18}},   {FieldName::A, "A", {160, 80, 76, 18}},
    {FieldName::C, "C = ", {306, 60, 88, 18}},  {FieldName::B, "B = ", {152, 112, 92, 18}},
    {FieldName::E, "E = ", {8, 146, 86, 18}},   {FieldName::G, "G = ", {240, 168, 88, 18}},
    {FieldName::D, "D = ", {154, 187, 88, 18}}, {FieldName::I, "", {324, 187, 68, 18}},
};
const QRectF kExtraDartSlot{334, 118, 47, 43};

// Image2, 330 x 210: the half wing and a row of darts.
const Placement kImage2[] = {
    {FieldName::L, "L = ", {152, 62, 86, 18}},
    {FieldName::K, "K = ", {244, 62, 86, 18}},
    {FieldName::N, "N = ", {151, 186, 89, 18}},
    {FieldName::M, "M = ", {241, 186, 89, 18}},
};
const QRectF kSurfaceSlot{4, 186, 146, 20};

// Between a caption and its field, enough for the eye to part them.
constexpr int kCaptionGap = 3;

QLabel* make_white_caption(const QString& text, QWidget* parent) {
    QLabel* caption = make_caption(text, parent);
    set_background(caption, kDimensionWhite);
    return caption;
}

// A dimension's caption and field side by side, as one widget placed on the picture.
QWidget* make_dimension(RegionContext& context, const Placement& placement, QWidget* parent) {
    auto* box = new QWidget(parent);
    const FieldId id{placement.name};
    box->setObjectName(QString::fromStdString(control_name(id)) + "_box");
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kCaptionGap);
    NumberField* field = make_field(context, id, box);
    if (placement.name == FieldName::A) {
        field->setToolTip(window_text(
            QT_TRANSLATE_NOOP("hxr4c::MainWindow", "enter this dimension to change HXR size")));
        set_entry_background(field, kEntryCyan);
    }
    // A locked in cascade bridling, like the outputs, must stay legible.
    set_readable_when_disabled(field);
    const QString caption = placement.caption;
    if (caption.isEmpty()) {
        field->setAccessibleName(QString::fromStdString(control_name(id)));
    } else {
        QLabel* label = make_field_caption(context, caption, field, box);
        if (placement.name == FieldName::A) {
            label->setObjectName("A_label");
        }
        set_background(label, kDimensionWhite);
        row->addWidget(label);
    }
    row->addWidget(field);
    return box;
}

RenderedPicture* make_image1(RegionContext& context, QWidget* parent) {
    auto* picture = new RenderedPicture(":/hxr4c/Image1", QSizeF(396, 209), parent);
    picture->setObjectName("Image1");
    for (const Placement& placement : kImage1) {
        picture->picture_layout()->add_widget(make_dimension(context, placement, picture),
                                              placement.slot);
    }
    auto* dart = new RenderedPicture(":/hxr4c/extra_dart", kExtraDartSlot.size(), picture);
    dart->setObjectName("extra_dart");
    dart->setAccessibleName(window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "extra dart")));
    picture->picture_layout()->add_scaled_widget(dart, kExtraDartSlot);
    context.widgets.extra_dart = dart;
    return picture;
}

RenderedPicture* make_image2(RegionContext& context, QWidget* parent) {
    auto* picture = new RenderedPicture(":/hxr4c/Image2", QSizeF(330, 210), parent);
    picture->setObjectName("Image2");
    for (const Placement& placement : kImage2) {
        picture->picture_layout()->add_widget(make_dimension(context, placement, picture),
                                              placement.slot);
    }
    auto* box = new QWidget(picture);
    box->setObjectName("surface_box");
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kCaptionGap);
    NumberField* surface = make_field(context, FieldId{FieldName::surface}, box);
    set_readable_when_disabled(surface);
    row->addWidget(make_field_caption(
        context, window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "surface = ")), surface, box));
    row->addWidget(surface);
    row->addWidget(make_white_caption(QStringLiteral("m\u00b2"), box));
    for (int i = 0; i < row->count(); ++i) {
        if (auto* label = qobject_cast<QLabel*>(row->itemAt(i)->widget())) {
            set_background(label, kDimensionWhite);
        }
    }
    picture->picture_layout()->add_widget(box, kSurfaceSlot, Qt::AlignLeft | Qt::AlignVCenter);
    return picture;
}

}  // namespace

KitePictures make_kite_pictures(RegionContext& context, QWidget* parent) {
    return {make_image1(context, parent), make_image2(context, parent)};
}

}  // namespace hxr4c
