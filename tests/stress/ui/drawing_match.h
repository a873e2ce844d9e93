#pragma once
// Drawing operations of the 3D stress window's stereonet, as the picture box reports them
// ("circle X Y R", "println X Y TEXT", ...), compared with expected ones: same kind and texts,
// coordinates within a hundredth of a unit (a unit is about a third of a pixel).

#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace tobu::test {

using Operations = std::vector<std::string>;

inline Operations wordsOf(const std::string& text) {
    Operations result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// A printed text is compared letter by letter even when it is a number.
inline bool sameOperation(const std::string& actual, const std::string& expected) {
    const Operations a = wordsOf(actual);
    const Operations e = wordsOf(expected);
    const bool printed = e.front() == "print" || e.front() == "println";
    if (a.size() != e.size() || a.front() != e.front())
        return false;
    for (std::size_t i = 1; i < e.size(); ++i) {
        const bool text = printed && i + 1 == e.size();
        if (!text && shell::isNumberText(e[i]) && shell::isNumberText(a[i])) {
            if (std::fabs(shell::textToDouble(a[i]) - shell::textToDouble(e[i])) > 0.01)
                return false;
        } else if (a[i] != e[i]) {
            return false;
        }
    }
    return true;
}

inline ::testing::AssertionResult sameOperations(const Operations& actual,
                                                 const Operations& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "drew " << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!sameOperation(actual[i], expected[i]))
            return ::testing::AssertionFailure() << "operation " << i << " drew \"" << actual[i]
                                                 << "\", expected \"" << expected[i] << '"';
    return ::testing::AssertionSuccess();
}

inline Operations joined(std::initializer_list<Operations> parts) {
    Operations all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline const Operations kEnwsLabels{"println -10 -280 N", "println -5 240 S", "println 270 -10 E",
                                    "println -270 -10 W"};
inline const Operations kXyLabels{"println -10 -280 y", "println 270 -10 x"};
inline const Operations kNet{"circle 0 0 54", "circle 0 0 115", "circle 0 0 200",
                             "line -225 0 225 0 0 0 0", "line 0 -225 0 225 0 0 0"};

// sigE 10, sigN 5, sigV 1, no shear: the s1 circle at (-200, 0), the s2 triangle at (0, 200),
// the s3 square at the centre.
inline const Operations kNoShearMarkers{"circle -200 0 16", "line -17 210 17 210 0 0 0",
                                        "line 17 210 0 180 0 0 0", "line 0 180 -17 210 0 0 0",
                                        "box -15 -15 15 15"};
inline const Operations kNoShearNames{"print -220 20 S1", "print -20 220 S2", "print -20 20 S3"};
inline const Operations kNoShearCaptions{"print -220 20 S1", "println -140 20 10.00",
                                         "print -20 220 S2", "println 60 220 5.00",
                                         "print -20 20 S3",  "println 60 20 1.00"};

} // namespace tobu::test
