#include "ui/desktop_identity.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>

#include "icon_pixels.h"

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

// The copy of the icon built into the program, the same picture the package
// installs, so that an uninstalled build shows it too. It is made the first
// time a window system asks for it, not at start-up: an offscreen window never
// does, and looking it up in the icon themes cost 4–5 ms under X11, a tenth
// of start-up. Its pixels were decoded when the program was built
// (tools/icon_pixels.cpp): decoding the PNG here took another 3 ms. The
// desktop shows the installed one by the desktop entry.
class BuiltInIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return loaded().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }
    QString key() const override { return QStringLiteral("BuiltInIconEngine"); }

private:
    QIcon& loaded() {
        if (icon_.isNull())
            icon_ = QIcon(QPixmap::fromImage(QImage(kIconPixels, kIconWidth, kIconHeight, kIconFormat)));
        return icon_;
    }
    QIcon icon_;
};

} // namespace

QIcon programIcon() { return QIcon(new BuiltInIconEngine); }

void presentToDesktop() {
    QCoreApplication::setApplicationName(QStringLiteral(KELLY_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(KELLY_APP_ID));
    QAccessible::installFactory(namedApplication);
}
