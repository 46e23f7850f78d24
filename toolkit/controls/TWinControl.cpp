/*
 * Publishes three stored properties on top of those of TControl. Each setter converts the stored
 * value first, so a wrong kind throws before the control changes. TabOrder is merely kept, while
 * the other two act on the Qt widget.
 */
#include "toolkit/controls/TWinControl.h"

#include "toolkit/description/PropertyValues.h"

namespace toolkit {

const PublishedClass& TWinControlBase::Published() {
    static const PublishedClass published(
        "TWinControl", &TControl::Published(),
        {
            Property<TWinControlBase>(
                "TabOrder",
                [](TWinControlBase& c, const DescriptionValue& v) { c.SetTabOrder(AsInt(v)); }),
            Property<TWinControlBase>("TabStop",
                                      [](TWinControlBase& c, const DescriptionValue& v) {
                                          // True leaves the widget's own focus policy; False keeps
                                          // focus by click only.
                                          if (!AsBool(v))
                                              c.AsWidget().setFocusPolicy(Qt::ClickFocus);
                                      }),
            Property<TWinControlBase>("Enabled",
                                      [](TWinControlBase& c, const DescriptionValue& v) {
                                          c.AsWidget().setEnabled(AsBool(v));
                                      }),
        });
    return published;
}

}  // namespace toolkit
