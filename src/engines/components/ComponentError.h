#pragma once

#include <QString>

// Why a component could not be installed. The description is what the person sees in
// the Components pane; a cancellation carries none, because it is not a failure.
class ComponentError
{
public:
    ComponentError() = default;

    static ComponentError message(QString text);
    static ComponentError cancelled();

    bool isCancellation() const { return m_cancelled; }
    const QString& description() const { return m_text; }

    bool operator==(const ComponentError&) const = default;

private:
    QString m_text;
    bool m_cancelled = false;
};
