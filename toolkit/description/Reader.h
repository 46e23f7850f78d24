// The generic reader of window descriptions. It applies a description to the
// object at its top and to the objects it creates by class name, each through
// the properties that its class declares, and knows no class of its own.
#pragma once

#include <QByteArray>
#include <string>
#include <string_view>

#include "toolkit/description/Description.h"
#include "toolkit/description/Published.h"

namespace toolkit {

// The object a description is read into; it owns the objects the
// description holds. Its hooks throw ReadFailure for what they refuse.
class TRootObject : public TPersistent {
  public:
    // The class name that the description's top object must have.
    virtual const char* ClassName() const = 0;
    // Before any property: the description names the object `name`.
    virtual void BeginReading(const std::string& name) = 0;
    // Makes the object `name` of class `type`, which is creatable.
    virtual TPersistent& CreateChild(const PublishedClass& type, const std::string& name) = 0;
    // Every property and object has been read.
    virtual void EndReading() = 0;
};

// Reads `description` into `root`. Throws rtl::EReadError "Error reading
// <object><.property>: <reason>", naming the object and the property where
// a failure happened: "Property X does not exist", "Class X not found",
// "Invalid property value", or the failure of the object itself.
// rtl::EOutOfMemory passes through: the description is not at fault.
void ReadDescription(TRootObject& root, const DescriptionObject& description);

// The description text stored for a class, from the resource
// ":/descriptions/<class>". Throws rtl::EResNotFound "Resource <class> not found".
// A resource stored as it is is not copied: the text is where the program
// file carries it.
QByteArray FindDescription(std::string_view className);

}  // namespace toolkit
