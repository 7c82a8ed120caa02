#include "engines/aria2/Aria2EngineError.h"

#include <QCoreApplication>

QString Aria2EngineError::description() const
{
    switch (m_kind) {
    case Kind::notRunning:
        return QCoreApplication::translate("Aria2Engine", "aria2 is not running");
    case Kind::binaryMissing:
        return QCoreApplication::translate("Aria2Engine", "aria2c is missing from the app");
    case Kind::rpc:
    case Kind::transport:
    case Kind::malformed:
    case Kind::launch:
    case Kind::file:
        return m_detail;
    }
    Q_UNREACHABLE();
}
