// The text form of a window description: a tree of objects, each with a
// name, a class, properties in stored order and owned child objects.
//
//   object Main: TMainWindow
//     Left = 197
//     Caption = 'Тепловые явления'
//     Font.Style = [fsBold]
//     Items.Strings = ('Дров' 'Угля')
//     Picture.Data = {0A54...}
//     OnClick = CheckClick
//     object title: TTitle
//       ...
//     end
//   end
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace toolkit {

struct DescriptionIdentifier {  // True, clMoneyGreen, btn1Click ...
    std::string name;
    bool operator==(const DescriptionIdentifier&) const = default;
};
struct DescriptionSet {  // [fsBold, fsItalic]
    std::vector<std::string> members;
    bool operator==(const DescriptionSet&) const = default;
};
using DescriptionStrings = std::vector<std::string>;  // ('a' 'b')
using DescriptionBinary = std::vector<std::uint8_t>;  // {0A54}

// Integers, strings (UTF-8), identifiers, sets, string lists, binary blocks.
using DescriptionValue = std::variant<std::int64_t, std::string, DescriptionIdentifier,
                                      DescriptionSet, DescriptionStrings, DescriptionBinary>;

struct DescriptionProperty {
    std::string name;  // may be dotted: Font.Name, Picture.Data
    DescriptionValue value;
};

struct DescriptionObject {
    std::string name;
    std::string className;
    std::vector<DescriptionProperty> properties;
    std::vector<DescriptionObject> children;
};

// Parses one top-level object. Throws rtl::EReadError naming the object and
// property where the text stops making sense; never reads out of bounds.
DescriptionObject ParseDescription(std::string_view text);

// "Error reading <object><.><property>: <inner>" as every reading failure says it.
std::string ReadErrorMessage(std::string_view object, std::string_view property,
                             std::string_view inner);

}  // namespace toolkit
