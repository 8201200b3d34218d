/*
 * Declares tolerance checks for float lists and triples, usable directly in EXPECT_TRUE.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Triple = std::array<float, 3>;

// Both fail on NaN.
testing::AssertionResult AreNear(const std::vector<float>& actual, const std::vector<float>& expected,
                                 float tolerance = 1e-3f);
// The default is a hundred times tighter than that of AreNear, so passing vectors instead of
// triples loosens a check.
testing::AssertionResult IsNear(const Triple& actual, const Triple& expected, float tolerance = 1e-5f);
