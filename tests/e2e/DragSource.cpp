// A window that starts a real drag (XDND) of the links and text given on its
// command line as soon as it is pressed, so an end-to-end test can drop them on
// Vexlo the way a person drags a link out of a browser.
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QUrl>

#include <cstdio>

class DragSource final : public QRasterWindow
{
public:
    explicit DragSource(QStringList links)
        : m_links(std::move(links))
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
        const Qt::DropAction result = drag->exec(Qt::CopyAction);
        std::printf("%s\n", result == Qt::CopyAction ? "dropped" : "refused");
        std::fflush(stdout);
        QGuiApplication::quit();
    }

private:
    QStringList m_links;
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    DragSource window(QGuiApplication::arguments().mid(1));
    window.setTitle(QStringLiteral("Drag source"));
    window.setGeometry(0, 0, 120, 80);
    window.show();
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
