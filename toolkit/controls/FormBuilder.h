// Builds a form from its window description: creates the controls by class,
// sets every stored property, binds handlers and fields by name, scales the
// layout to the screen and sizes the controls.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/description/Description.h"

namespace toolkit {

class TForm;

// The description text stored for a form class, from the resource
// ":/descriptions/<class>". Throws rtl::EResNotFound "Resource <class> not found".
std::string FindDescription(std::string_view className);

// Applies a parsed description to a new form, laid out for `screenDpi`.
// Throws rtl::EReadError "Error reading <object>.<property>: <reason>".
void ApplyDescription(TForm& form, const DescriptionObject& description, int screenDpi);

// FindDescription, ParseDescription and ApplyDescription for the primary screen.
void LoadForm(TForm& form);

}  // namespace toolkit
