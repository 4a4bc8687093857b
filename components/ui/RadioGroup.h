#pragma once

#include <QGroupBox>

#include <vector>

class QButtonGroup;
class QRadioButton;

// A titled group of radio buttons addressed by item index, as the section editor's option groups are.
// Setting the item from code sends nothing; an item the user chooses sends itemChosen, whether chosen by the
// mouse, the keyboard or a screen reader's toggle.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& title, const QStringList& items, int columns = 1, QWidget* parent = nullptr);

    // The checked item, -1 when none is.
    int ItemIndex() const;
    // -1 or an index outside the items clears the choice.
    void SetItemIndex(int item);
    int Count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* Button(int item) const { return buttons_.at(static_cast<std::size_t>(item)); }

signals:
    void itemChosen(int item);

private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};
