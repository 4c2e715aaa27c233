/*
 * Starts GoogleTest and the test application, then runs every test.
 */
#include <gtest/gtest.h>

#include "driver/test_driver.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Gets the arguments left once GoogleTest removes its own flags.
    platform::test_driver::StartTestApplication(argc, argv);
    return RUN_ALL_TESTS();
}
