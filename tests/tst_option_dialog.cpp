#include "widget_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QScreen>

using OptionDialogTest = ProgramFixture;

TEST_F(OptionDialogTest, IsANonModalChildWindowOfTheRightShape) {
    OptionDialog* dialog = pressAdd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Nová možnost"));
    EXPECT_EQ(dialog->size(), QSize(400, 200));
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_TRUE(dialog->isWindow());
    // A dialog of the main window, which a window manager keeps over it and
    // off the taskbar, and not modal.
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), window->windowHandle());
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);

    // Nine widgets, top to bottom, each centred and wholly inside the window.
    const auto labels = dialog->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 4);
    const QWidget* stack[] = {labels[0],         dialog->nameEntry(), labels[1], dialog->oddsEntry(),
                              labels[2],         dialog->probEntry(), labels[3], dialog->parentChoice(),
                              dialog->okButton()};
    const QString labelTexts[] = {"Zadejte označení možnosti: ", "Zadejte kurz možnosti: ",
                                  "Zadejte pravděpodobnost možnosti: ", "Vyberte otce možnosti: "};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(labels[i]->text(), labelTexts[i]);
    int previousBottom = -1;
    for (const QWidget* widget : stack) {
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(dialog->rect().contains(widget->geometry())) << widget->metaObject()->className();
        EXPECT_GT(widget->geometry().top(), previousBottom);
        EXPECT_LE(std::abs(widget->geometry().center().x() - dialog->rect().center().x()), 1);
        EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
        previousBottom = widget->geometry().bottom();
    }
    EXPECT_EQ(dialog->okButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialog->nameEntry()->text().isEmpty());
    EXPECT_EQ(dialog->parentChoice()->currentText(), QStringLiteral("Lambda"));
}

// However long a name, the parent list is as wide as the other fields, and
// its popup widens to show the name, within the screen.
TEST_F(OptionDialogTest, LongNameWidensOnlyTheParentPopup) {
    addThroughDialog(QString(300, QChar('W')), "20", "0.1");
    OptionDialog* dialog = pressAdd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->size(), QSize(400, 200));
    QComboBox* parents = dialog->parentChoice();
    EXPECT_EQ(parents->width(), dialog->nameEntry()->width());

    dialog->move(200, 100);
    parents->showPopup();
    const QWidget* popup = parents->view()->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_GT(popup->width(), 2 * parents->width());
    EXPECT_TRUE(parents->screen()->availableGeometry().contains(popup->geometry()))
        << popup->geometry().x() << "," << popup->geometry().y() << " " << popup->width() << "x" << popup->height()
        << " screen " << parents->screen()->availableGeometry().width() << "x"
        << parents->screen()->availableGeometry().height();
    parents->hidePopup();
}

// The first dialog opens over the tree at the main window's left edge: a
// window manager would centre it over the buttons, and a second click on
// "Přidej možnost" would land on the dialog.
TEST_F(OptionDialogTest, FirstOpensClearOfTheButtons) {
    window->move(40, 30);
    OptionDialog* dialog = pressAdd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->frameGeometry().left(), window->frameGeometry().left());
    expectByTheMainWindowClearOfTheButtons(dialog);
}

// Each dialog opened while others are open steps down and to the right of
// the newest of them, so that none hides another, and stays on the screen.
TEST_F(OptionDialogTest, CascadesFromTheNewestOpenDialog) {
    OptionDialog* first = pressAdd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    OptionDialog* second = pressAdd();
    OptionDialog* third = pressAdd();
    const QPoint step = second->pos() - first->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_GT(step.y(), 0);
    EXPECT_EQ(third->pos() - second->pos(), step);

    // With the newest closed, the next steps from the one now newest.
    third->close();
    deleteClosedWindows();
    OptionDialog* fourth = pressAdd();
    EXPECT_EQ(fourth->pos(), second->pos() + step);

    // From the screen's corner the cascade starts again at its edges.
    const QRect screen = fourth->screen()->availableGeometry();
    fourth->move(screen.bottomRight() - QPoint(fourth->frameGeometry().width(), fourth->frameGeometry().height()));
    OptionDialog* fifth = pressAdd();
    EXPECT_EQ(fifth->pos(), screen.topLeft());
    EXPECT_TRUE(screen.contains(fifth->frameGeometry()));
}

