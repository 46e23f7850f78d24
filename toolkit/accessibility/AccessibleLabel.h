// A label as a screen reader finds it: besides its name, its caption as a
// text with the place of every character on the screen, so that the
// reader's review keys read it where it is drawn.
#pragma once

#include "toolkit/accessibility/AccessibleGraphic.h"

namespace toolkit {

class TLabel;

class AccessibleLabel : public AccessibleGraphic, public QAccessibleTextInterface {
  public:
    explicit AccessibleLabel(TLabel& label);

    void* interface_cast(QAccessible::InterfaceType t) override;

    // Read only: no selection, no caret.
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    using AccessibleGraphic::text;

  private:
    // Where the text starts on the screen.
    QPoint Origin() const;

    TLabel& label_;
};

}  // namespace toolkit
