// The text form of window descriptions: each kind of value, the shape of the
// tree, and the failures with the object and property they name.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "rtl/Exceptions.h"
#include "toolkit/description/Description.h"

namespace toolkit {

// Readable values in failure output.
void PrintTo(const DescriptionValue& value, std::ostream* out) {
    // std::visit needs a call operator that accepts each alternative of the value, so a new kind
    // of value needs its own operator here.
    struct Printer {
        std::ostream* out;
        void operator()(std::int64_t v) const { *out << "integer " << v; }
        void operator()(const std::string& v) const { *out << "string '" << v << "'"; }
        void operator()(const DescriptionIdentifier& v) const { *out << "identifier " << v.name; }
        void operator()(const DescriptionSet& v) const {
            *out << "set [";
            for (const auto& m : v.members) *out << m << ";";
            *out << "]";
        }
        // The quotes keep an empty item visible: the items a and an empty one print as list ('a'
        // '' ).
        void operator()(const DescriptionStrings& v) const {
            *out << "list (";
            for (const auto& s : v) *out << "'" << s << "' ";
            *out << ")";
        }
        // Only the size, since a block can be long: the one in ReadsHugeValues holds a million
        // bytes.
        void operator()(const DescriptionBinary& v) const { *out << "binary of " << v.size(); }
    };
    std::visit(Printer{out}, value);
}

namespace {

using namespace std::string_literals;

// Wraps the text as the only property of an object and returns what the parser made of it. The
// line break after the value keeps a word such as True from running into the closing end. A parse
// failure is not caught here and ends the calling test.
DescriptionValue ParseValueOf(const std::string& valueText) {
    const DescriptionObject object =
        ParseDescription("object A: TA\n  P = " + valueText + "\nend\n");
    // EXPECT, not ASSERT, because gtest's ASSERT macros return without a value and this function
    // must return one. The next line therefore checks for an empty list itself before it takes the
    // first property.
    EXPECT_EQ(object.properties.size(), 1u);
    return object.properties.empty() ? DescriptionValue{} : object.properties[0].value;
}

// Turns the outcome of a parse into text that can be compared. A parse that succeeds gives "(no
// failure)", which equals none of the expected messages, so a missing failure shows up as a
// mismatch. Exceptions of other types pass through and fail the test.
std::string ReadFailure(const std::string& text) {
    try {
        ParseDescription(text);
    } catch (const rtl::EReadError& e) {
        return e.Message();
    }
    return "(no failure)";
}

struct ValueCase {
    const char* text;
    DescriptionValue expected;
};

// String pieces that touch, or that a + joins, make one string, while in a list a mere space
// starts a new item: 'c' + 'd' is one item, 'b' 'c' are two. The surrogate pair 55357, 56613 is
// 0xD83D, 0xDD25: 0x3D * 0x400 + 0x125 + 0x10000 = 0x1F525, which is 128293. The lowest integer
// needs its sign taken into account before the range check, as its digits alone exceed the highest
// one.
const ValueCase kValueCases[] = {
    {"197", std::int64_t{197}},
    {"-16", std::int64_t{-16}},
    {"+5", std::int64_t{5}},
    {"0", std::int64_t{0}},
    {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
    {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    {"'Tahoma'", std::string("Tahoma")},
    {"''", std::string()},
    {"'   '", std::string("   ")},
    {"'it''s'", std::string("it's")},
    {"''''", std::string("'")},
    {"'Тепловые явления'", std::string("Тепловые явления")},
    {"'a'#1058'b'", std::string("aТb")},
    {"#1058#1077", std::string("Те")},
    {"#$422'x'", std::string("Тx")},
    {"#39", std::string("'")},
    {"#128293", std::string("\U0001F525")},
    {"#55357#56613", std::string("\U0001F525")},  // the same as a UTF-16 pair
    {"#0", std::string(1, '\0')},
    {"'град. '#1057' ?'", std::string("град. С ?")},
    {"'first ' +\n    'second'", std::string("first second")},
    {"True", DescriptionIdentifier{"True"}},
    {"clMoneyGreen", DescriptionIdentifier{"clMoneyGreen"}},
    {"btn1Click", DescriptionIdentifier{"btn1Click"}},
    {"[]", DescriptionSet{}},
    {"[fsBold]", DescriptionSet{{"fsBold"}}},
    {"[biSystemMenu, biMinimize,biMaximize]",
     DescriptionSet{{"biSystemMenu", "biMinimize", "biMaximize"}}},
    {"()", DescriptionStrings{}},
    {"(\n  'Дров'\n  'Угля')", DescriptionStrings{"Дров", "Угля"}},
    {"('a'#39'b' 'c' + 'd' '')", DescriptionStrings{"a'b", "cd", ""}},
    {"{}", DescriptionBinary{}},
    {"{0A54}", DescriptionBinary{0x0A, 0x54}},
    {"{\n  0a 5\n4ff\r\n  }", DescriptionBinary{0x0A, 0x54, 0xFF}},
};

TEST(DescriptionParser, ReadsEveryKindOfValue) {
    for (const ValueCase& c : kValueCases) {
        // Names the case in failures raised inside ParseValueOf as well, which would otherwise
        // point only at that helper.
        SCOPED_TRACE(c.text);
        // Values are equal only if they hold the same kind as well as the same content, so the
        // string 'True' would not pass for the identifier True.
        EXPECT_EQ(ParseValueOf(c.text), c.expected);
    }
}

// Properties and children are kept in two separate lists, each in stored order; how the two were
// interleaved is lost. Top stands after lbl1 in the text and is still the third property. The last
// child also shows that keywords may be in any letter case and that an object may fit on one line.
TEST(DescriptionParser, KeepsObjectsAndPropertiesInStoredOrder) {
    const DescriptionObject root = ParseDescription(
        "object Form1: TForm1\n"
        "  Left = 1\n"
        "  Font.Name = 'Tahoma'\n"
        "  object lbl1: TLabel\n"
        "    Caption = 'x'\n"
        "    object inner: TPanel\n"
        "    end\n"
        "  end\n"
        "  Top = 2\n"
        "  OBJECT btn1: TButton End\n"
        "end\n");
    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.className, "TForm1");
    // ASSERT stops the test here, since the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(root.properties.size(), 3u);
    EXPECT_EQ(root.properties[0].name, "Left");
    // A dotted name stays one property name; the parser makes no nested object of Font.
    EXPECT_EQ(root.properties[1].name, "Font.Name");
    EXPECT_EQ(root.properties[2].name, "Top");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "lbl1");
    EXPECT_EQ(root.children[0].className, "TLabel");
    ASSERT_EQ(root.children[0].properties.size(), 1u);
    ASSERT_EQ(root.children[0].children.size(), 1u);
    EXPECT_EQ(root.children[0].children[0].name, "inner");
    EXPECT_EQ(root.children[1].name, "btn1");
    EXPECT_TRUE(root.children[1].properties.empty());
}

// The text is a std::string, unlike that of ValueCase, because some cases contain a zero byte, at
// which a C string would end.
struct FailureCase {
    std::string text;
    const char* message;
};

const FailureCase kFailureCases[] = {
    // The structure.
    {"", "Error reading : Unexpected end of description at line 1"},
    {"  \n\n", "Error reading : Unexpected end of description at line 3"},
    {"objekt A: TA end", "Error reading : 'object' expected at line 1"},
    {"object : TA end", "Error reading : Object name expected at line 1"},
    {"object A TA end", "Error reading A: ':' expected at line 1"},
    {"object A: 5 end", "Error reading A: Class name expected at line 1"},
    {"object A: TA\n  Left = 1\n", "Error reading A: Unexpected end of description at line 3"},
    {"object A: TA\n  = 5\nend",
     "Error reading A: Property name, 'object' or 'end' expected at line 2"},
    {"object A: TA\n  Left 5\nend", "Error reading A.Left: '=' expected at line 2"},
    {"object A: TA\n  Left =\nend", "Error reading A.Left: Property value expected at line 3"},
    {"object A: TA\n  Left = ]\nend", "Error reading A.Left: Property value expected at line 2"},
    {"object A: TA\n  Left = 1\nend\nend",
     "Error reading A: Text after the end of the description at line 4"},
    // The object and property named are the innermost being read.
    {"object A: TA\n object B: TB\n  Top = ?\n end\nend",
     "Error reading B.Top: Invalid character at line 3"},
    {"object A: TA\n object B: TB\n end\n Top 1\nend",
     "Error reading A.Top: '=' expected at line 4"},
    {"object A: TA\n object 5", "Error reading A: Object name expected at line 2"},
    // Numbers.
    {"object A: TA P = 9223372036854775808 end",
     "Error reading A.P: Number out of range at line 1"},
    {"object A: TA P = -9223372036854775809 end",
     "Error reading A.P: Number out of range at line 1"},
    {"object A: TA P = 12ab end", "Error reading A.P: Invalid number at line 1"},
    {"object A: TA P = 1.5 end", "Error reading A.P: Invalid number at line 1"},
    {"object A: TA P = - 1 end", "Error reading A.P: Invalid character at line 1"},
    // Strings.
    {"object A: TA\n P = 'abc\nend", "Error reading A.P: Unterminated string at line 2"},
    {"object A: TA P = 'abc", "Error reading A.P: Unterminated string at line 1"},
    {"object A: TA P = 'a\tb' end", "Error reading A.P: Control character in string at line 1"},
    {"object A: TA P = 'a\0b' end"s, "Error reading A.P: Control character in string at line 1"},
    {"object A: TA P = '\xD0' end", "Error reading A.P: Invalid UTF-8 in string at line 1"},
    {"object A: TA P = '\xC0\xAF' end", "Error reading A.P: Invalid UTF-8 in string at line 1"},
    {"object A: TA P = '\xED\xA0\x80' end", "Error reading A.P: Invalid UTF-8 in string at line 1"},
    {"object A: TA P = '\xF4\x90\x80\x80' end",
     "Error reading A.P: Invalid UTF-8 in string at line 1"},
    {"object A: TA P = '\x80' end", "Error reading A.P: Invalid UTF-8 in string at line 1"},
    {"object A: TA P = # end", "Error reading A.P: Invalid character code at line 1"},
    {"object A: TA P = #$ end", "Error reading A.P: Invalid character code at line 1"},
    {"object A: TA P = #55296 end", "Error reading A.P: Invalid character code at line 1"},
    {"object A: TA P = #55357'a' end", "Error reading A.P: Invalid character code at line 1"},
    {"object A: TA P = #55357#65 end", "Error reading A.P: Invalid character code at line 1"},
    {"object A: TA P = #56613 end", "Error reading A.P: Invalid character code at line 1"},
    {"object A: TA P = #1114112 end", "Error reading A.P: Invalid character code at line 1"},
    {"object A: TA P = #99999999999999999999999 end",
     "Error reading A.P: Invalid character code at line 1"},
    {"object A: TA P = 'a' + end", "Error reading A.P: String expected at line 1"},
    // Identifiers, sets and lists.
    {"object A: TA P = a.b end", "Error reading A.P: Invalid property value at line 1"},
    {"object A: TA P = end", "Error reading A.P: Property value expected at line 1"},
    {"object A: TA P = [a b] end", "Error reading A.P: ',' or ']' expected at line 1"},
    {"object A: TA P = [a,] end", "Error reading A.P: Set member expected at line 1"},
    {"object A: TA P = [5] end", "Error reading A.P: Set member expected at line 1"},
    {"object A: TA P = [a", "Error reading A.P: Unexpected end of description at line 1"},
    {"object A: TA P = ('a' 5) end", "Error reading A.P: String expected at line 1"},
    {"object A: TA P = ('a' end", "Error reading A.P: String expected at line 1"},
    // Binary blocks.
    {"object A: TA P = {0A5} end",
     "Error reading A.P: Odd number of hex digits in binary value at line 1"},
    {"object A: TA P = {0G} end", "Error reading A.P: Invalid binary value at line 1"},
    {"object A: TA P = {\n0A\n", "Error reading A.P: Unterminated binary value at line 3"},
    // Bytes that belong nowhere.
    {"object A: TA\0 end"s, "Error reading A: Invalid character at line 1"},
    {"object A: TA \xD0\xA2 = 1 end", "Error reading A: Invalid character at line 1"},
    {"object A: TA Font. = 1 end", "Error reading A: Invalid character at line 1"},
};

TEST(DescriptionParser, FailsNamingObjectAndProperty) {
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadFailure(c.text), c.message);
    }
}

