#pragma once

#include <QStringList>

namespace corvane::core {

// A list that is never shown but is read by index: the play queue, a view's
// track references, the cue list's paths. Copies share their items until
// one of them changes.
class HiddenList {
public:
    int ListCount() const { return static_cast<int>(items.size()); }
    QString List(int index) const { return items.value(index); }
    // The current entry; empty when none is current.
    QString Text() const { return items.value(ListIndex); }
    void AddItem(const QString& item) { items.append(item); }
    void RemoveItem(int index)
    {
        if (index >= 0 && index < items.size())
            items.removeAt(index);
    }
    void Clear()
    {
        items.clear();
        ListIndex = -1;
    }

    QStringList items;
    int ListIndex = -1; // the current entry; -1 for none
};

} // namespace corvane::core
