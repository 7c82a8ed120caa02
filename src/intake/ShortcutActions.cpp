#include "intake/ShortcutActions.h"

#include "intake/IntakeTarget.h"
#include "intake/LinkClassifier.h"

#include <QPointer>

ShortcutActions::ShortcutActions(IntakeTarget& target, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_target(target)
    , m_clock(clock)
{ }

QCoro::Task<> ShortcutActions::waitUntilReady()
{
    QPointer self(this);
    for (int look = 0; look < readyPollLimit; ++look) {
        if (m_target.engineSettled())
            co_return;
        co_await m_clock.sleep(readyPollInterval);
        if (!self)
            co_return;
    }
}

QCoro::Task<int> ShortcutActions::downloadLinks(QString links)
{
    QPointer self(this);
    co_await waitUntilReady();
    if (!self)
        co_return 0;
    int added = 0;
    for (const QString& link : LinkClassifier::extractLinks(links)) {
        AddRequest request;
        request.url = link;
        // Nobody is at hand to answer a question about a duplicate.
        request.automatic = true;
        const AddOutcome outcome = co_await m_target.add(request);
        if (!self)
            co_return added;
        if (outcome.hasTask())
            ++added;
    }
    co_return added;
}

void ShortcutActions::pauseAll()
{
    m_target.pauseAll();
}

QCoro::Task<> ShortcutActions::resumeAll()
{
    QPointer self(this);
    co_await waitUntilReady();
    if (self)
        m_target.resumeAll();
}
