#pragma once

#include <QComboBox>

// A drop-down that a screen reader announces by its accessible name, as it
// does a line edit, with the chosen text as its value. Qt's own interface
// names a drop-down by its current text on Linux; the program's is given to
// this class (accessible_interfaces.cpp), which Qt asks for before
// QComboBox.
class NamedComboBox : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NamedComboBox)
public:
    NamedComboBox() = default;
};
