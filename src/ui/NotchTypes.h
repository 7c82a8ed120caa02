#pragma once

#include "intake/NotchDropController.h"

#include <QQmlEngine>

// The drop zone's controller as QML knows it, with its phases
// (NotchDropController.Ready, ...), without registering anything in the core.
struct ForeignNotchDropController
{
    Q_GADGET
    QML_FOREIGN(NotchDropController)
    QML_NAMED_ELEMENT(NotchDropController)
    QML_UNCREATABLE("The program makes the drop zone.")
};
