#pragma once

#include <QImage>
#include <QRasterWindow>

// A picture behind a demo's windows: a black, borderless window over the whole
// primary screen that the picture fills, cropped to keep its shape. It takes no
// clicks and no focus, and stays out of the task bar.
class DemoBackdrop final : public QRasterWindow
{
    Q_OBJECT

public:
    explicit DemoBackdrop(QImage image);
    Q_DISABLE_COPY_MOVE(DemoBackdrop)

    // The picture in a file; none when the file is no readable image.
    static std::unique_ptr<DemoBackdrop> fromFile(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