// Made larger, the dialog keeps each label as close above the field it names
// as at its first size, and gives the room it gains to the gaps between the
// pairs.
TEST_F(OptionDialogTest, LabelsStayWithTheirFieldsWhenEnlarged) {
    OptionDialog* dialog = pressAdd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const auto labels = dialog->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 4);
    const QWidget* fields[] = {dialog->nameEntry(), dialog->oddsEntry(), dialog->probEntry(), dialog->parentChoice()};
    std::vector<int> gapsAtFirst;
    for (int i = 0; i < 4; ++i)
        gapsAtFirst.push_back(fields[i]->geometry().top() - labels[i]->geometry().bottom());

    dialog->resize(600, 600);
    QTRY_COMPARE(dialog->size(), QSize(600, 600));
    QCoreApplication::processEvents();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fields[i]->geometry().top() - labels[i]->geometry().bottom(), gapsAtFirst[i])
            << labels[i]->text().toStdString();
        if (i > 0) { // the room gained lies between the pairs
            EXPECT_GT(labels[i]->geometry().top() - fields[i - 1]->geometry().bottom(), 50);
        }
    }
    EXPECT_GT(dialog->okButton()->geometry().top() - fields[3]->geometry().bottom(), 50);
}

// Not modal: with a dialog open and active, the main window still takes
// clicks. The click goes through the window system, as a user's does, so a
// modal dialog would block it.
TEST_F(OptionDialogTest, SeveralCanBeOpenWhileTheMainWindowStaysUsable) {
    OptionDialog* first = pressAdd();
    first->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));

    const auto clickThroughWindow = [this](QPushButton* button) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(window.get(), button->rect().center()));
    };
    clickThroughWindow(window->addButton());
    clickThroughWindow(window->solveButton());
    EXPECT_EQ(window->findChildren<OptionDialog*>().size(), 2);
    EXPECT_EQ(window->findChildren<StrategyWindow*>().size(), 1);
    EXPECT_TRUE(first->isVisible());
}

// Return, Enter and keypad Enter neither press OK nor close the dialog, from
// any field, while the dialog is the active window (window shortcuts only
// fire there).
TEST_F(OptionDialogTest, ReturnDoesNotCommit) {
    QPointer<OptionDialog> dialog = pressAdd();
    type(dialog, "A", "3", "0.5");
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));

    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    const QList<QWidget*> fields{dialog->nameEntry(), dialog->oddsEntry(), dialog->probEntry(), dialog->parentChoice()};
    for (QWidget* field : fields) {
        field->setFocus();
        for (const auto& [key, modifiers] : keys) {
            QTest::keyClick(field, key, modifiers);
            deleteClosedWindows();
            ASSERT_FALSE(dialog.isNull()) << "the dialog was closed by key " << key;
        }
    }
    EXPECT_EQ(state.tree.options.size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->nameEntry()->text(), QStringLiteral("A"));
}

TEST_F(OptionDialogTest, ListsTheParentsAsTheyStoodWhenItOpened) {
    OptionDialog* early = pressAdd();
    addThroughDialog("A", "3", "0.5");
    EXPECT_EQ(early->parentChoice()->count(), 1);
    OptionDialog* late = pressAdd();
    ASSERT_EQ(late->parentChoice()->count(), 2);
    EXPECT_EQ(late->parentChoice()->itemText(1), QStringLiteral("A"));
}

TEST_F(OptionDialogTest, ClosedByTheWindowManagerItIsFreedAndChangesNothing) {
    QPointer<OptionDialog> dialog = pressAdd();
    type(dialog, "A", "3", "0.5");
    dialog->close();
    deleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(state.tree.options.size(), 1u);
    EXPECT_EQ(window->treeView()->topLevelItem(0)->childCount(), 0);
}

