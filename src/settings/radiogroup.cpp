/*
 * Builds the radio buttons of a RadioGroup and maps the chosen button to its item index through
 * the ids of the button group.
 */
#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* knop = new QRadioButton(items.at(i), this);
        knop->setObjectName(QStringLiteral("item%1").arg(i));
        // The id is the item's index, so checkedId gives the index directly, or -1 when no button
        // is checked.
        m_group->addButton(knop, i);
        m_buttons.append(knop);
        layout->addWidget(knop);
    }
    layout->addStretch(1);
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // Checking one button of the exclusive group unchecks all the others.
    if (index >= 0 && index < m_buttons.size()) {
        m_buttons.at(index)->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button go.
    m_group->setExclusive(false);
    for (QRadioButton* knop : m_buttons)
        knop->setChecked(false);
    m_group->setExclusive(true);
}
