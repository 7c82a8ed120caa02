#pragma once

#include "platform/NotchPanel.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

class NotchDropController;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QScreen;

// The drop zone's panel as a Qt Quick window on the primary screen, drawing the
// island of `notch`. It follows the primary screen as it changes or moves. Only
// the island takes input: the see-through rest of the window lets clicks and drops
// reach the windows below.
class IslandPanel final : public QObject, public NotchPanel
{
    Q_OBJECT

public:
    IslandPanel(QQmlEngine& engine, NotchDropController& notch, std::function<void()> screenChanged,
        QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(IslandPanel)
    ~IslandPanel() override;

    void show() override;
    void hide() override;
    bool isVisible() const override;
    void setTakesInput(bool takes) override;
    std::optional<QRect> screen() const override;

    // None when the QML could not be loaded (logged).
    QQuickWindow* window() const { return m_window.get(); }

private:
    void followPrimaryScreen();
    void fitInputToIsland();

    std::unique_ptr<QQuickWindow> m_window;
    std::function<void()> m_screenChanged;
    QPointer<QScreen> m_screen;
    QPointer<QQuickItem> m_island;
    bool m_takesInput = false;
    // The island's outline as the X server has it; none while Qt has the whole
    // window take input.
    QRect m_inputArea;
};
