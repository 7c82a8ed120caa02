#pragma once

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// Finding and clicking QML items by objectName, as a person would see them: in the
// object tree and in the visual tree (delegates and popups live only in the latter).
namespace QuickFinder {

inline void collect(QObject* node, const QString& name, QList<QObject*>& found, QSet<QObject*>& seen)
{
    if (!node || seen.contains(node))
        return;
    seen.insert(node);
    if (node->objectName() == name)
        found << node;
    for (QObject* child : node->children())
        collect(child, name, found, seen);
    if (auto* item = qobject_cast<QQuickItem*>(node)) {
        for (QQuickItem* child : item->childItems())
            collect(child, name, found, seen);
    }
}

inline QList<QQuickItem*> all(QQuickWindow* window, const QString& name)
{
    QList<QObject*> found;
    QSet<QObject*> seen;
    collect(window->contentItem(), name, found, seen);
    collect(window, name, found, seen);
    QList<QQuickItem*> items;
    for (QObject* object : std::as_const(found)) {
        if (auto* item = qobject_cast<QQuickItem*>(object))
            items << item;
    }
    return items;
}

// The first one shown.
inline QQuickItem* find(QQuickWindow* window, const QString& name)
{
    for (QQuickItem* item : all(window, name)) {
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

inline QPoint centre(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

inline void click(QQuickWindow* window, QQuickItem* item, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(window, button, modifiers, centre(item));
}

// Scrolls the settings window's pane until `item` is in view, near the middle, as a
// person scrolls to a control before using it. A pane that has just grown (a section
// opened) is laid out again first, so the scroll is tried until the item stays in view.
inline void revealInPane(QQuickWindow* window, QQuickItem* item)
{
    QQuickItem* loader = find(window, QStringLiteral("settingsPaneLoader"));
    QQuickItem* form = loader ? loader->childItems().value(0) : nullptr;
    auto* flickable = form ? form->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!flickable)
        return;
    const auto inView = [&] {
        const QRectF shown = flickable->mapRectToScene(QRectF(0, 0, flickable->width(), flickable->height()));
        return shown.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    };
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QPointF inContent = item->mapToItem(flickable->property("contentItem").value<QQuickItem*>(), QPointF());
        const qreal room = flickable->height() - item->height();
        const qreal wanted = std::max<qreal>(0, inContent.y() - room / 2);
        const qreal most = std::max<qreal>(0, flickable->property("contentHeight").toReal() - flickable->height());
        flickable->setProperty("contentY", std::min(wanted, most));
        QTest::qWait(30);
        if (inView())
            return;
    }
}

// The first control of a Qt Quick class ("QQuickSwitch", ...) inside `item`.
inline QQuickItem* controlIn(QQuickItem* item, const char* className)
{
    if (!item)
        return nullptr;
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits(className))
            return child;
        if (QQuickItem* found = controlIn(child, className))
            return found;
    }
    return nullptr;
}

// Replaces the text of the field in the row named `rowName` as typing would, and
// confirms it with Return.
inline void typeInto(QQuickWindow* window, const QString& rowName, const QString& text)
{
    QQuickItem* field = controlIn(find(window, rowName), "QQuickTextField");
    QVERIFY2(field, qPrintable(rowName));
    click(window, field);
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
    QTest::keyClick(window, Qt::Key_Return);
}

inline QString textOf(QQuickWindow* window, const QString& name)
{
    QQuickItem* item = find(window, name);
    return item ? item->property("text").toString() : QString();
}

// The prompter's dialogs on screen: the windows that carry a question.
inline QList<QQuickWindow*> promptDialogs()
{
    QList<QQuickWindow*> open;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible() && quick->property("request").isValid())
            open << quick;
    }
    return open;
}

} // namespace QuickFinder
