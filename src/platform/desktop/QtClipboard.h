#pragma once

#include "platform/ClipboardSource.h"

#include <QObject>

class QMimeData;

// The desktop clipboard through QClipboard. Qt reports changes rather than
// counting them, so the counter moves with each dataChanged.
class QtClipboard final : public QObject, public ClipboardSource
{
    Q_OBJECT

public:
    // Needs a QGuiApplication.
    explicit QtClipboard(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QtClipboard)

    QString text() const override;
    void setText(const QString& text) override;
    quint64 changeCount() const override { return m_changes; }
    void onChange(std::function<void()> handler) override { m_onChange = std::move(handler); }
    bool isConcealed() const override;
    bool applicationIsActive() const override;

    // The markers password managers put on what they copy: KDE's hint with the
    // value "secret", or the concealed type used by macOS password managers and
    // their ports.
    static bool isConcealed(const QMimeData& data);

private:
    quint64 m_changes = 0;
    std::function<void()> m_onChange;
};
