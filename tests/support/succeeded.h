// Checks on a Result that show its message when it failed: ASSERT_TRUE(succeeded(write(...))).
#pragma once

#include "text/result.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {

template <typename T>::testing::AssertionResult succeeded(const Result<T>& result) {
    if (result.ok()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << result.error();
}

} // namespace kuzbrik::testing
