#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlEngine>

// Sizes and colours the views share. Point sizes are given as the design states
// them for a 13-point body text and scaled to the desktop's own font; colours that
// mean something (a category, a state) are fixed, the rest come from the palette.
class Theme final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont font READ font NOTIFY fontChanged)
    Q_PROPERTY(QFont monospace READ monospace NOTIFY fontChanged)

public:
    explicit Theme(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Theme)

    QFont font() const;
    QFont monospace() const;

    // The desktop's size for what the design sets at `points` (13 = body text).
    Q_INVOKABLE qreal pt(qreal points) const;
    // The tint of a category raw value ("Videos", ...).
    Q_INVOKABLE QColor categoryColor(const QString& category) const;
    // The colour of a status raw value ("downloading", ...).
    Q_INVOKABLE QColor statusColor(const QString& status) const;
    // The progress bar's tint for a status.
    Q_INVOKABLE QColor progressColor(const QString& status) const;
    // One of the design's named colours ("blue", "yellow", "purple", ...); grey for
    // a name it lacks.
    Q_INVOKABLE QColor named(const QString& name) const;
    // `color` at `opacity` (0…1).
    Q_INVOKABLE QColor alpha(const QColor& color, qreal opacity) const;

signals:
    void fontChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
