#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "core/dienste/Mailversand.h"

namespace kreidolin::test {

// Records what would be started and answers with a scripted end.
struct FakeProzessstarter : Prozessstarter {
    std::optional<int> ende = 0;
    QStringList programme;
    std::vector<QStringList> argumente;
    std::optional<int> ausfuehren(const QString& programm, const QStringList& a) override {
        programme << programm;
        argumente.push_back(a);
        return ende;
    }
};

} // namespace kreidolin::test
