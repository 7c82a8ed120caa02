#include "ui/Theme.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

// The design's named colours.
const QColor red(255, 59, 48);
const QColor pink(255, 45, 85);
const QColor blue(0, 122, 255);
const QColor teal(48, 176, 199);
const QColor brown(162, 132, 94);
const QColor indigo(88, 86, 214);
const QColor green(52, 199, 89);
const QColor gray(142, 142, 147);
const QColor purple(175, 82, 222);
const QColor orange(255, 149, 0);
const QColor mint(0, 199, 190);
const QColor cyan(50, 173, 230);
const QColor yellow(255, 204, 0);

} // namespace

Theme::Theme(QObject* parent)
    : QObject(parent)
{
    // Sizes follow the desktop font when the user changes it.
    if (qGuiApp)
        qGuiApp->installEventFilter(this);
}

bool Theme::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange)
        emit fontChanged();
    return QObject::eventFilter(watched, event);
}

QFont Theme::font() const
{
    return QGuiApplication::font();
}

QFont Theme::monospace() const
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(pt(11));
    return fixed;
}

qreal Theme::pt(qreal points) const
{
    const QFont body = QGuiApplication::font();
    const qreal base = body.pointSizeF() > 0 ? body.pointSizeF() : 10.0;
    return base * points / 13.0;
}

QColor Theme::categoryColor(const QString& category) const
{
    static const QHash<QString, QColor> colors {
        {u"Videos"_s, red},
        {u"Music"_s, pink},
        {u"Documents"_s, blue},
        {u"Images"_s, teal},
        {u"Archives"_s, brown},
        {u"Programs"_s, indigo},
        {u"Torrents"_s, green},
        {u"Others"_s, gray},
    };
    return colors.value(category, gray);
}

QColor Theme::statusColor(const QString& status) const
{
    static const QHash<QString, QColor> colors {
        {u"queued"_s, blue},
        {u"fetchingInfo"_s, purple},
        {u"downloading"_s, blue},
        {u"paused"_s, orange},
        {u"waitingNetwork"_s, orange},
        {u"scheduled"_s, orange},
        {u"seeding"_s, mint},
        {u"processing"_s, purple},
        {u"completed"_s, green},
        {u"failed"_s, red},
    };
    return colors.value(status, blue);
}

QColor Theme::progressColor(const QString& status) const
{
    if (status == u"paused"_s || status == u"waitingNetwork"_s || status == u"scheduled"_s)
        return orange;
    if (status == u"seeding"_s)
        return green;
    if (status == u"failed"_s)
        return red;
    return cyan;
}

QColor Theme::named(const QString& name) const
{
    static const QHash<QString, QColor> colors {
        {u"red"_s, red},       {u"pink"_s, pink},     {u"blue"_s, blue},     {u"teal"_s, teal},
        {u"brown"_s, brown},   {u"indigo"_s, indigo}, {u"green"_s, green},   {u"gray"_s, gray},
        {u"purple"_s, purple}, {u"orange"_s, orange}, {u"mint"_s, mint},     {u"cyan"_s, cyan},
        {u"yellow"_s, yellow},
    };
    return colors.value(name, gray);
}

QColor Theme::alpha(const QColor& color, qreal opacity) const
{
    QColor faded = color;
    faded.setAlphaF(float(color.alphaF() * opacity));
    return faded;
}
