/*
 * Checks opening a shared library by name, looking up its functions, and both ways of reporting a
 * failure: a message handed back to the caller, or the end of the program.
 */
#include "engine/core/lazy_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(LazyLibrary, OpensAtFirstUseGivesItsFunctionsAndNamesWhatIsMissing) {
    engine::LazyLibrary maths("libm.so.6");
    // Starts non-empty so that the check for "" shows a successful Available clears the text.
    std::string problem = "untouched";
    EXPECT_TRUE(maths.Available(problem));
    EXPECT_EQ(problem, "");
    const auto cosine = reinterpret_cast<double (*)(double)>(maths.Function("cos"));
    EXPECT_EQ(cosine(0.5), std::cos(0.5));

    engine::LazyLibrary missing("libcardboard-rover-nowhere.so.1");
    EXPECT_FALSE(missing.Available(problem));
    EXPECT_NE(problem.find("cannot open libcardboard-rover-nowhere.so.1"), std::string::npos) << problem;
}

TEST(LazyLibraryDeathTest, ACallIntoWhatIsMissingEndsTheProgramWithOneLine) {
    // EXPECT_EXIT runs the call in a child process, so the test program outlives the exit.
    EXPECT_EXIT(engine::LazyLibrary("libm.so.6").Function("no_such_function"), testing::ExitedWithCode(2),
                "cardboard-rover: libm.so.6 has no no_such_function");
    EXPECT_EXIT(engine::LazyLibrary("libcardboard-rover-nowhere.so.1").Function("cos"), testing::ExitedWithCode(2),
                "cardboard-rover: cannot open libcardboard-rover-nowhere.so.1");
}

}  // namespace
