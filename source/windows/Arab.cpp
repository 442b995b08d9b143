// Arab: the program. Creates the main window and runs the message loop.
#include "ArabApplication.h"
#include "FormMain.h"
#include "ZU_QtPlatform.h"

int main(int argc, char** argv)
{
    TArabApplication application(argc, argv);
    InstallQtPlatform();
    TfrmMain window;
    window.show();
    return application.exec();
}
