#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace kreidolin::test {

// A parameterized test's name made from how its parameter prints (its PrintTo), so that ctest
// shows the same short, readable name in every run: letters and digits stay, a minus before a
// digit becomes "m", everything else one "_".
struct GedruckterName {
    template <typename T> std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        const std::string text = ::testing::PrintToString(info.param);
        std::string name;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const bool ziffer =
                i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
            if (std::isalnum(c))
                name += char(c);
            else if (c == '-' && ziffer && (name.empty() || name.back() == '_'))
                name += 'm';
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        return name;
    }
};

} // namespace kreidolin::test
