// The tests of what the command draws, under an application object of the offscreen
// platform, which brings the fonts.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    char name[] = "picture_tests";
    char* qtArgv[] = {name, nullptr};
    const QGuiApplication application(qtArgc, qtArgv);
    return RUN_ALL_TESTS();
}
