#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include <QWidget>

#include "model/node.h"
#include "ui/parent_choice.h"

class QLineEdit;
class QPushButton;

// "Nová možnost": asks for one new option. A dialog of the main window: the
// window manager keeps it over the main window and gives it no taskbar entry
// of its own; the main window chooses where it opens. Not modal; several can
// be open at once. Return is not bound, and closing it through the window
// manager discards it.
class OptionDialog : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionDialog)
public:
    // `options` are the parent choices as they stand now; the dialog keeps its
    // own copy. A text that is not a number is reported on `diagnostics`.
    OptionDialog(const std::vector<std::string>& options, std::ostream& diagnostics, QWidget* parent);

    QLineEdit* nameEntry() const { return nameEntry_; }
    QLineEdit* oddsEntry() const { return oddsEntry_; }
    QLineEdit* probEntry() const { return probEntry_; }
    QComboBox* parentChoice() const { return parentChoice_; }
    QPushButton* okButton() const { return okButton_; }

signals:
    // The texts passed every check. `parentPosition` is the chosen entry of `options`.
    void optionEntered(std::size_t parentPosition, const std::string& name, Odds odds, Probability prob);

public slots:
    // Run by "OK": checks the texts, and only when they pass hands the option
    // over and closes the dialog. A rejected text leaves everything as it is.
    void closeWindow();

private:
    std::ostream& diagnostics_;
    QLineEdit* nameEntry_;
    QLineEdit* oddsEntry_;
    QLineEdit* probEntry_;
    ParentChoice* parentChoice_;
    QPushButton* okButton_;
};
