// A list to choose from. As a drop-down list it takes no typed text; typing
// a letter selects the first item that begins with it. Screen readers hear
// the chosen item with the list's name (ListReading.h).
#pragma once

#include <QComboBox>
#include <QStringList>

#include "toolkit/controls/TWinControl.h"

namespace toolkit {

class TComboBox : public TWinControl<QComboBox> {
  public:
    // The class that descriptions name, with its published properties.
    static const PublishedClass& Published();
    const PublishedClass& ClassType() const override { return Published(); }

    explicit TComboBox(TForm& form);

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    void SetItems(const QStringList& items);
    // Whether the pupil may type text (a drop-down) or only choose (a list).
    void SetDropDownList(bool listOnly);
    void SetDropDownCount(int count) { setMaxVisibleItems(count); }
    void SetText(const QString& text) { text_ = text; }

    void Loaded() override;
    void showPopup() override;

  protected:
    // Only a list with the focus takes the wheel; otherwise it scrolls the form.
    void wheelEvent(QWheelEvent* event) override;
    void FontChanged() override;
    void ColorChanged() override;

  private:
    int itemIndex_ = -1;
    QString text_;
};

}  // namespace toolkit
