/*
 * Checks that runden sends halves to the even neighbour, and NaN and huge values to a defined int.
 */
#include <gtest/gtest.h>

#include "core/modell/Runden.h"

using namespace kreidolin;

TEST(Runden, HalvesGoToTheEvenNeighbour) {
    struct Fall {
        double wert;
        int erwartet;
    };
    const Fall faelle[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},  {-1.5, -2},
                           {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {856.8, 857}};
    for (const auto& f : faelle)
        EXPECT_EQ(runden(f.wert), f.erwartet) << f.wert;
}

TEST(Runden, NonFiniteAndHugeValuesStayInRange) {
    EXPECT_EQ(runden(std::nan("")), 0);
    EXPECT_EQ(runden(1e300), 2147483647);
    // Written as a difference because 2147483648 itself does not fit int.
    EXPECT_EQ(runden(-1e300), -2147483647 - 1);
}
