// Damaged descriptions built into windows: every mutant of the description
// that the program carries ends in a window or in the failures that start-up
// reports (EReadError, EResNotFound), never in a crash or another exception.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <cstdint>
#include <string>

#include "rtl/Exceptions.h"
#include "tests/Mutator.h"
#include "toolkit/description/Description.h"
#include "toolkit/description/Reader.h"
#include "toolkit/graphics/TJPEGImage.h"
#include "ui/Unit1.h"

namespace {

constexpr std::uint32_t kSeed = 4155;
constexpr int kMutants = 1500;

enum class Outcome { Window, ReadError, ResNotFound, Other };

Outcome Build(const std::string& text, std::string& message) {
    try {
        const toolkit::DescriptionObject tree = toolkit::ParseDescription(text);
        TForm1 form;
        form.ApplyDescription(tree, 96);
        return Outcome::Window;
    } catch (const rtl::EReadError& e) {
        message = e.Message();
        return Outcome::ReadError;
    } catch (const rtl::EResNotFound& e) {
        message = e.Message();
        return Outcome::ResNotFound;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "an exception of no standard class";
    }
    return Outcome::Other;
}

void BuildMutants(const char* path, std::uint32_t seed, int count) {
    const std::string original = heat_tests::ReadFile(path);
    std::string message;
    ASSERT_EQ(Build(original, message), Outcome::Window) << message;

    heat_tests::Mutator mutator(original, seed);
    int windows = 0;
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const Outcome outcome = Build(mutator.Next(), message);
        EXPECT_NE(outcome, Outcome::Other) << "mutant " << i << ": " << message;
        if (outcome == Outcome::Window) ++windows;
        if (outcome == Outcome::ReadError) {
            ++failures;
            EXPECT_EQ(message.rfind("Error reading ", 0), 0u) << "mutant " << i << ": " << message;
        }
    }
    // Both outcomes must occur, or the mutations miss the point.
    EXPECT_GT(windows, count / 50);
    EXPECT_GT(failures, count / 2);
}

// The description as written: mutations hit the settings of every control.
TEST(WindowMutation, MutantsOfTheSettingsEndInAWindowOrAReadError) {
    BuildMutants(HEAT_UNIT1_SOURCE, kSeed, kMutants);
}

// The description as carried, with the picture block: mutations also reach
// the block's header and the JPEG stream that the window reads.
TEST(WindowMutation, MutantsWithThePictureEndInAWindowOrAReadError) {
    BuildMutants(HEAT_UNIT1_DESCRIPTION, kSeed + 1, kMutants / 3);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Windows are built, never shown to anyone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    toolkit::JpegSupport jpeg;  // as start-up registers it before any window
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
