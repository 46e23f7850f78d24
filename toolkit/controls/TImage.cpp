/*
 * Draws a picture at its own size into the form's content and asks for a repaint when the picture
 * changes; a description creates the control and fills its picture through Published().
 */
#include "toolkit/controls/TImage.h"

#include <QPainter>

#include "toolkit/controls/TForm.h"
#include "toolkit/description/PropertyValues.h"

namespace toolkit {

TImage::TImage(TForm& form) : TGraphicControl(form) {
    // A new picture leaves the bounds as they are, so a repaint is enough and the form's extent
    // need not be worked out again.
    picture_.OnChange = [this] { Invalidate(); };
}

void TImage::Paint(QPainter& painter) {
    TGraphic* graphic = picture_.Graphic();
    if (!graphic) return;
    const QRect bounds = BoundsRect();
    // The target takes the graphic's size, not the control's: a 40 by 40 picture in 32 by 32
    // bounds is still drawn at 40 by 40, and the painter's clip cuts off the rest.
    graphic->Draw(painter, QRect(bounds.topLeft(), QSize(graphic->Width(), graphic->Height())));
}

const PublishedClass& TImage::Published() {
    // Drawn unscaled at the top-left corner: only the defaults of the
    // drawing settings are supported.
    static const PublishedClass published(
        "TImage", &TControl::Published(),
        {
            Property<TImage>(
                "Picture.Data",
                [](TImage& i, const DescriptionValue& v) { i.Picture().ReadData(AsBinary(v)); }),
            Property<TImage>("Stretch", [](TImage&, const DescriptionValue& v) { OnlyFalse(v); }),
            Property<TImage>("Center", [](TImage&, const DescriptionValue& v) { OnlyFalse(v); }),
            Property<TImage>("Proportional",
                             [](TImage&, const DescriptionValue& v) { OnlyFalse(v); }),
            Property<TImage>("Transparent",
                             [](TImage&, const DescriptionValue& v) { OnlyFalse(v); }),
            Property<TImage>("AutoSize", [](TImage&, const DescriptionValue& v) { OnlyFalse(v); }),
            Property<TImage>("IncrementalDisplay",
                             [](TImage&, const DescriptionValue& v) { OnlyFalse(v); }),
        },
        CreateControl<TImage>);
    return published;
}

}  // namespace toolkit
