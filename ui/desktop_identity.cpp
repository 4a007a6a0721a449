#include "ui/desktop_identity.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QApplication>
#include <QIcon>

namespace {

// The application as a screen reader sees it. Qt's own names it by the
// application name, which here is the desktop entry's id, and describes it
// by the path of the program's file.
class NamedApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return programName();
        case QAccessible::Description:
            return programDescription();
        default:
            return QAccessibleApplication::text(t);
        }
    }
};

QAccessibleInterface* namedApplication(const QString& /*className*/, QObject* object) {
    return object == qApp ? new NamedApplication : nullptr;
}

// The installed icon from the icon theme under the desktop entry's id, else
// the copy built into the program, so that an uninstalled build shows it too.
QIcon programIcon() {
    return QIcon::fromTheme(QStringLiteral(KELLY_APP_ID), QIcon(QStringLiteral(":/icons/" KELLY_APP_ID ".png")));
}

} // namespace

void presentToDesktop() {
    QCoreApplication::setApplicationName(QStringLiteral(KELLY_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(KELLY_APP_ID));
    QApplication::setWindowIcon(programIcon());
    QAccessible::installFactory(namedApplication);
}