// Each field is labelled by its label, and its description and tooltip say
// what it takes. A line edit is named by its label too; the parent list, as
// a desktop drop-down, by the chosen name, which its list marks selected,
// and pressing it opens that list. (What the accessibility bus makes of it
// is read by the bus test.)
TEST_F(OptionDialogTest, FieldsAreLabelledForScreenReaders) {
    addThroughDialog("Domácí", "2.2", "0.5");
    OptionDialog* dialog = pressAdd();
    struct Field {
        QWidget* widget;
        QString label;
        QString name;
        QString format;
    };
    const Field expected[] = {
        {dialog->nameEntry(), "Zadejte označení možnosti", "Zadejte označení možnosti",
         "Jakýkoli neprázdný text na jeden řádek; zalomení řádků a tabulátory se nahradí mezerami."},
        {dialog->oddsEntry(), "Zadejte kurz možnosti", "Zadejte kurz možnosti",
         "Desetinný kurz, číslo s desetinnou tečkou, nejméně 1, například 2.5."},
        {dialog->probEntry(), "Zadejte pravděpodobnost možnosti", "Zadejte pravděpodobnost možnosti",
         "Číslo s desetinnou tečkou od 0 do 1, například 0.45."},
        {dialog->parentChoice(), "Vyberte otce možnosti", "Lambda",
         "Možnost o úroveň výš, pod kterou nová možnost patří; Lambda je kořen stromu."},
    };
    for (const auto& [widget, label, name, format] : expected) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(widget);
        EXPECT_EQ(field->text(QAccessible::Name), name);
        EXPECT_EQ(field->text(QAccessible::Description), format);
        EXPECT_EQ(widget->toolTip(), format);
        const auto labels = field->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << label.toStdString();
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), label + ": ");
    }
    QComboBox* choice = dialog->parentChoice();
    QAccessibleInterface* parents = QAccessible::queryAccessibleInterface(choice);
    EXPECT_EQ(parents->role(), QAccessible::ComboBox);
    ASSERT_EQ(parents->childCount(), 1);
    EXPECT_EQ(parents->child(0)->object(), choice->view());
    const auto selectedInList = [&] {
        QStringList selected;
        QAccessibleInterface* list = parents->child(0);
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->state().selected)
                selected << list->child(i)->text(QAccessible::Name);
        return selected;
    };
    EXPECT_EQ(selectedInList(), QStringList{"Lambda"});

    // Down chooses the next name: the list's name and selection follow.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    EXPECT_EQ(parents->text(QAccessible::Name), QStringLiteral("Domácí"));
    EXPECT_EQ(parents->text(QAccessible::Value), QStringLiteral("Domácí"));
    EXPECT_EQ(selectedInList(), QStringList{"Domácí"});

    // Opened and closed again, the list shows no item as focused.
    ASSERT_NE(parents->actionInterface(), nullptr);
    parents->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(choice->view()->isVisible());
    choice->hidePopup();
    QAccessibleInterface* list = parents->child(0);
    for (int i = 0; i < list->childCount(); ++i)
        EXPECT_FALSE(list->child(i)->state().focused) << list->child(i)->text(QAccessible::Name).toStdString();
    EXPECT_EQ(selectedInList(), QStringList{"Domácí"});
    EXPECT_EQ(choice->currentText(), QStringLiteral("Domácí"));
}

