// What a window description can create and set: published classes, each
// declaring its properties beside itself and inheriting its base's, and the
// program-wide list of them by class name, from which the reader creates the
// objects that a description names.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/description/Description.h"

namespace toolkit {

class PublishedClass;

// An object that a description sets properties on.
class TPersistent {
  public:
    virtual ~TPersistent() = default;
    // The class whose properties, its own and its bases', the object has.
    virtual const PublishedClass& ClassType() const = 0;
};

// Sets one property from its stored value. Throws ReadFailure, or any
// failure of the object itself.
using PropertySetter = std::function<void(TPersistent& object, const DescriptionValue& value)>;

struct PublishedProperty {
    std::string name;  // as the description writes it: Caption, Font.Name
    PropertySetter set;
};

// Makes an object of the class, owned by `owner`, the object being read.
using ObjectFactory = std::function<TPersistent&(TPersistent& owner)>;

class PublishedClass {
  public:
    // A class without a factory is a base only: no description creates it.
    PublishedClass(std::string name, const PublishedClass* base,
                   std::vector<PublishedProperty> properties, ObjectFactory create = {});

    const std::string& Name() const { return name_; }
    // The class's own property of that name, else its bases'; none: nullptr.
    const PublishedProperty* FindProperty(std::string_view name) const;
    bool Creatable() const { return static_cast<bool>(create_); }
    TPersistent& Create(TPersistent& owner) const { return create_(owner); }

  private:
    std::string name_;
    const PublishedClass* base_;
    std::vector<PublishedProperty> properties_;
    ObjectFactory create_;
};

// A property of `Class`, set by `set(Class& object, const DescriptionValue& value)`.
// The reader hands it only objects whose class declares it.
template <class Class, class Set>
PublishedProperty Property(std::string name, Set set) {
    return {std::move(name),
            [set = std::move(set)](TPersistent& object, const DescriptionValue& value) {
                set(static_cast<Class&>(object), value);
            }};
}

// The list of classes that descriptions may name; registering a name twice
// keeps the first.
void RegisterClass(const PublishedClass& type);
// Exact name, letter case included; nullptr when none is registered.
const PublishedClass* FindClass(std::string_view name);

}  // namespace toolkit
