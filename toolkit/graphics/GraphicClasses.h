// The program-wide list of graphic classes, by file extension and class name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/graphics/TGraphic.h"

namespace toolkit {

using GraphicFactory = std::unique_ptr<TGraphic> (*)();

// One entry of the list, as registered.
struct GraphicFileFormat {
    std::string extension;
    std::string description;
    std::string className;
};

void RegisterFileFormat(std::string extension, std::string description, std::string className,
                        GraphicFactory factory);
// Removes every entry of the class.
void UnregisterGraphicClass(std::string_view className);
// Exact name, letter case included; nullptr when no such class is registered.
std::unique_ptr<TGraphic> CreateGraphic(std::string_view className);
// The entries in the order of registration.
std::vector<GraphicFileFormat> RegisteredFileFormats();

}  // namespace toolkit
