/*
 * Creates the one form inside the application object, runs the event loop and hands its exit code
 * to the system.
 */
#include "app/tapplication.h"
#include "ui/tform1.h"

int main(int argc, char* argv[])
{
    pairfield::TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(pairfield::Form1);
    Application.Run();
    return Application.ExitCode();
}
