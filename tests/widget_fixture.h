#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include "option_rows.h"
#include "outline.h"
#include "ui/main_window.h"
#include "ui/option_dialog.h"
#include "ui/strategy_window.h"

// A freshly started program: its state and its main window, shown offscreen.
class ProgramFixture : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(state.tree, state.solver, diagnostics);
        window->show();
    }

    void TearDown() override {
        window.reset();
        deleteClosedWindows();
    }

    // Presses "Přidej možnost" and returns the dialog it opened.
    OptionDialog* pressAdd() {
        OptionDialog* dialog = clickForNewWindow<OptionDialog>(window->addButton());
        EXPECT_NE(dialog, nullptr) << "no dialog opened";
        return dialog;
    }

    // Presses "Najdi strategii" and returns the strategy window it opened, if any.
    StrategyWindow* pressSolve() { return clickForNewWindow<StrategyWindow>(window->solveButton()); }

    template <typename Window>
    Window* clickForNewWindow(QPushButton* button) {
        const auto before = window->findChildren<Window*>();
        QTest::mouseClick(button, Qt::LeftButton);
        for (Window* opened : window->findChildren<Window*>())
            if (!before.contains(opened))
                return opened;
        return nullptr;
    }

    // Types a text as key presses. QTest spells out plain ASCII only, so other
    // texts (Czech, emoji, right-to-left) arrive as one key event carrying them.
    static void typeInto(QWidget* entry, const QString& text) {
        bool ascii = true;
        for (QChar ch : text)
            ascii = ascii && ch.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(entry, text);
        else
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, text, Qt::NoModifier);
    }

    // Types the texts into a dialog and picks the parent entry by position.
    static void type(OptionDialog* dialog, const QString& name, const QString& odds, const QString& prob,
                     int parentPosition = 0) {
        typeInto(dialog->nameEntry(), name);
        typeInto(dialog->oddsEntry(), odds);
        typeInto(dialog->probEntry(), prob);
        dialog->parentChoice()->setCurrentIndex(parentPosition);
    }

    // Adds an option the way a user does: button, typing, OK.
    void addThroughDialog(const QString& name, const QString& odds, const QString& prob, int parentPosition = 0) {
        OptionDialog* dialog = pressAdd();
        ASSERT_NE(dialog, nullptr);
        QPointer<OptionDialog> guard(dialog);
        type(dialog, name, odds, prob, parentPosition);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        deleteClosedWindows();
        ASSERT_TRUE(guard.isNull()) << "the dialog stayed open for " << name.toStdString();
    }

    // Windows freed on close go at the next turn of the event loop.
    static void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QString reportOf(StrategyWindow* strategy) { return strategy->textArea()->toPlainText(); }

    // Where a widget lies on the screen.
    static QRect onScreen(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

    // A new window lies by the main window, on the screen, and leaves both
    // buttons free, so that either can be clicked again.
    void expectByTheMainWindowClearOfTheButtons(const QWidget* opened) const {
        const QRect frame = opened->frameGeometry();
        EXPECT_TRUE(frame.intersects(window->frameGeometry()));
        EXPECT_FALSE(frame.intersects(onScreen(window->addButton())));
        EXPECT_FALSE(frame.intersects(onScreen(window->solveButton())));
        EXPECT_TRUE(opened->screen()->availableGeometry().contains(frame));
    }

    // The tree view as indented text, each item with its position in
    // `nodesIdentifiers` ("A #1").
    std::string viewOutline() const {
        std::string text;
        std::function<void(QTreeWidgetItem*, int)> append = [&](QTreeWidgetItem* item, int depth) {
            const auto& items = window->nodesIdentifiers();
            const auto position = std::find(items.begin(), items.end(), item) - items.begin();
            text += std::string(2 * static_cast<std::size_t>(depth), ' ') + item->text(0).toStdString() + " #"
                    + std::to_string(position) + '\n';
            for (int i = 0; i < item->childCount(); ++i)
                append(item->child(i), depth + 1);
        };
        for (int i = 0; i < window->treeView()->topLevelItemCount(); ++i)
            append(window->treeView()->topLevelItem(i), 0);
        return text;
    }

    // The option tree likewise, each node with its position in `optionNodes`.
    std::string modelOutline() const {
        const auto& nodes = state.tree.optionNodes;
        return outline(*state.tree.root, [&nodes](const Node& node) {
            return " #" + std::to_string(std::find(nodes.begin(), nodes.end(), &node) - nodes.begin());
        });
    }

    Bet state;
    std::ostringstream diagnostics; // what the windows write to the standard error stream
    std::unique_ptr<MainWindow> window;
};
