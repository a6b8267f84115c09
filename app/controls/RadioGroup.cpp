/*
 * Builds one radio button per item and uses its position in the list as its id.
 */
#include "controls/RadioGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 0, 4, 1);  // the design leaves little room below the caption
  layout->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    // These ids are what ItemIndex() returns; it gives -1 while no button is checked.
    buttons_->addButton(button, i);
    layout->addWidget(button);
  }
}

void RadioGroup::SetItemIndex(int index) {
  // An index without a button leaves the choice unchanged, so -1 does not clear it.
  if (QAbstractButton* button = buttons_->button(index)) button->setChecked(true);
}

QRadioButton* RadioGroup::Item(int index) const {
  return qobject_cast<QRadioButton*>(buttons_->button(index));
}
