// The form's content as a screen reader sees it: every control of the form
// in its reading order, those that the form paints included, which Qt alone
// would not find since they have no widgets; then the announcements that
// the labels have made.
#pragma once

#include <QAccessibleWidget>

namespace toolkit {

class TForm;

class AccessibleContent : public QAccessibleWidget {
  public:
    AccessibleContent(QWidget* content, const TForm& form);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The controls with windows lie above the painted ones.
    QAccessibleInterface* childAt(int x, int y) const override;

  private:
    std::vector<QObject*> Children() const;

    const TForm& form_;
};

}  // namespace toolkit
