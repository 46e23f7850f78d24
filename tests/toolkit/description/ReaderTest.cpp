// The generic reader on classes of the test's own, with no window about: it
// finds a property wherever in the class's line it is declared, creates the
// objects by registered class name, and names the object and the property of
// every failure as before.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "rtl/Exceptions.h"
#include "toolkit/description/PropertyValues.h"
#include "toolkit/description/Reader.h"

namespace {

using toolkit::DescriptionValue;
using toolkit::Property;
using toolkit::PublishedClass;
using toolkit::TPersistent;

// Stands for a base class with properties of its own: TCircle names its published class as base,
// and so takes over Width, Broken and Huge.
struct TShape : TPersistent {
    static const PublishedClass& Published();
    const PublishedClass& ClassType() const override { return Published(); }
    int width = 0;
};

// Published is only declared here, because its creating function casts the owner to TDrawing,
// which is defined further down and itself needs TShape.
struct TCircle : TShape {
    static const PublishedClass& Published();
    const PublishedClass& ClassType() const override { return Published(); }
    int radius = 0;
};

// The root that the tests read into. It owns the shapes created for it and logs the reader's calls
// in steps, so that a test can check their order.
class TDrawing : public toolkit::TRootObject {
  public:
    // Without a base and without a creating function: the caller supplies the drawing itself. The
    // static object is built on the first call, and later calls return the same one.
    static const PublishedClass& Published() {
        static const PublishedClass published(
            "TDrawing", nullptr,
            {Property<TDrawing>("Title", [](TDrawing& d, const DescriptionValue& v) {
                d.title = toolkit::AsText(v).toStdString();
            })});
        return published;
    }
    const PublishedClass& ClassType() const override { return Published(); }
    const char* ClassName() const override { return "TDrawing"; }
    void BeginReading(const std::string& name) override { steps.push_back("begin " + name); }
    // Passes the drawing on as the owner, which the creating function of TCircle casts back to
    // TDrawing. The name goes only into the log; the shape does not keep it.
    TPersistent& CreateChild(const PublishedClass& type, const std::string& name) override {
        steps.push_back("create " + name);
        return type.Create(*this);
    }
    void EndReading() override { steps.push_back("end"); }

