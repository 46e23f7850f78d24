/*
 * Applies a parsed description to a root object: the root's hook is told the name, its own
 * properties are set, then each child is created and filled in the order written, and a closing
 * hook ends the reading. The steps run through one wrapper that turns their failures into a read
 * error with the object and property named. The first failure ends the reading, and what was set
 * or created before it stays.
 */
#include "toolkit/description/Reader.h"

#include <QResource>
#include <exception>
#include <new>
#include <set>

#include "rtl/Exceptions.h"
#include "toolkit/description/PropertyValues.h"

namespace toolkit {

namespace {

[[noreturn]] void Fail(const std::string& object, std::string_view property,
                       const std::string& reason) {
    throw rtl::EReadError(ReadErrorMessage(object, property, reason));
}

// Every failure of setting up an object names it, and the property if any.
template <class Step>
void Guarded(const std::string& object, std::string_view property, Step&& step) {
    // The bad_alloc handler must stand before that of std::exception, its base, or running out of
    // memory would be reported as an error of the description.
    try {
        step();
    } catch (const ReadFailure& failure) {
        Fail(object, property, failure.reason);
    } catch (const std::bad_alloc&) {
        throw rtl::EOutOfMemory("Out of memory");
    } catch (const rtl::EOutOfMemory&) {
        throw;
    } catch (const std::exception& failure) {
        Fail(object, property, failure.what());
    }
}

void SetProperties(TPersistent& object, const DescriptionObject& description) {
    // The class is looked up once for all properties; they are set in the description's order, so
    // a later duplicate is applied over an earlier one.
    const PublishedClass& type = object.ClassType();
    for (const DescriptionProperty& property : description.properties) {
        Guarded(description.name, property.name, [&] {
            const PublishedProperty* published = type.FindProperty(property.name);
            if (!published) throw ReadFailure{"Property " + property.name + " does not exist"};
            published->set(object, property.value);
        });
    }
}

void ReadChild(TRootObject& root, const DescriptionObject& child) {
    const PublishedClass* type = FindClass(child.className);
    if (!type || !type->Creatable())
        Fail(child.name, "", "Class " + child.className + " not found");
    // The controls of a form lie in the form itself.
    if (!child.children.empty()) {
        Fail(child.name, "", "Control " + child.className + " cannot hold other controls");
    }
    TPersistent* object = nullptr;
    // Guarded returns only when the step succeeded, so `object` is set by the time it is
    // dereferenced below.
    Guarded(child.name, "", [&] { object = &root.CreateChild(*type, child.name); });
    SetProperties(*object, child);
}

}  // namespace

void ReadDescription(TRootObject& root, const DescriptionObject& description) {
    // Compared before BeginReading, so a description of another class leaves the root untouched.
    if (description.className != root.ClassName()) {
        Fail(description.name, "",
             "Invalid stream format: " + description.className + " is not " + root.ClassName());
    }
    Guarded(description.name, "", [&] { root.BeginReading(description.name); });
    SetProperties(root, description);
    std::set<std::string> names;
    for (const DescriptionObject& child : description.children) {
        // Names are compared exactly, letter case included, among the children only; two children
        // with empty names clash too.
        if (!names.insert(child.name).second) {
            Fail(child.name, "", "A component named " + child.name + " already exists");
        }
        ReadChild(root, child);
    }
    Guarded(description.name, "", [&] { root.EndReading(); });
}

QByteArray FindDescription(std::string_view className) {
    const QResource resource(
        QStringLiteral(":/descriptions/") +
        QString::fromUtf8(className.data(), static_cast<qsizetype>(className.size())));
    if (!resource.isValid() || !resource.data()) {  // none, or a folder
        throw rtl::EResNotFound("Resource " + std::string(className) + " not found");
    }
    return resource.uncompressedData();
}

}  // namespace toolkit
