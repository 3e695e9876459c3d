#include "text/result.h"

#include <gtest/gtest.h>

#include <string>

namespace kuzbrik::testing {
namespace {

TEST(ResultTest, SuccessHoldsTheValueAndFailureTheMessageAndFallback) {
    const Result<std::string> read = std::string("текст");
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.value(), "текст");
    EXPECT_EQ(read.error(), "");

    const Result<int> defaults = Result<int>::failure("файл повреждён", 4);
    EXPECT_FALSE(defaults.ok());
    EXPECT_EQ(defaults.value(), 4) << "the fallback is there to go on with";
    EXPECT_EQ(defaults.error(), "файл повреждён");

    // A failure is a failure even without a message: ok() does not look at the text.
    EXPECT_FALSE(Status::failure("").ok());
    EXPECT_TRUE(Status(Done{}).ok());
}

} // namespace
} // namespace kuzbrik::testing
