/*
 * Keeps the property tables of the classes, linked from derived to base, and a registry that finds
 * a class by name. Both lookups match case exactly and answer null when nothing fits.
 */
#include "toolkit/description/Published.h"

#include <map>

namespace toolkit {

PublishedClass::PublishedClass(std::string name, const PublishedClass* base,
                               std::vector<PublishedProperty> properties, ObjectFactory create)
    : name_(std::move(name)),
      base_(base),
      properties_(std::move(properties)),
      create_(std::move(create)) {}

const PublishedProperty* PublishedClass::FindProperty(std::string_view name) const {
    // Starts at the class itself, so its own property hides one of the same name in a base.
    for (const PublishedClass* type = this; type; type = type->base_) {
        for (const PublishedProperty& property : type->properties_) {
            if (property.name == name) return &property;
        }
    }
    return nullptr;
}

namespace {

// The classes live as long as the program, like the code that declares them.
std::map<std::string, const PublishedClass*, std::less<>>& Registered() {
    static std::map<std::string, const PublishedClass*, std::less<>> classes;
    return classes;
}

}  // namespace

// The first registration of a name stays; a later one is ignored.
void RegisterClass(const PublishedClass& type) { Registered().emplace(type.Name(), &type); }

const PublishedClass* FindClass(std::string_view name) {
    const auto found = Registered().find(name);
    return found == Registered().end() ? nullptr : found->second;
}

}  // namespace toolkit
