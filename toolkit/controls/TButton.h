// A push button: OnClick by mouse, by Enter without modifiers and by Space
// while it has the focus. The arrow keys move the focus through the tab order.
#pragma once

#include <QPushButton>

#include "toolkit/controls/Events.h"
#include "toolkit/controls/TWinControl.h"

namespace toolkit {

class TButton : public TWinControl<QPushButton> {
  public:
    // The class that descriptions name, with its published properties.
    static const PublishedClass& Published();
    const PublishedClass& ClassType() const override { return Published(); }

    explicit TButton(TForm& form);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    TNotifyEvent OnClick;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void ColorChanged() override {}
};

}  // namespace toolkit
