#include "app/RelaunchOnExit.h"

#include <QProcess>

RelaunchOnExit::RelaunchOnExit(QString program, QStringList arguments)
    : m_program(std::move(program))
    , m_arguments(std::move(arguments))
{
}

RelaunchOnExit::~RelaunchOnExit()
{
    if (m_armed && !QProcess::startDetached(m_program, m_arguments))
        qWarning("Vexlo: could not start again: %s", qPrintable(m_program));
}
