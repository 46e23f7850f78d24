/*
 * Keeps one list that ties class names and file extensions to factory functions. Registration
 * appends to it, removal and creation look entries up by class name, and listing copies out the
 * formats without their factories.
 */
#include "toolkit/graphics/GraphicClasses.h"

#include <algorithm>
#include <utility>

namespace toolkit {

namespace {

struct Entry {
    GraphicFileFormat format;
    GraphicFactory factory;
};

// The one list the program has; created on first use, so registration works
// from any start-up order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void RegisterFileFormat(std::string extension, std::string description, std::string className,
                        GraphicFactory factory) {
    // Duplicates are not checked, so a class can have several entries, such as one for each
    // extension.
    Entries().push_back(
        {{std::move(extension), std::move(description), std::move(className)}, factory});
}

void UnregisterGraphicClass(std::string_view className) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.format.className == className; });
}

std::unique_ptr<TGraphic> CreateGraphic(std::string_view className) {
    const auto& entries = Entries();
    // With several entries for a class, the earliest one's factory is used.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.format.className == className; });
    return it == entries.end() ? nullptr : it->factory();
}

std::vector<GraphicFileFormat> RegisteredFileFormats() {
    std::vector<GraphicFileFormat> formats;
    for (const Entry& e : Entries()) formats.push_back(e.format);
    return formats;
}

}  // namespace toolkit
