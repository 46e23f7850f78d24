#include "toolkit/accessibility/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "toolkit/accessibility/AccessibleAnnouncement.h"
#include "toolkit/accessibility/AccessibleComboBox.h"
#include "toolkit/accessibility/AccessibleContent.h"
#include "toolkit/accessibility/AccessibleGraphic.h"
#include "toolkit/accessibility/AccessibleLabel.h"
#include "toolkit/controls/Announcement.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/controls/TLabel.h"

namespace toolkit {

namespace {

// Called for each class of the object, most derived first, until one answers.
QAccessibleInterface* CreateAccessible(const QString& /*className*/, QObject* object) {
    if (auto* label = dynamic_cast<TLabel*>(object)) return new AccessibleLabel(*label);
    if (auto* graphic = dynamic_cast<TGraphicControl*>(object)) {
        return new AccessibleGraphic(*graphic);
    }
    if (auto* list = dynamic_cast<TComboBox*>(object)) return new AccessibleComboBox(list);
    if (auto* announcement = dynamic_cast<Announcement*>(object)) {
        return new AccessibleAnnouncement(*announcement);
    }
    if (const TForm* form = TForm::OfContent(object)) {
        return new AccessibleContent(static_cast<QWidget*>(object), *form);
    }
    // A form is a window of its own, which Qt reports only for its own window classes.
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace toolkit
