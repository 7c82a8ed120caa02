#pragma once

#include <QList>
#include <QSet>
#include <QUuid>

#include <optional>

// The selected rows of a download list, kept by task id so that it survives the
// list changing underneath. Ids that are no longer listed stay selected (and are
// counted) until the selection is replaced; they simply match nothing.
class TaskSelection
{
public:
    struct Modifiers
    {
        // Ctrl: toggles one row. Takes precedence over Shift.
        bool toggle = false;
        // Shift: selects the range from the anchor.
        bool range = false;
    };

    // A click on `id`; `listed` is the list in the order it is shown.
    void click(const QUuid& id, Modifiers modifiers, const QList<QUuid>& listed);
    // The arrow keys: the row `delta` away from the last one reached; with `extend`
    // the range from the anchor to it, else that row alone. Returns the row reached,
    // none when the list is empty.
    std::optional<QUuid> step(int delta, bool extend, const QList<QUuid>& listed);
    void selectAll(const QList<QUuid>& listed);
    // The anchor stays, so Shift-click still ranges from it.
    void clear();

    const QSet<QUuid>& ids() const { return m_selected; }
    bool contains(const QUuid& id) const { return m_selected.contains(id); }
    qsizetype count() const { return m_selected.size(); }
    std::optional<QUuid> anchor() const { return m_anchor; }

private:
    void selectRange(qsizetype from, qsizetype to, const QList<QUuid>& listed);

    QSet<QUuid> m_selected;
    std::optional<QUuid> m_anchor;
    // The row the keyboard last reached; arrows move on from here.
    std::optional<QUuid> m_cursor;
};
