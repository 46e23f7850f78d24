/*
 * Turns a label and the controls lying over it into one readable text and keeps that text current.
 * FollowReadings picks the labels with controls over them and finds the widgets whose description
 * equals the caption; Follow then connects the field and list signals to an update that rebuilds
 * the text through ReadingOf. The form must already hold its controls, captions and descriptions,
 * because the matching is done once, at the call.
 */
#include "toolkit/controls/LabelReading.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TLabel.h"

namespace toolkit {

std::vector<QWidget*> ControlsOver(const TLabel& label) {
    std::vector<QWidget*> over;
    const QRect bounds = label.BoundsRect();
    for (TControl* control : label.Form().Controls()) {
        auto* widget = dynamic_cast<QWidget*>(control);
        if (widget && control->Visible() && control->BoundsRect().intersects(bounds)) {
            over.push_back(widget);
        }
    }
    // Gaps are filled in this order; controls with the same x keep their order in the form.
    std::stable_sort(over.begin(), over.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return over;
}

QString ReadingOf(const TLabel& label) {
    QString reading = label.Caption();
    const std::vector<QWidget*> over = ControlsOver(label);
    if (!over.empty()) {
        // Each run of two or more blanks is a gap; a loop rather than a regular
        // expression, which would bring its library's pages in at start.
        QString filled;
        // Marks the end of the last gap filled. With "5" and "30" over "Wait  min   s", the gaps
        // at 4 to 6 and 9 to 12 give "Wait 5 min 30 s". Controls beyond the last gap are left out,
        // and gaps beyond the last control shrink to one blank in simplified().
        qsizetype from = 0;
        for (auto next = over.begin(); next != over.end(); ++next) {
            const qsizetype start = reading.indexOf(QLatin1String("  "), from);
            if (start < 0) break;
            qsizetype end = start + 2;
            while (end < reading.size() && reading[end] == QLatin1Char(' ')) ++end;
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(*next);
            filled += reading.mid(from, start - from);
            filled += QLatin1Char(' ') + (control ? control->text(QAccessible::Value) : QString()) +
                      QLatin1Char(' ');
            from = end;
        }
        reading = filled + reading.mid(from);
    }
    return reading.simplified();
}

namespace {

// Follows one label: its reading goes to its name and to the descriptions
// that are its caption.
void Follow(TLabel& label, const std::vector<QWidget*>& over,
            const std::vector<QWidget*>& quoting) {
    TForm& form = label.Form();
    auto update = [&form, &label, quoting] {
        // Controls can still signal while the form is being torn down, when the label and the
        // quoting widgets may no longer be usable.
        if (form.Destroying()) return;
        const QString reading = ReadingOf(label);
        for (QWidget* control : quoting) control->setAccessibleDescription(reading);
        QAccessibleEvent renamed(&label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    };
    for (QWidget* control : over) {
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            // The label is the connection's context object, so the connection ends with it and the
            // captured reference is not used afterwards.
            QObject::connect(field, &QLineEdit::textChanged, &label, update);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            QObject::connect(list, &QComboBox::currentIndexChanged, &label, update);
        }
    }
    for (QWidget* control : quoting) control->setAccessibleDescription(ReadingOf(label));
}

}  // namespace

void FollowReadings(TForm& form) {
    for (TControl* control : form.Controls()) {
        auto* label = dynamic_cast<TLabel*>(control);
        if (!label) continue;
        const std::vector<QWidget*> over = ControlsOver(*label);
        if (over.empty()) continue;
        const QString caption = label->Caption().simplified();
        // Collected before Follow replaces these descriptions with the reading, after which they
        // need no longer equal the caption.
        std::vector<QWidget*> quoting;
        for (TControl* other : form.Controls()) {
            auto* widget = dynamic_cast<QWidget*>(other);
            if (widget && widget->accessibleDescription() == caption) quoting.push_back(widget);
        }
        Follow(*label, over, quoting);
    }
}

}  // namespace toolkit
