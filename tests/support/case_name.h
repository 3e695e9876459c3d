// Readable names and printed values for the cases of parameterised tests.
//
// A case says what it is by a `name` field, or, where its data alone says it, by an overload
// `std::string caseName(const TheCase&)` next to its struct. Then
//     INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::Values(...), CaseName());
// names every case from that text, and gtest prints the case as that text instead of its bytes.
#pragma once

#include "case_text.h"

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace kuzbrik::testing {

template <class Case>
concept NamedByField = requires(const Case& c) {
    std::string(c.name);
};

template <class Case>
concept NamedByData = requires(const Case& c) {
    { caseName(c) } -> std::convertible_to<std::string>;
};

template <class Case>
concept TestCase = NamedByField<Case> || NamedByData<Case>;

// What the case is, in words of any script.
template <TestCase Case> std::string caseText(const Case& c) {
    if constexpr (NamedByField<Case>) {
        return std::string(c.name);
    } else {
        return caseName(c);
    }
}

// The name generator of INSTANTIATE_TEST_SUITE_P: a valid name, unique within the instantiation.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return uniqueCaseName(identifierOf(caseText(info.param)), info.index);
    }
};

// gtest prints a case, in --gtest_list_tests and in a failure, by what it is: its name, or in quotes
// the data that says it.
template <TestCase Case> void PrintTo(const Case& c, std::ostream* os) {
    if constexpr (NamedByField<Case>) {
        *os << printableText(c.name);
    } else {
        *os << '"' << printableText(caseName(c)) << '"';
    }
}

// The cases of a test file live in its unnamed namespace, which is where gtest looks for PrintTo.
namespace {
using ::kuzbrik::testing::PrintTo;
} // namespace

} // namespace kuzbrik::testing
