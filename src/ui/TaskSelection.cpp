#include "ui/TaskSelection.h"

void TaskSelection::click(const QUuid& id, Modifiers modifiers, const QList<QUuid>& listed)
{
    m_cursor = id;
    if (modifiers.toggle) {
        if (!m_selected.remove(id))
            m_selected.insert(id);
        m_anchor = id;
        return;
    }
    if (modifiers.range && m_anchor) {
        const qsizetype from = listed.indexOf(*m_anchor);
        const qsizetype to = listed.indexOf(id);
        if (from >= 0 && to >= 0) {
            selectRange(from, to, listed);
            return;
        }
    }
    m_selected = {id};
    m_anchor = id;
}

std::optional<QUuid> TaskSelection::step(int delta, bool extend, const QList<QUuid>& listed)
{
    if (listed.isEmpty())
        return std::nullopt;
    const qsizetype current = m_cursor ? listed.indexOf(*m_cursor) : -1;
    // From nowhere, Down starts at the top and Up at the bottom.
    const qsizetype target = current < 0 ? (delta > 0 ? 0 : listed.size() - 1)
                                         : std::clamp<qsizetype>(current + delta, 0, listed.size() - 1);
    const QUuid reached = listed.at(target);
    m_cursor = reached;
    const qsizetype anchor = m_anchor ? listed.indexOf(*m_anchor) : -1;
    if (extend && anchor >= 0) {
        selectRange(anchor, target, listed);
    } else {
        m_selected = {reached};
        m_anchor = reached;
    }
    return reached;
}

void TaskSelection::selectAll(const QList<QUuid>& listed)
{
    m_selected = QSet<QUuid>(listed.cbegin(), listed.cend());
}

void TaskSelection::clear()
{
    m_selected.clear();
}

void TaskSelection::selectRange(qsizetype from, qsizetype to, const QList<QUuid>& listed)
{
    const auto [low, high] = std::minmax(from, to);
    m_selected.clear();
    for (qsizetype i = low; i <= high; ++i)
        m_selected.insert(listed.at(i));
}
