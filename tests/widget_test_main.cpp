// Widget tests drive the real windows offscreen, with Qt's own texts in Czech
// and the windows' accessible roles as the program gives them.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/accessible_interfaces.h"
#include "ui/czech_translations.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAccessibleInterfaces();
    if (!installCzechTranslations(app)) {
        std::cerr << "Qt's Czech catalogue qtbase_cs.qm is missing\n";
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
