#include "toolkit/controls/TForm.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <exception>
#include <utility>

#include "toolkit/controls/Guard.h"
#include "toolkit/controls/TGraphicControl.h"

namespace toolkit {

namespace {

// Posted to the content when painting failed: the error display runs after
// the paint, not inside it.
constexpr QEvent::Type kPaintFailed = QEvent::User;

class FormClient : public QWidget {
  public:
    FormClient(TForm& form, QWidget* parent) : QWidget(parent), form_(form) {}

    const TForm& Form() const { return form_; }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        try {
            form_.PaintControls(painter, event->rect());
        } catch (...) {
            if (!failure_) QCoreApplication::postEvent(this, new QEvent(kPaintFailed));
            failure_ = std::current_exception();
        }
    }
    bool event(QEvent* event) override {
        if (event->type() != kPaintFailed) return QWidget::event(event);
        std::exception_ptr failure = std::exchange(failure_, nullptr);
        if (failure) Guard([&] { std::rethrow_exception(failure); });
        return true;
    }

  private:
    TForm& form_;
    std::exception_ptr failure_;
};

class FormScrollBox : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

  protected:
    // Qt's scroll area brings the new focus into view with a margin; the
    // form's focus handler scrolls just far enough instead.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace

TForm::TForm() : QWidget(nullptr) {
    scrollBox_ = new FormScrollBox(this);
    scrollBox_->setFrameShape(QFrame::NoFrame);
    scrollBox_->setFocusPolicy(Qt::NoFocus);
    scrollBox_->setWidgetResizable(false);
    scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    client_ = new FormClient(*this, nullptr);
    scrollBox_->setWidget(client_);
    scrollBox_->viewport()->setAutoFillBackground(true);
    SetColor(color_);
    // A control that takes the focus while partly out of view is scrolled
    // just far enough into it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && client_->isAncestorOf(now)) ScrollIntoView(now);
    });
}

void TForm::ScrollIntoView(QWidget* control) {
    // The whole control, not only its caret (as Qt's own scroll area would).
    const QRect area(control->mapTo(client_, QPoint(0, 0)), control->size());
    const QSize view = scrollBox_->viewport()->size();
    auto bring = [](QScrollBar* bar, int start, int end, int visible) {
        if (end - bar->value() > visible) bar->setValue(end - visible);
        if (start < bar->value()) bar->setValue(start);
    };
    bring(scrollBox_->horizontalScrollBar(), area.left(), area.left() + area.width(), view.width());
    bring(scrollBox_->verticalScrollBar(), area.top(), area.top() + area.height(), view.height());
}

void TForm::SetLoading(bool loading) {
    loading_ = loading;
    if (!loading_) RestoreApplicationFont();
}

void TForm::RestoreApplicationFont() {
    if (!applicationFont_) return;
    QApplication::setFont(*applicationFont_);
    applicationFont_.reset();
}

TForm::~TForm() {
    RestoreApplicationFont();  // a form whose loading failed
    destroying_ = true;
    delete scrollBox_;  // the controls with windows, while the form is whole
    graphics_.clear();
}

QWidget* TForm::Client() const { return client_; }

const TForm* TForm::OfContent(const QObject* object) {
    const auto* content = dynamic_cast<const FormClient*>(object);
    return content ? &content->Form() : nullptr;
}

TGraphicControl& TForm::AdoptGraphic(std::unique_ptr<TGraphicControl> control) {
    graphics_.push_back(std::move(control));
    return *graphics_.back();
}

void TForm::SetColor(TColor color) {
    color_ = color;
    for (QWidget* surface : {static_cast<QWidget*>(this), client_, scrollBox_->viewport()}) {
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Window, ToQColor(color));
        surface->setPalette(palette);
    }
    for (TControl* control : controls_) control->FormColorChanged();
    client_->update();
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    const QFont qfont = font.ToQFont();
    // The controls that follow the form's font inherit it from the content.
    client_->setFont(qfont);
    if (loading_) {
        // Qt lays out a new field's empty text in the application's font
        // before the field takes its own. While the form is built, let that be
        // the form's font, so that no face is loaded that nothing shows.
        if (!applicationFont_) applicationFont_ = QApplication::font();
        QApplication::setFont(qfont);
    }
    for (TControl* control : controls_) control->FormFontChanged();
}

void TForm::ControlDestroyed(TControl* control) {
    if (destroying_) return;
    std::erase(controls_, control);
    ControlMoved();
}

void TForm::ControlMoved() {
    if (!destroying_) UpdateExtent();
}

void TForm::UpdateExtent() {
    QSize extent(0, 0);
    for (const TControl* control : controls_) {
        if (!control->Visible()) continue;
        const QRect bounds = control->BoundsRect();
        extent =
            extent.expandedTo(QSize(bounds.x() + bounds.width(), bounds.y() + bounds.height()));
    }
    if (extent == extent_) return;
    extent_ = extent;
    client_->resize(extent);
}

void TForm::InvalidateContent(const QRect& area) {
    if (!destroying_ && !area.isEmpty()) client_->update(area);
}

void TForm::PaintControls(QPainter& painter, const QRect& area) {
    painter.fillRect(area, ToQColor(color_));
    // The controls without windows, later ones over earlier ones.
    for (TControl* control : controls_) {
        auto* graphic = dynamic_cast<TGraphicControl*>(control);
        if (!graphic || !graphic->Visible()) continue;
        const QRect bounds = graphic->BoundsRect();
        if (!bounds.intersects(area)) continue;
        painter.save();
        painter.setClipRect(bounds, Qt::IntersectClip);
        struct Restore {
            QPainter& painter;
            ~Restore() { painter.restore(); }
        } restore{painter};
        graphic->Paint(painter);
    }
}

void TForm::SetDesignedFrame(const QRect& frame) {
    designedFrame_ = frame;
    // Until the window manager has framed the window, the client area takes
    // the whole size; without a window manager it stays so.
    frameFitted_ = false;
    move(frame.topLeft());
    resize(frame.size());
}

void TForm::FitFrame() {
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    if (frameFitted_ || frame == inner || !isVisible()) return;
    frameFitted_ = true;
    resize(designedFrame_.size() - (frame.size() - inner.size()));
    move(designedFrame_.topLeft());
}

bool TForm::event(QEvent* event) {
    bool handled = false;
    Guard([&] { handled = QWidget::event(event); });
    switch (event->type()) {
        case QEvent::Show:
            // A window takes the input focus when it first appears, also
            // where no window manager would give it.
            if (!shown_ && isWindow()) activateWindow();
            shown_ = true;
            FitFrame();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            FitFrame();
            break;
        default:
            break;
    }
    return handled;
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scrollBox_->setGeometry(rect());
    UpdateExtent();
}

}  // namespace toolkit
