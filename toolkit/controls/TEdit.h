// A single-line field. Every character typed into it is offered to
// OnKeyPress first; a character set to 0 there is consumed completely.
#pragma once

#include <QLineEdit>

class QMenu;

#include "toolkit/controls/Events.h"
#include "toolkit/controls/TWinControl.h"

namespace toolkit {

class TEdit : public TWinControl<QLineEdit> {
  public:
    // The class that descriptions name, with its published properties.
    static const PublishedClass& Published();
    const PublishedClass& ClassType() const override { return Published(); }

    explicit TEdit(TForm& form);

    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }
    // Tab, Shift+Tab and arrow keys select the whole text; a click does not.
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    // The longest text the field takes; 0, the default, sets no limit.
    void SetMaxLength(int length);
    // The field's own menu: Undo, Cut, Copy, Paste, Delete, Select All, each
    // without a shortcut, since the field may take those keys as characters.
    QMenu* CreateContextMenu();

    TKeyPressEvent OnKeyPress;

    void Loaded() override;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void FontChanged() override;
    void ColorChanged() override;

  private:
    // Runs OnKeyPress; the character it leaves, 0 when consumed.
    char32_t KeyPress(char32_t key);

    bool autoSelect_ = true;
};

}  // namespace toolkit
