#include "app/WindowManager.h"

#include "core/AppSettings.h"
#include "platform/desktop/X11TaskbarHint.h"
#include "ui/QmlFiles.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

// Made on each call: the titles are in the language of the moment.
QList<WindowManager::Spec> WindowManager::windows()
{
    return {
        {u"main"_s, tr("Vexlo"), {960, 620}, QSize(760, 460), Kind::standard, true, u"Main/MainWindow.qml"_s},
        {u"settings"_s, tr("Vexlo Settings"), {780, 560}, QSize(700, 480), Kind::standard, true,
         u"Settings/SettingsWindow.qml"_s},
        {u"onboarding"_s, tr("Welcome to Vexlo"), {760, 500}, std::nullopt, Kind::panel, false,
         u"Onboarding/OnboardingWindow.qml"_s},
        {u"add"_s, tr("Add Download"), {560, 500}, std::nullopt, Kind::panel, false, u"Add/AddWindow.qml"_s},
    };
}

std::optional<WindowManager::Spec> WindowManager::spec(const QString& id)
{
    for (const Spec& entry : windows()) {
        if (entry.id == id)
            return entry;
    }
    return std::nullopt;
}

WindowManager::WindowManager(QQmlEngine& engine, AppSettings& settings, QString stateFile, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_settings(settings)
    , m_stateFile(std::move(stateFile))
{
    connect(&settings, &AppSettings::showDockIconChanged, this, [this] {
        for (const auto& window : std::as_const(m_windows)) {
            if (window)
                applyTaskbarPolicy(*window);
        }
    });
}

WindowManager::~WindowManager()
{
    closeAll();
    // The event loop has ended: what closed now goes at once, before its engine.
    for (const QPointer<QQuickWindow>& window : std::as_const(m_closing))
        delete window.data();
}

QQuickWindow* WindowManager::show(const QString& id, const QVariantMap& properties)
{
    if (QQuickWindow* open = window(id)) {
        open->show();
        open->raise();
        open->requestActivate();
        return open;
    }
    const auto found = spec(id);
    if (!found) {
        qWarning("Vexlo: no window has the id %s", qPrintable(id));
        return nullptr;
    }
    QQmlComponent component(&m_engine, QmlFiles::url(found->qmlFile));
    QVariantMap initial = properties;
    initial.insert(u"windowId"_s, id);
    initial.insert(u"closesOnEscape"_s, found->kind == Kind::panel);
    std::unique_ptr<QObject> made(component.isReady() ? component.createWithInitialProperties(initial) : nullptr);
    auto* window = qobject_cast<QQuickWindow*>(made.get());
    if (!window) {
        qWarning("Vexlo: the %s window could not be made: %s", qPrintable(id), qPrintable(component.errorString()));
        return nullptr;
    }
    made.release();
    window->setTitle(found->title);
    if (found->minimumSize)
        window->setMinimumSize(*found->minimumSize);
    if (!found->resizable) {
        window->setMinimumSize(found->size);
        window->setMaximumSize(found->size);
    }
    restoreFrame(*window, *found);
    applyTaskbarPolicy(*window);
    m_windows.insert(id, window);
    connect(window, &QWindow::visibleChanged, this, [this, id, window](bool visible) {
        if (visible)
            return;
        saveFrame(*window, id);
        forget(id);
    });
    window->show();
    window->raise();
    window->requestActivate();
    return window;
}

QQuickWindow* WindowManager::showMain()
{
    return show(u"main"_s);
}

QQuickWindow* WindowManager::showSettings(const QString& pane)
{
    QQuickWindow* window = show(u"settings"_s);
    if (window && !pane.isEmpty())
        window->setProperty("pane", pane);
    return window;
}

QQuickWindow* WindowManager::showOnboarding()
{
    return show(u"onboarding"_s);
}

QQuickWindow* WindowManager::showAdd(const QString& prefill)
{
    return show(u"add"_s, {{u"prefill"_s, prefill}});
}

QQuickWindow* WindowManager::window(const QString& id) const
{
    return m_windows.value(id).data();
}

QStringList WindowManager::openIds() const
{
    QStringList ids;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        if (it.value())
            ids << it.key();
    }
    ids.sort();
    return ids;
}

bool WindowManager::anyVisible() const
{
    return std::any_of(m_windows.cbegin(), m_windows.cend(),
                       [](const QPointer<QQuickWindow>& window) { return window && window->isVisible(); });
}

void WindowManager::closeAll()
{
    const QStringList ids = openIds();
    for (const QString& id : ids) {
        if (QQuickWindow* open = window(id))
            open->close();
    }
}

void WindowManager::forget(const QString& id)
{
    QPointer<QQuickWindow> window = m_windows.take(id);
    // Its QML goes with it; a later show builds a new one from the kept frame.
    if (window) {
        window->deleteLater();
        m_closing.removeAll(nullptr);
        m_closing << window;
    }
    emit windowClosed(id);
}

void WindowManager::restoreFrame(QQuickWindow& window, const Spec& spec) const
{
    const QSettings state(m_stateFile, QSettings::IniFormat);
    const QRect saved = state.value(u"Vexlo."_s + spec.id + u"/frame"_s).toRect();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QSize size = spec.size;
    if (spec.resizable && saved.isValid())
        size = saved.size().expandedTo(spec.minimumSize.value_or(QSize()));
    window.resize(size);
    // A frame from a screen that is gone is not restored: the window comes up centred.
    const bool onScreen = saved.isValid() && std::any_of(QGuiApplication::screens().cbegin(),
                                                         QGuiApplication::screens().cend(), [&](const QScreen* s) {
                                                             return s->availableGeometry().intersects(saved);
                                                         });
    if (onScreen)
        window.setPosition(saved.topLeft());
    else if (available.isValid())
        window.setPosition(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

void WindowManager::saveFrame(const QQuickWindow& window, const QString& id) const
{
    QSettings state(m_stateFile, QSettings::IniFormat);
    state.setValue(u"Vexlo."_s + id + u"/frame"_s, QRect(window.position(), window.size()));
}

void WindowManager::applyTaskbarPolicy(QQuickWindow& window) const
{
    X11TaskbarHint::setShownInTaskbar(window, m_settings.showDockIcon());
}