// A name pasted with line breaks and tabs is taken on one line, so that the
// report keeps one line per option (the core's table has every kind of
// break).
TEST_F(OptionDialogTest, PastedLineBreaksBecomeBlanks) {
    OptionDialog* dialog = pressAdd();
    dialog->nameEntry()->insert(QStringLiteral("Řádek1\nŘádek2\tTab"));
    typeInto(dialog->oddsEntry(), "3");
    typeInto(dialog->probEntry(), "0.5");
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    ASSERT_EQ(state.tree.options.size(), 2u);
    EXPECT_EQ(state.tree.options[1], "Řádek1 Řádek2 Tab");
    EXPECT_EQ(window->nodesIdentifiers()[1]->text(0), QStringLiteral("Řádek1 Řádek2 Tab"));
    EXPECT_EQ(reportOf(pressSolve()).toStdString(), "Vsadit na možnost Řádek1 Řádek2 Tab s kurzem 3.0 částku: 0.25\n"
                                                    "Nevsadit částku: 0.75");
}

// A paste longer than Qt's default limit of 32,767 characters is taken whole
// into each field, not cut without a word.
TEST_F(OptionDialogTest, LongPastesAreTakenWhole) {
    OptionDialog* dialog = pressAdd();
    const QString name(100'000, QChar(u'Ř'));
    dialog->nameEntry()->insert(name);
    dialog->oddsEntry()->insert(QStringLiteral("2.") + QString(40'000, QChar('0')) + QStringLiteral("1"));
    dialog->probEntry()->insert(QStringLiteral("0.") + QString(40'000, QChar('0')) + QStringLiteral("5e40000"));
    EXPECT_EQ(dialog->nameEntry()->text().size(), 100'000);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    ASSERT_EQ(state.tree.options.size(), 2u);
    EXPECT_EQ(state.tree.options[1], name.toStdString());
    EXPECT_EQ(state.tree.optionNodes[1]->odds, 2.0);
    EXPECT_EQ(state.tree.optionNodes[1]->prob, 0.5);
}

namespace {

enum class Outcome { Added, Rejected, NotANumber };

struct DialogCase {
    const char* label;
    const char* name;
    const char* odds;
    const char* prob;
    Outcome outcome;
    const char* diagnostic = ""; // what the standard error stream gets
};

void PrintTo(const DialogCase& param, std::ostream* os) { *os << param.label; }

class DialogChecks : public ProgramFixture, public testing::WithParamInterface<DialogCase> {};

} // namespace

TEST_P(DialogChecks, AddOrStayOpen) {
    const DialogCase& param = GetParam();
    QPointer<OptionDialog> dialog = pressAdd();
    type(dialog, QString::fromUtf8(param.name), param.odds, param.prob);

    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    deleteClosedWindows();

    if (param.outcome == Outcome::Added) {
        EXPECT_TRUE(dialog.isNull());
        ASSERT_EQ(state.tree.options.size(), 2u);
        EXPECT_EQ(state.tree.options[1], param.name);
        EXPECT_EQ(window->nodesIdentifiers()[1]->text(0).toStdString(), param.name);
        EXPECT_EQ(diagnostics.str(), "");
        return;
    }
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->nameEntry()->text().toStdString(), param.name);
    EXPECT_EQ(dialog->oddsEntry()->text(), param.odds);
    EXPECT_EQ(dialog->probEntry()->text(), param.prob);
    EXPECT_EQ(state.tree.options.size(), 1u);
    EXPECT_EQ(window->treeView()->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(diagnostics.str(), param.diagnostic);
}

// One row per outcome of "OK"; the checks themselves are the core's table.
INSTANTIATE_TEST_SUITE_P(Texts, DialogChecks,
                         testing::Values(DialogCase{"Added", "   ", " 2 ", "0.5", Outcome::Added},
                                         DialogCase{"Rejected", "A", "0.99", "0.5", Outcome::Rejected},
                                         DialogCase{"NotANumber", "A", "1,5", "0.5", Outcome::NotANumber,
                                                    "Nová možnost nebyla přidána: kurz „1,5“ není číslo.\n"},
                                         DialogCase{
                                             "Overflowing", "A", "1e400", "0.5", Outcome::NotANumber,
                                             "Nová možnost nebyla přidána: kurz „1e400“ je příliš velké číslo.\n"}),
                         [](const auto& info) { return std::string(info.param.label); });
