// Whether a compositor runs, as the X server tells it: a stand-in manager, an X
// client of its own, takes and gives up the compositing-manager selection on a
// private Xvfb.
#include "platform/desktop/X11Compositing.h"

#include "XvfbTestMain.h"

#include <QSignalSpy>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Takes _NET_WM_CM_S0 the way a compositing manager does: with a window of its own,
// on a connection of its own.
class StandInCompositor
{
public:
    StandInCompositor()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const char name[] = "_NET_WM_CM_S0";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr),
            &std::free);
        m_selection = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    ~StandInCompositor() { quit(); }
    StandInCompositor(const StandInCompositor&) = delete;
    StandInCompositor& operator=(const StandInCompositor&) = delete;

    bool start()
    {
        if (xcb_connection_has_error(m_connection) || m_selection == XCB_ATOM_NONE)
            return false;
        xcb_set_selection_owner(m_connection, m_window, m_selection, XCB_CURRENT_TIME);
        return sync();
    }
    bool release()
    {
        xcb_set_selection_owner(m_connection, XCB_NONE, m_selection, XCB_CURRENT_TIME);
        return sync();
    }
    bool destroyWindow()
    {
        xcb_destroy_window(m_connection, m_window);
        return sync();
    }
    void quit()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_connection = nullptr;
    }

private:
    // Once answered, the server has done everything asked before.
    bool sync()
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        return !xcb_connection_has_error(m_connection);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_window = 0;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
};

} // namespace

class TestX11Compositing : public QObject
{
    Q_OBJECT

private slots:
    void followsTheCompositorAsItComesAndGoes_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("it gives the selection up") << 0;
        QTest::newRow("its window goes") << 1;
        QTest::newRow("it quits") << 2;
    }

    void followsTheCompositorAsItComesAndGoes()
    {
        QFETCH(int, how);
        X11Compositing compositing;
        QVERIFY(!compositing.isActive());
        QSignalSpy changes(&compositing, &Compositing::activeChanged);

        StandInCompositor compositor;
        QVERIFY(compositor.start());
        QTRY_VERIFY(compositing.isActive());
        // A second watcher asks the owner as it starts.
        QVERIFY(X11Compositing().isActive());

        switch (how) {
        case 0:
            QVERIFY(compositor.release());
            break;
        case 1:
            QVERIFY(compositor.destroyWindow());
            break;
        default:
            compositor.quit();
            break;
        }
        QTRY_VERIFY(!compositing.isActive());
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
        QVERIFY(!X11Compositing().isActive());
    }

    void noDisplayNoCompositor()
    {
        QVERIFY(!X11Compositing(":4242").isActive());
    }
};

VEXLO_XVFB_TEST_MAIN(TestX11Compositing)
#include "tst_x11compositing.moc"
