#include "ArabApplication.h"

#include "ZU_ControlUtils.h"

#include <exception>

TArabApplication::TArabApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Arab");
    setApplicationDisplayName("Arab");
}

bool TArabApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorMessage(error.what());
    } catch (...) {
        ShowErrorMessage("Unknown error");
    }
    return false;
}
