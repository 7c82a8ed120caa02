#include "app/DemoLauncher.h"

#include "app/AppDelegate.h"
#include "app/DemoAppearance.h"
#include "app/DesktopShell.h"

#include <QApplication>
#include <QQuickWindow>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

DemoLauncher::DemoLauncher(AppDelegate& delegate, DesktopShell& shell, DemoMode::Options options, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_shell(shell)
    , m_options(std::move(options))
{
}

DemoLauncher::~DemoLauncher() = default;

void DemoLauncher::forceAppearance(const DemoMode::Options& options)
{
    QApplication::setPalette(options.dark ? DemoAppearance::dark() : DemoAppearance::light());
}

void DemoLauncher::announceAppearance()
{
    QApplication::setPalette(QPalette());
    forceAppearance(m_options);
}

void DemoLauncher::launch()
{
    m_shell.context().setDemo(m_options);
    m_shell.menuBar().install();
    m_delegate.manager().loadDemo(DemoMode::state(m_delegate.clock().now()));
    if (m_options.backdrop) {
        m_backdrop = DemoBackdrop::fromFile(*m_options.backdrop);
        if (m_backdrop)
            m_backdrop->show();
        else
            qWarning("Vexlo: the demo backdrop %s is no readable image", qPrintable(*m_options.backdrop));
    }
    showFirst();
    announceAppearance();
    raiseAboveBackdrop();
    // Windows that were still being mapped a moment ago.
    m_raiseLater = m_delegate.clock().schedule(600ms, [this] { raiseAboveBackdrop(); });
}

void DemoLauncher::showFirst()
{
    WindowManager& windows = m_shell.windows();
    const QString& show = m_options.show;
    if (show == u"settings"_s) {
        windows.showSettings();
    } else if (show == u"add"_s) {
        const QList<DownloadTask>& tasks = m_delegate.manager().tasks();
        const auto kit = std::find_if(tasks.cbegin(), tasks.cend(),
                                      [](const DownloadTask& task) { return task.title == u"design-kit-4.0.zip"_s; });
        windows.showAdd(kit != tasks.cend() ? kit->source : QString());
    } else if (show == u"onboarding"_s) {
        windows.showOnboarding();
    } else if (show == u"menu"_s) {
        m_panelLater = m_delegate.clock().schedule(1s, [this] {
            m_shell.menuBar().show();
            announceAppearance();
        });
    } else if (QQuickWindow* main = windows.showMain()) {
        main->resize(mainWindowSize);
        if (const QScreen* screen = main->screen()) {
            QRect frame(QPoint(), mainWindowSize);
            frame.moveCenter(screen->availableGeometry().center());
            main->setPosition(frame.topLeft());
        }
    }
}

void DemoLauncher::raiseAboveBackdrop()
{
    if (!m_backdrop)
        return;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window != m_backdrop.get() && window->isVisible())
            window->raise();
    }
}
