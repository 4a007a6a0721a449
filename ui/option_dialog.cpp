#include "ui/option_dialog.h"

#include <algorithm>
#include <limits>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "input/option_input.h"
#include "input/option_name.h"
#include "ui/diagnostics.h"
#include "ui/parent_choice.h"
#include "ui/text_conversion.h"

namespace {

constexpr int kFieldWidth = 260;

// A label, and below its field the gap that takes what the dialog gains when
// it grows.
struct LabelledField {
    QLabel* label;
    QSpacerItem* gapBelow;
};

// Adds a label and the field it describes; the label names the field for
// screen readers too. What the field takes is its tooltip and its
// description for screen readers: the dialog refuses a bad text without a
// word, so this is the one place a user learns it. The gap below starts
// empty and fixed, so that at the dialog's first size the gaps take no room
// (a box layout puts no spacing next to a spacer).
LabelledField addLabelledField(QVBoxLayout* layout, const QString& text, QWidget* field, const QString& format) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(field);
    field->setAccessibleName(text.trimmed().chopped(1)); // without the trailing ": "
    field->setAccessibleDescription(format);
    field->setToolTip(format);
    field->setMinimumWidth(kFieldWidth);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addWidget(field, 0, Qt::AlignHCenter);
    auto* gapBelow = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(gapBelow);
    return {label, gapBelow};
}

QStringList toQStrings(const std::vector<std::string>& texts) {
    QStringList strings;
    strings.reserve(static_cast<qsizetype>(texts.size()));
    for (const auto& text : texts)
        strings.append(fromUtf8(text));
    return strings;
}

// However long a name, the parent list keeps the width of the other fields;
// its popup widens to show each name whole, up to the width of the screen.
// The list's own size hint, which Qt works out once from its longest name,
// is the width the popup needs.
void widenOnlyThePopup(QComboBox* choice) {
    const int screenWidth = choice->screen()->availableGeometry().width();
    choice->view()->setMinimumWidth(std::min(choice->sizeHint().width(), screenWidth * 9 / 10));
    choice->setMaximumWidth(kFieldWidth);
}

// Laid out at its first size, each label takes a share of the room its text
// does not fill, and its text stays centred in it. A dialog made larger
// would go on growing the labels, until each hung halfway between two
// fields. So once laid out, each label keeps the height it has, and what the
// dialog gains goes into the gaps below the fields.
void keepLabelsWithTheirFields(QVBoxLayout* layout, std::initializer_list<LabelledField> fields) {
    layout->activate();
    for (const LabelledField& field : fields) {
        field.label->setFixedHeight(field.label->height());
        field.gapBelow->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    }
    layout->invalidate();
}

} // namespace

OptionDialog::OptionDialog(const std::vector<std::string>& options, std::ostream& diagnostics, QWidget* parent)
    : QWidget(parent, Qt::Dialog), // a window of its own, transient for the main window
      diagnostics_(diagnostics),
      nameEntry_(new QLineEdit),
      oddsEntry_(new QLineEdit),
      probEntry_(new QLineEdit),
      parentChoice_(new ParentChoice(toQStrings(options))),
      okButton_(new QPushButton(QStringLiteral("OK"))) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Nová možnost"));

    widenOnlyThePopup(parentChoice_);
    // Each field takes a paste whole, however long: Qt would cut it at
    // 32,767 characters without a word.
    for (QLineEdit* entry : {nameEntry_, oddsEntry_, probEntry_})
        entry->setMaxLength(std::numeric_limits<int>::max());

    // Return must not press OK: a plain window has no default button, and OK
    // never becomes one.
    okButton_->setAutoDefault(false);
    okButton_->setDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &OptionDialog::closeWindow);

    // Nine widgets in 400 × 200 pixels: tight spacing keeps them all visible.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(6, 3, 6, 3);
    const LabelledField name =
        addLabelledField(layout, QStringLiteral("Zadejte označení možnosti: "), nameEntry_,
                         QStringLiteral("Jakýkoli neprázdný text na jeden řádek; zalomení řádků a tabulátory "
                                        "se nahradí mezerami."));
    const LabelledField odds =
        addLabelledField(layout, QStringLiteral("Zadejte kurz možnosti: "), oddsEntry_,
                         QStringLiteral("Desetinný kurz, číslo s desetinnou tečkou, nejméně 1, například 2.5."));
    const LabelledField prob =
        addLabelledField(layout, QStringLiteral("Zadejte pravděpodobnost možnosti: "), probEntry_,
                         QStringLiteral("Číslo s desetinnou tečkou od 0 do 1, například 0.45."));
    const LabelledField parentName =
        addLabelledField(layout, QStringLiteral("Vyberte otce možnosti: "), parentChoice_,
                         QStringLiteral("Možnost o úroveň výš, pod kterou nová možnost patří; Lambda je kořen "
                                        "stromu."));
    layout->addWidget(okButton_, 0, Qt::AlignHCenter);

    resize(400, 200);
    keepLabelsWithTheirFields(layout, {name, odds, prob, parentName});
}

void OptionDialog::closeWindow() {
    const std::string name = optioninput::singleLineName(toUtf8(nameEntry_->text()));
    const optioninput::Verdict verdict =
        optioninput::check(name, toUtf8(oddsEntry_->text()), toUtf8(probEntry_->text()));

    if (const auto* notANumber = std::get_if<optioninput::NotANumber>(&verdict)) {
        writeDiagnostic(diagnostics_, optioninput::diagnostic(*notANumber));
        return;
    }
    const auto* accepted = std::get_if<optioninput::Accepted>(&verdict);
    if (accepted == nullptr)
        return; // rejected: stay open, say nothing

    emit optionEntered(static_cast<std::size_t>(parentChoice_->currentIndex()), name, accepted->odds, accepted->prob);
    close();
}
