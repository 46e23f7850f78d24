// The description of Form1 as the program carries it: the controls in
// creation order, the texts letter for letter, and the picture block made
// from the illustration at build time.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/description/Description.h"

namespace {

using toolkit::DescriptionBinary;
using toolkit::DescriptionIdentifier;
using toolkit::DescriptionObject;
using toolkit::DescriptionStrings;
using toolkit::DescriptionValue;

// Parses the form description at HEAT_UNIT1_DESCRIPTION into a tree of named objects and compares
// its names, texts, handlers and picture bytes with values written out here; no window is created.
// The fixture parses the file anew for each test, so the tests share no tree. They reach a value
// through Child and then Find or Text. A file that cannot be opened reads as an empty string, and
// the picture test takes an empty illustration to mean that there is none.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing property gives null and no test failure, so the picture test can also check for
// absence. The pointer leads into `object` and is valid as long as that stays alive and unchanged.
const DescriptionValue* Find(const DescriptionObject& object, const std::string& property) {
    for (const auto& p : object.properties) {
        if (p.name == property) return &p.value;
    }
    return nullptr;
}

// ADD_FAILURE records the failure but does not leave the function, so something must still be
// returned; the empty object is static because the reference outlives the call.
const DescriptionObject& Child(const DescriptionObject& form, const std::string& name) {
    for (const auto& child : form.children) {
        if (child.name == name) return child;
    }
    static const DescriptionObject kNone;
    ADD_FAILURE() << "no " << name;
    return kNone;
}

// The kind is checked first because std::get throws on a value of another kind. An absent property
// and a wrong kind both fail the test here and yield an empty text.
std::string Text(const DescriptionObject& object, const std::string& property) {
    const DescriptionValue* value = Find(object, property);
    if (value == nullptr || !std::holds_alternative<std::string>(*value)) {
        ADD_FAILURE() << object.name << "." << property << " is not a text";
        return {};
    }
    return std::get<std::string>(*value);
}

class CarriedDescription : public testing::Test {
  protected:
    DescriptionObject form_ = toolkit::ParseDescription(ReadFile(HEAT_UNIT1_DESCRIPTION));
};

TEST_F(CarriedDescription, HoldsTheTenControlsInCreationOrder) {
    EXPECT_EQ(form_.name, "Form1");
    EXPECT_EQ(form_.className, "TForm1");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"lbl1", "TLabel"}, {"lbl2", "TLabel"},   {"lbl4", "TLabel"}, {"lbl5", "TLabel"},
        {"img1", "TImage"}, {"btn1", "TButton"},  {"edt1", "TEdit"},  {"edt2", "TEdit"},
        {"edt3", "TEdit"},  {"cbb1", "TComboBox"}};
    std::vector<std::pair<std::string, std::string>> actual;
    for (const auto& child : form_.children) actual.emplace_back(child.name, child.className);
    // Comparing whole vectors makes an extra, missing or swapped control fail.
    EXPECT_EQ(actual, expected);
}

TEST_F(CarriedDescription, TextsAreExact) {
    // Three runs of blanks where the list and the two fields lie over the
    // sentence, and the Cyrillic Es (U+0421) in "С ?".
    const std::string question = "Сколько" + std::string(24, ' ') +
                                 "нужно сжечь, чтобы нагреть воду массой" + std::string(13, ' ') +
                                 "кг на" + std::string(13, ' ') + "град. \u0421 ?";
    EXPECT_EQ(Text(Child(form_, "lbl1"), "Caption"), question);
    EXPECT_EQ(Text(form_, "Caption"), "Тепловые явления");
    EXPECT_EQ(Text(Child(form_, "lbl2"), "Caption"), "Введите ответ: ");
    EXPECT_EQ(Text(Child(form_, "lbl4"), "Caption"), "   ");
    EXPECT_EQ(Text(Child(form_, "lbl5"), "Caption"), "   ");
    EXPECT_EQ(Text(Child(form_, "btn1"), "Caption"), "Проверить");
    EXPECT_EQ(Text(Child(form_, "edt1"), "Text"), "0");
    EXPECT_EQ(Text(Child(form_, "edt2"), "Text"), "1");
    EXPECT_EQ(Text(Child(form_, "edt3"), "Text"), "1");
    EXPECT_EQ(Text(Child(form_, "cbb1"), "Text"), "Дров");
    // The list is no single text, so Find is used. Its order counts: the window tests choose the
    // fuel by index, 1 being "Угля".
    const DescriptionValue* items = Find(Child(form_, "cbb1"), "Items.Strings");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(*items, DescriptionValue(DescriptionStrings{"Дров", "Угля", "Нефти", "Спирта",
                                                          "Киросина", "Пороха"}));
}

TEST_F(CarriedDescription, NamesTheFourHandlers) {
    const std::vector<std::pair<std::string, std::string>> wiring = {
        {"btn1", "OnClick=btn1Click"},
        {"edt1", "OnKeyPress=edt1KeyPress"},
        {"edt2", "OnKeyPress=edt2KeyPress"},
        {"edt3", "OnKeyPress=edt3KeyPress"}};
    std::vector<std::pair<std::string, std::string>> actual;
    for (const auto& child : form_.children) {
        for (const auto& p : child.properties) {
            // rfind from position 0 can match at the start only, so this keeps the names that
            // begin with "On".
            if (p.name.rfind("On", 0) != 0) continue;
            const auto* handler = std::get_if<DescriptionIdentifier>(&p.value);
            // A handler stored as anything but an identifier becomes "?" and fails the comparison
            // below instead of being dropped.
            actual.emplace_back(child.name, p.name + "=" + (handler ? handler->name : "?"));
        }
    }
    EXPECT_EQ(actual, wiring);
}

// 10, "TJPEGImage", the stream length as a signed 32-bit little-endian
// number, then the stream, exactly as the committed file holds it.
TEST_F(CarriedDescription, CarriesThePictureBlockOfTheIllustration) {
    const std::string stream = ReadFile(HEAT_ILLUSTRATION);
    const DescriptionValue* data = Find(Child(form_, "img1"), "Picture.Data");
    if (stream.empty()) {
        EXPECT_EQ(data, nullptr);
        GTEST_SKIP() << "no illustration yet";
    }
    ASSERT_NE(data, nullptr);
    DescriptionBinary expected = {10, 'T', 'J', 'P', 'E', 'G', 'I', 'm', 'a', 'g', 'e'};
    const auto length = static_cast<std::uint32_t>(stream.size());
    // Lowest byte first: a length of 300, or 0x12C, gives 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
        expected.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    expected.insert(expected.end(), stream.begin(), stream.end());
    EXPECT_EQ(*data, DescriptionValue(expected));
}

}  // namespace
