#include "platform/desktop/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace Qt::Literals::StringLiterals;

QtClipboard::QtClipboard(QObject* parent)
    : QObject(parent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        ++m_changes;
        if (m_onChange)
            m_onChange();
    });
}

QString QtClipboard::text() const
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void QtClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

bool QtClipboard::isConcealed() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data && isConcealed(*data);
}

bool QtClipboard::isConcealed(const QMimeData& data)
{
    if (data.hasFormat(u"org.nspasteboard.ConcealedType"_s))
        return true;
    const QString hint = u"x-kde-passwordManagerHint"_s;
    return data.hasFormat(hint) && data.data(hint).trimmed() == "secret";
}

bool QtClipboard::applicationIsActive() const
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}