// Gives each object a line of its own, so object oN opens on line N + 1.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "object o" + std::to_string(i) + ": T\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
}

TEST(DescriptionParser, BoundsTheNesting) {
    DescriptionObject object = ParseDescription(Nested(32));
    int depth = 1;
    // Follows the first child down to the object without children; depth starts at 1 to count the
    // root.
    for (const DescriptionObject* o = &object; !o->children.empty(); o = &o->children[0]) ++depth;
    EXPECT_EQ(depth, 32);
    EXPECT_EQ(ReadFailure(Nested(33)), "Error reading o31: Objects nested too deeply at line 33");
    // Far deeper than any stack would take if the parser recursed without a bound.
    EXPECT_EQ(ReadFailure(Nested(100000)).substr(0, 44),
              "Error reading o31: Objects nested too deeply");
}

TEST(DescriptionParser, ReadsHugeValues) {
    const std::string hex(2 * 1024 * 1024, 'A');
    const DescriptionValue value = ParseValueOf("{" + hex + "}");
    // std::get below would throw on another kind of value; this reports the mismatch as a plain
    // failure.
    ASSERT_TRUE(std::holds_alternative<DescriptionBinary>(value));
    EXPECT_EQ(std::get<DescriptionBinary>(value).size(), hex.size() / 2);
    // Two digits A make the byte 0xAA; looking at the last one shows that the block was read to
    // its end.
    EXPECT_EQ(std::get<DescriptionBinary>(value).back(), 0xAA);

    std::string list = "(";
    // The space matters: without it the quotes of neighbouring items would meet, and a doubled
    // quote inside a string stands for one quote, so the whole list would be a single item.
    for (int i = 0; i < 100000; ++i) list += "'item' ";
    list += ")";
    EXPECT_EQ(std::get<DescriptionStrings>(ParseValueOf(list)).size(), 100000u);
}

// The parser's messages have the same form: A.Left once a property is being read, A alone before
// that.
TEST(ReadErrorMessage, PutsAFullStopOnlyBeforeANamedProperty) {
    EXPECT_EQ(ReadErrorMessage("img1", "Picture.Data", "Stream read error"),
              "Error reading img1.Picture.Data: Stream read error");
    EXPECT_EQ(ReadErrorMessage("Form1", "", "Invalid property value"),
              "Error reading Form1: Invalid property value");
}

}  // namespace
}  // namespace toolkit
