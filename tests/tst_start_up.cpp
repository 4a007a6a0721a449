// The program's own start-up, as main() runs it: no test harness sets up Qt's
// texts or the main window here.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "ui/main_window.h"
#include "ui/option_dialog.h"
#include "ui/program.h"

namespace {

QStringList menuTexts(QLineEdit* entry) {
    std::unique_ptr<QMenu> menu(entry->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

TEST(StartUp, ShowsTheMainWindowInCzechAndEndsWhenItCloses) {
    int argc = 1;
    char name[] = "kelly";
    char* argv[] = {name, nullptr};
    Program program(argc, argv);

    MainWindow& window = program.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Log-optimální sázení"));
    // Its windows name the desktop entry that is installed with it, by the
    // Wayland app id and by the X window class (the application name).
    EXPECT_TRUE(QFile::exists(QStringLiteral(KELLY_DATA_DIR "/") + QGuiApplication::desktopFileName() + ".desktop"))
        << QGuiApplication::desktopFileName().toStdString();
    EXPECT_EQ(QCoreApplication::applicationName(), QGuiApplication::desktopFileName());
    // Every window carries the program's icon (the dialog's is checked below);
    // uninstalled, the built-in copy.
    EXPECT_FALSE(window.windowIcon().pixmap(64).isNull());
    // ... which is the installed picture, pixel for pixel, decoded here by Qt's
    // own reader.
    const QImage installed = QImage(QStringLiteral(KELLY_DATA_DIR "/") + QGuiApplication::desktopFileName() + ".png")
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(installed.isNull());
    EXPECT_EQ(window.windowIcon().pixmap(installed.size()).toImage(), installed);
    // The name a screen reader and the accessibility bus give the program,
    // while no window title gains a suffix.
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->text(QAccessible::Name), QStringLiteral("Log-optimální sázení"));
    // ... and describes it in the desktop entry's Czech words.
    QFile entry(QStringLiteral(KELLY_DATA_DIR "/") + QGuiApplication::desktopFileName() + ".desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString czechComment = QStringLiteral("Comment[cs]=");
    QString description;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n'))
        if (line.startsWith(czechComment))
            description = line.mid(czechComment.size());
    EXPECT_FALSE(description.isEmpty());
    EXPECT_EQ(application->text(QAccessible::Description), description);
    EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
    // ... and the main window announced as a window, not a "filler".
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->role(), QAccessible::Window);
    ASSERT_EQ(window.treeView()->topLevelItemCount(), 1);
    EXPECT_EQ(window.treeView()->topLevelItem(0)->text(0), QStringLiteral("Lambda"));
    EXPECT_EQ(program.tree().options, std::vector<std::string>{"Lambda"});

    // Qt's own texts, such as the context menu of an entry, are Czech. Only
    // the program's own start-up can show it: the widget tests install the
    // catalogue in their main and stop at once without it.
    QTest::mouseClick(window.addButton(), Qt::LeftButton);
    const auto dialogs = window.findChildren<OptionDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.front()->windowIcon().pixmap(64).toImage(), window.windowIcon().pixmap(64).toImage());
    const QString texts = menuTexts(dialogs.front()->nameEntry()).join('|');
    EXPECT_TRUE(texts.contains(QStringLiteral("Vložit"))) << texts.toStdString();

    // Closing the main window ends the event loop, with the dialog still open.
    QPointer<OptionDialog> dialog = dialogs.front();
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // the loop did not end by itself
    EXPECT_EQ(program.run(), 0);
}
