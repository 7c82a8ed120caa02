#include "app/IslandPanel.h"

#include "intake/NotchDropController.h"
#include "intake/NotchGeometry.h"
#include "platform/desktop/X11InputRegion.h"
#include "ui/QmlFiles.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

IslandPanel::IslandPanel(
    QQmlEngine& engine, NotchDropController& notch, std::function<void()> screenChanged, QObject* parent)
    : QObject(parent)
    , m_screenChanged(std::move(screenChanged))
{
    QQmlComponent component(&engine, QmlFiles::url(u"Island/IslandWindow.qml"_s));
    std::unique_ptr<QObject> made(
        component.isReady() ? component.createWithInitialProperties({{u"notch"_s, QVariant::fromValue(&notch)}})
                            : nullptr);
    if (auto* window = qobject_cast<QQuickWindow*>(made.get())) {
        made.release();
        m_window.reset(window);
        m_island = window->findChild<QQuickItem*>(u"island"_s);
        if (m_island) {
            for (const auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                                       &QQuickItem::heightChanged})
                connect(m_island, changed, this, &IslandPanel::fitInputToIsland, Qt::QueuedConnection);
        }
    } else {
        qWarning().noquote() << u"Vexlo: the drop zone's window cannot be made: "_s + component.errorString();
    }
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &IslandPanel::followPrimaryScreen);
    followPrimaryScreen();
}

IslandPanel::~IslandPanel() = default;

void IslandPanel::followPrimaryScreen()
{
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = QGuiApplication::primaryScreen();
    if (m_screen)
        connect(m_screen, &QScreen::geometryChanged, this, [this] { m_screenChanged(); });
    m_screenChanged();
}

void IslandPanel::show()
{
    if (!m_window)
        return;
    if (m_screen) {
        m_window->setScreen(m_screen);
        m_window->setGeometry(NotchGeometry::panel(m_screen->geometry()));
    }
    m_window->show();
    m_window->raise();
}

void IslandPanel::hide()
{
    if (m_window)
        m_window->hide();
}

bool IslandPanel::isVisible() const
{
    return m_window && m_window->isVisible();
}

void IslandPanel::setTakesInput(bool takes)
{
    if (!m_window)
        return;
    // Qt gives the whole window back its input when the flag goes; the island's
    // outline is set after that.
    if (takes && !m_takesInput)
        m_inputArea = {};
    m_window->setFlag(Qt::WindowTransparentForInput, !takes);
    m_takesInput = takes;
    fitInputToIsland();
}

void IslandPanel::fitInputToIsland()
{
    if (!m_takesInput || !m_island)
        return;
    // A few points more for the glowing rim and the shake of a failed drop.
    constexpr qreal rim = 4;
    const QRect island =
        m_island->mapRectToScene(m_island->boundingRect()).adjusted(-rim, -rim, rim, rim).toAlignedRect();
    // A frame of the spring moves several sides at once, each asking for this
    // after it; the X server hears of the change once.
    if (island == m_inputArea)
        return;
    m_inputArea = island;
    X11InputRegion::restrictTo(*m_window, island);
}

std::optional<QRect> IslandPanel::screen() const
{
    if (!m_screen)
        return std::nullopt;
    // The desktop's pixels: with a scale factor, Qt's are larger.
    const QRect logical = m_screen->geometry();
    const qreal ratio = m_screen->devicePixelRatio();
    return QRect((QPointF(logical.topLeft()) * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize());
}
