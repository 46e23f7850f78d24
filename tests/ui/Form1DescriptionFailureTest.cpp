// The real description, damaged: building the main window fails with the
// stated class and message, and Form1 is left empty.
#include <gtest/gtest.h>

#include <string>

#include "rtl/Exceptions.h"
#include "toolkit/application/TApplication.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/description/Reader.h"
#include "ui/Unit1.h"

namespace {

// Replaces the first occurrence of `from` in the stored TForm1 description. If the text is not
// there, a failure is recorded and the description comes back undamaged, so a case that no longer
// matches the form cannot pass quietly.
std::string Damaged(const std::string& from, const std::string& to) {
    std::string text = toolkit::FindDescription("TForm1").toStdString();
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Gives the message of an EReadError from parsing or applying the text; any other exception passes
// through and fails the calling test. A text that loads gives "no failure", which no case expects.
// The form is new on each call, so a half-read one does not reach the next case.
std::string ReadFailure(const std::string& text) {
    TForm1 form;
    try {
        form.ApplyDescription(toolkit::ParseDescription(text), 96);
    } catch (const rtl::EReadError& failure) {
        return failure.Message();
    }
    return "no failure";
}

TEST(Form1Description, DamageEndsInAReadErrorNamingThePlace) {
    // The message names the component and property, or the component alone when its class is at
    // fault. btn1Click is refused for OnKeyPress though btn1 uses it for OnClick: a handler must
    // fit its event, not merely exist.
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"    OnClick = btn1Click", "    OnClick = btn2Click",
         "Error reading btn1.OnClick: Invalid property value"},
        {"    OnKeyPress = edt3KeyPress", "    OnKeyPress = btn1Click",
         "Error reading edt3.OnKeyPress: Invalid property value"},
        {"    DropDownCount = 8", "    DropDownCount = 'eight'",
         "Error reading cbb1.DropDownCount: Invalid property value"},
        {"    Style = csDropDownList", "    Style = csSomething",
         "Error reading cbb1.Style: Invalid property value"},
        {"  Color = clMoneyGreen", "  Colour = clMoneyGreen",
         "Error reading Form1.Colour: Property Colour does not exist"},
        {"object lbl5: TLabel", "object lbl5: TStaticText",
         "Error reading lbl5: Class TStaticText not found"},
        {"object edt3: TEdit", "object edt3: TButton",
         "Error reading edt3: Invalid class type TButton for the field"},
        // The picture block: a stream length beyond the bytes that follow.
        {"0A544A504547496D616765", "0A544A504547496D616765FFFFFF7F",
         "Error reading img1.Picture.Data: Stream read error"},
        // A size in points at a resolution whose product no int holds.
        {"  PixelsPerInch = 96\n  TextHeight = 19\n  object lbl1: TLabel\n",
         "  PixelsPerInch = 1000000\n  TextHeight = 19\n  object lbl1: TLabel\n"
         "    Font.Size = 1000000\n",
         "Error reading lbl1.Font.Size: Invalid property value"},
        // A stream that does not begin with FF D8.
        {"0A544A504547496D616765", "0A544A504547496D616765040000000000000000",
         "Error reading img1.Picture.Data: JPEG error #53"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadFailure(Damaged(c.from, c.to)), c.message) << c.to;
}

// Unlike the damage above, this must not throw: the form loads and the image control exists,
// without a graphic. The replacement has the same 22 digits, so the bytes after it keep their
// places.
TEST(Form1Description, ABlockOfAnUnknownClassLeavesTheBoxEmpty) {
    TForm1 form;
    form.ApplyDescription(
        toolkit::ParseDescription(Damaged("0A544A504547496D616765", "0ACA32A4F124F8427383D1")), 96);
    ASSERT_NE(form.img1, nullptr);
    EXPECT_EQ(form.img1->Picture().Graphic(), nullptr);
}

TEST(Form1Description, BuildingFailureLeavesForm1Empty) {
    // No description at all for a class: the reference is set, then reset.
    class TMissingForm : public TForm1 {
      public:
        // The expected message carries this name, so the description is looked up by ClassName().
        const char* ClassName() const override { return "TMissingForm"; }
    };
    TMissingForm* reference = nullptr;
    try {
        toolkit::TApplication::Instance()->CreateForm(reference);
        // Without this, a CreateForm that returned normally would skip the handler and its check.
        ADD_FAILURE() << "built a window without a description";
    } catch (const rtl::EResNotFound& failure) {
        EXPECT_STREQ(failure.what(), "Resource TMissingForm not found");
    }
    // Neither the caller's pointer nor the application may still refer to the form that failed to
    // build.
    EXPECT_EQ(reference, nullptr);
    EXPECT_EQ(toolkit::TApplication::Instance()->MainForm(), nullptr);
}

}  // namespace
