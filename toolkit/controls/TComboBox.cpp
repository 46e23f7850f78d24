#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/ListReading.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/description/PropertyValues.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace toolkit {

namespace {
// The height a drop-down list has for its font: one item line and its frame.
constexpr int kFrameHeight = 8;

// Each item of the opened list is one line of the list's font high, as the
// font measures it, whatever height the style would give it.
class LineHeightItems : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(LineHeight(option.font));
        return size;
    }
};
}  // namespace

TComboBox::TComboBox(TForm& form) : TWinControl<QComboBox>(form) {
    InitColor(clWindow, false);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(8);
    // Where screen readers hear the chosen item in the list's name, they are
    // told it changed before Qt tells them of the new value.
    if (ChoiceRenamesList()) {
        connect(this, &QComboBox::currentIndexChanged, this, [this] {
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        });
    }
}

void TComboBox::SetItemIndex(int index) {
    itemIndex_ = index;
    if (!Form().Loading()) setCurrentIndex(index);
}

void TComboBox::SetItems(const QStringList& items) {
    clear();
    addItems(items);
    if (!Form().Loading()) setCurrentIndex(itemIndex_);
}

void TComboBox::SetDropDownList(bool listOnly) {
    setEditable(!listOnly);
    if (!listOnly && lineEdit()) lineEdit()->setText(text_);
}

void TComboBox::Loaded() {
    // The stored position is applied once the items are there, in whatever
    // order the description lists them.
    setCurrentIndex(itemIndex_);
    if (isEditable() && itemIndex_ < 0) setEditText(text_);
    FitHeightToFont(kFrameHeight);
}

void TComboBox::showPopup() {
    // The list's view is made only when it first opens, so that start-up does
    // not pay for it.
    if (!dynamic_cast<LineHeightItems*>(view()->itemDelegate())) {
        setItemDelegate(new LineHeightItems(this));
    }
    QComboBox::showPopup();
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus()) {
        QComboBox::wheelEvent(event);
    } else {
        event->ignore();
    }
}

void TComboBox::FontChanged() {
    TWinControl<QComboBox>::FontChanged();
    FitHeightToFont(kFrameHeight);
}

void TComboBox::ColorChanged() { ColorTextBackground(); }

const PublishedClass& TComboBox::Published() {
    static const PublishedClass published(
        "TComboBox", &TWinControlBase::Published(),
        {
            Property<TComboBox>("Style",
                                [](TComboBox& c, const DescriptionValue& v) {
                                    const int style =
                                        AsEnum(v, {"csDropDown", "csSimple", "csDropDownList",
                                                   "csOwnerDrawFixed", "csOwnerDrawVariable"});
                                    c.SetDropDownList(style != 0 && style != 1);
                                }),
            Property<TComboBox>("ItemHeight",
                                // A drop-down list sizes its items from its font: the stored
                                // height is read as a number and not applied.
                                [](TComboBox&, const DescriptionValue& v) { AsInt(v); }),
            Property<TComboBox>(
                "ItemIndex",
                [](TComboBox& c, const DescriptionValue& v) { c.SetItemIndex(AsInt(v)); }),
            Property<TComboBox>("DropDownCount",
                                [](TComboBox& c, const DescriptionValue& v) {
                                    const int count = AsInt(v);
                                    if (count < 1) InvalidValue();
                                    c.SetDropDownCount(count);
                                }),
            Property<TComboBox>(
                "Text", [](TComboBox& c, const DescriptionValue& v) { c.SetText(AsText(v)); }),
            Property<TComboBox>(
                "Items.Strings",
                [](TComboBox& c, const DescriptionValue& v) { c.SetItems(AsStrings(v)); }),
            Property<TComboBox>("Sorted",
                                [](TComboBox&, const DescriptionValue& v) { OnlyFalse(v); }),
        },
        CreateControl<TComboBox>);
    return published;
}

}  // namespace toolkit
