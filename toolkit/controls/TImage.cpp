#include "toolkit/controls/TImage.h"

#include <QPainter>

namespace toolkit {

TImage::TImage(TForm& form) : TGraphicControl(form) {
    picture_.OnChange = [this] { Invalidate(); };
}

void TImage::Paint(QPainter& painter) {
    TGraphic* graphic = picture_.Graphic();
    if (!graphic) return;
    const QRect bounds = BoundsRect();
    graphic->Draw(painter, QRect(bounds.topLeft(), QSize(graphic->Width(), graphic->Height())));
}

}  // namespace toolkit
