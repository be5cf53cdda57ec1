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

} // namespace lumetrix::test
