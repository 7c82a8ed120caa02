#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <initializer_list>

// Turns SIGINT/SIGTERM and friends into a Qt signal on the main thread, so that a
// stop request runs the ordinary quitting path instead of dying mid-write.
class UnixSignalWatcher final : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalWatcher(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~UnixSignalWatcher() override;
    Q_DISABLE_COPY_MOVE(UnixSignalWatcher)

signals:
    void received(int signalNumber);

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};
