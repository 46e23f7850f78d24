// What the objects without widgets of a form's content share as a screen
// reader finds them: they lie in the form's window, are children of its
// content, and hold nothing.
#pragma once

#include <QAccessibleObject>

namespace toolkit {

class TForm;

class AccessibleInContent : public QAccessibleObject {
  public:
    AccessibleInContent(QObject* object, const TForm& form);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  protected:
    const TForm& Form() const { return form_; }

  private:
    const TForm& form_;
};

}  // namespace toolkit
