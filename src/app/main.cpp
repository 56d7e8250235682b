#include "ui/error_boundary.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetErrorReporter([](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, QString(), QString::fromUtf8(e.what()));
        }
    });
    TForm1 form;
    form.show();
    return application.exec();
}