    std::string title;
    std::vector<std::unique_ptr<TShape>> shapes;
    std::vector<std::string> steps;
};

// The base: a description cannot create it, only its derived classes.
const PublishedClass& TShape::Published() {
    // No creating function is given, which is what makes the class impossible to create. Two
    // setters throw on purpose: Broken an ordinary exception, whose text must end up in the read
    // error, and Huge a std::bad_alloc, which must not become one.
    static const PublishedClass published(
        "TShape", nullptr,
        {
            Property<TShape>(
                "Width", [](TShape& s, const DescriptionValue& v) { s.width = toolkit::AsInt(v); }),
            Property<TShape>(
                "Broken",
                [](TShape&, const DescriptionValue&) { throw std::runtime_error("Broken here"); }),
            Property<TShape>("Huge",
                             [](TShape&, const DescriptionValue&) { throw std::bad_alloc(); }),
        });
    return published;
}

const PublishedClass& TCircle::Published() {
    // Calling TShape::Published() here builds the base's object first, whichever class is asked
    // for first.
    static const PublishedClass published(
        "TCircle", &TShape::Published(),
        {Property<TCircle>(
            "Radius", [](TCircle& c, const DescriptionValue& v) { c.radius = toolkit::AsInt(v); })},
        [](TPersistent& owner) -> TPersistent& {
            // Holds only because CreateChild passes a TDrawing; under a root of another class this
            // cast would be undefined behaviour.
            auto& drawing = static_cast<TDrawing&>(owner);
            drawing.shapes.push_back(std::make_unique<TCircle>());
            // The reference is to the circle on the heap, not to the vector's element, so it stays
            // valid when later shapes make the vector grow.
            return *drawing.shapes.back();
        });
    return published;
}

// gtest builds a new fixture for each test, so drawing starts empty. SetUp registers the same two
// classes every time, so RegisterClass has to accept a class it already knows.
class Reader : public testing::Test {
  protected:
    void SetUp() override {
        toolkit::RegisterClass(TShape::Published());
        toolkit::RegisterClass(TCircle::Published());
    }
    // The body must end with a line break, or its last word would run into the closing end.
    void Read(const std::string& body) {
        toolkit::ReadDescription(
            drawing, toolkit::ParseDescription("object Drawing: TDrawing\n" + body + "end\n"));
    }
    TDrawing drawing;
};

TEST_F(Reader, SetsPropertiesOfTheClassAndOfItsBase) {
    Read("  Title = 'Sun'\n  object sun: TCircle\n    Width = 3\n    Radius = 2\n  end\n");
    EXPECT_EQ(drawing.title, "Sun");
    ASSERT_EQ(drawing.shapes.size(), 1u);
    // The cast holds because only the creating function of TCircle adds to shapes.
    const auto& sun = static_cast<const TCircle&>(*drawing.shapes[0]);
    EXPECT_EQ(sun.width, 3);  // declared by TShape
    EXPECT_EQ(sun.radius, 2);
    EXPECT_EQ(drawing.steps, (std::vector<std::string>{"begin Drawing", "create sun", "end"}));
}

TEST_F(Reader, FailuresNameTheObjectAndTheProperty) {
    // A circle inside a circle is reported against the outer one, a, which cannot hold it, and not
    // against b.
    const struct {
        std::string body;
        std::string message;
    } cases[] = {
        {"  Colour = 1\n", "Error reading Drawing.Colour: Property Colour does not exist"},
        {"  Title = 5\n", "Error reading Drawing.Title: Invalid property value"},
        {"  object a: TCircle\n    Colour = 1\n  end\n",
         "Error reading a.Colour: Property Colour does not exist"},
        {"  object a: TCircle\n    Width = 'wide'\n  end\n",
         "Error reading a.Width: Invalid property value"},
        {"  object a: TCircle\n    Broken = 1\n  end\n", "Error reading a.Broken: Broken here"},
        {"  object a: TSquare\n  end\n", "Error reading a: Class TSquare not found"},
        // Registered, but a base that no description creates.
        {"  object a: TShape\n  end\n", "Error reading a: Class TShape not found"},
        // Names are exact, letter case included.
        {"  object a: TCIRCLE\n  end\n", "Error reading a: Class TCIRCLE not found"},
        {"  object a: TCircle\n  end\n  object a: TCircle\n  end\n",
         "Error reading a: A component named a already exists"},
        {"  object a: TCircle\n    object b: TCircle\n    end\n  end\n",
         "Error reading a: Control TCircle cannot hold other controls"},
    };
    for (const auto& c : cases) {
        // A new drawing for each case, since a failed read can leave a shape behind: with Width =
        // 'wide' the circle exists before its setter fails.
        TDrawing fresh;
        try {
            toolkit::ReadDescription(
                fresh, toolkit::ParseDescription("object Drawing: TDrawing\n" + c.body + "end\n"));
            ADD_FAILURE() << "read without failure: " << c.body;
        } catch (const rtl::EReadError& failure) {
            EXPECT_EQ(failure.what(), c.message) << c.body;
        }
    }
}

TEST_F(Reader, TheTopObjectMustBeOfTheRootsClass) {
    try {
        toolkit::ReadDescription(drawing, toolkit::ParseDescription("object D: TPainting\nend\n"));
        ADD_FAILURE() << "read a TPainting into a TDrawing";
    } catch (const rtl::EReadError& failure) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(failure.what(),
                     "Error reading D: Invalid stream format: TPainting is not TDrawing");
    }
    // The class must be checked before BeginReading is called, so a refused description leaves no
    // step in the log.
    EXPECT_TRUE(drawing.steps.empty());
}

// Memory running out is no fault of the description.
TEST_F(Reader, MemoryRunningOutIsNotAReadError) {
    // The std::bad_alloc from the setter has to arrive as EOutOfMemory, where the exception from
    // Broken would arrive as EReadError.
    EXPECT_THROW(Read("  object a: TCircle\n    Huge = 1\n  end\n"), rtl::EOutOfMemory);
}

}  // namespace
