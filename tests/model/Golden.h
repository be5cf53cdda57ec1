#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace lumetrix::test {

// A golden file of the test data folder, as bytes; a missing file fails the test.
inline std::string ReadGolden(const std::string& name)
{
    std::ifstream file(std::string(LUMETRIX_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << "missing golden file " << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What a failed comparison with a golden file says after the file's name.
inline constexpr const char* kRegenerate =
    " differs; a change meant to change it writes every golden file anew with "
    "scripts/regenerate-golden (then read the diff)";

} // namespace lumetrix::test
