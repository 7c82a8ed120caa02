// A window that starts a real drag (XDND) of the links and text given on its
// command line as soon as it is pressed, so an end-to-end test can drop them on
// Vexlo the way a person drags a link out of a browser.
//
// It prints "dropped" or "refused" from the target's own answer (XdndFinished).
// QDrag::exec returns as soon as the button is released, with the action of the
// last hover: the target has not read the data yet, and has not said whether it
// took it. So the source stays up, serving the data, until that answer arrives.
#include <QAbstractNativeEventFilter>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <QUrl>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr int answerTimeoutMs = 15000;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// Whether the drop target accepted the drop, once it says so.
class FinishedWatcher final : public QAbstractNativeEventFilter
{
public:
    explicit FinishedWatcher(xcb_atom_t finished)
        : m_finished(finished)
    {
    }

    std::optional<bool> accepted;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->type == m_finished)
            accepted = (client->data.data32[1] & 1) != 0;
        return false;
    }

private:
    xcb_atom_t m_finished;
};

void report(bool dropped)
{
    std::printf("%s\n", dropped ? "dropped" : "refused");
    std::fflush(stdout);
    QGuiApplication::quit();
}

} // namespace

class DragSource final : public QRasterWindow
{
public:
    DragSource(QStringList links, FinishedWatcher& watcher)
        : m_links(std::move(links))
        , m_watcher(watcher)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::darkCyan); }

    void mousePressEvent(QMouseEvent*) override
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& link : std::as_const(m_links))
            urls << QUrl(link);
        data->setUrls(urls);
        data->setText(m_links.join(u'\n'));
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        if (drag->exec(Qt::CopyAction) != Qt::CopyAction) {
            report(false);
            return;
        }
        auto* poll = new QTimer(this);
        poll->start(20);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            if (m_watcher.accepted) {
                poll->stop();
                report(*m_watcher.accepted);
            }
        });
        QTimer::singleShot(answerTimeoutMs, this, [] { report(false); });
    }

private:
    QStringList m_links;
    FinishedWatcher& m_watcher;
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "the drag source needs an X display\n");
        return 1;
    }
    FinishedWatcher watcher(atom(x11->connection(), "XdndFinished"));
    app.installNativeEventFilter(&watcher);
    DragSource window(QGuiApplication::arguments().mid(1), watcher);
    window.setTitle(QStringLiteral("Drag source"));
    window.setGeometry(0, 0, 120, 80);
    window.show();
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
