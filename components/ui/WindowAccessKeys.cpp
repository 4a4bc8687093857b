/*
 * Sorts the controls into those whose caption already carries a key and those still without one.
 * The captions without a key go to AccessKeyPositions in a single call, together with the keys
 * already in use, and the positions found are written back to their controls.
 */
#include "components/ui/WindowAccessKeys.h"

#include "components/AccessKeys.h"
#include "components/ui/DataEdit.h"

#include <QAbstractButton>

#include <string>

void GiveAccessKeys(const std::vector<QWidget*>& controls, const QString& taken)
{
    std::string keyed = taken.toStdString();
    std::vector<QWidget*> open;
    std::vector<std::string> captions;
    for (QWidget* control : controls) {
        std::string caption;
        if (auto* box = qobject_cast<TDataEdit*>(control))
            caption = box->Caption();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            caption = button->text().toStdString();
        else
            continue;
        // A caption with a key of its own keeps it, and no other control takes that key.
        if (const auto amp = caption.find('&'); amp != std::string::npos && amp + 1 < caption.size() && caption[amp + 1] != '&') {
            keyed += caption[amp + 1];
            continue;
        }
        // Both lists grow together, so one index names the same control in open, captions and
        // positions.
        open.push_back(control);
        captions.push_back(caption);
    }
    const std::vector<int> positions = AccessKeyPositions(captions, keyed);
    for (std::size_t i = 0; i < open.size(); ++i) {
        // Whatever is not a number box here is a button, because the loop above skips other
        // controls; the static_cast relies on that.
        if (auto* box = qobject_cast<TDataEdit*>(open[i]))
            box->SetAccessKey(positions[i]);
        else
            static_cast<QAbstractButton*>(open[i])->setText(QString::fromStdString(WithAccessKey(captions[i], positions[i])));
    }
}
