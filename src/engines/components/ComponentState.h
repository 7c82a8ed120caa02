#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// Where one component stands: absent, on its way in (the busy states), present with
// the version it reports, or failed with the text the person sees.
struct ComponentState
{
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(QString version MEMBER version CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(bool busy READ isBusy CONSTANT)

public:
    enum class Kind { notInstalled, downloading, verifying, installed, failed };
    Q_ENUM(Kind)

    Kind kind = Kind::notInstalled;
    // 0 to 1 while downloading.
    double progress = 0;
    // While installed; empty until the tool has told it, or when it cannot.
    QString version;
    // While failed.
    QString message;

    static ComponentState notInstalled() { return {}; }
    static ComponentState downloading(double progress) { return {Kind::downloading, progress, {}, {}}; }
    static ComponentState verifying() { return {Kind::verifying, 0, {}, {}}; }
    static ComponentState installed(QString version) { return {Kind::installed, 0, std::move(version), {}}; }
    static ComponentState failed(QString message) { return {Kind::failed, 0, {}, std::move(message)}; }

    bool isBusy() const { return kind == Kind::downloading || kind == Kind::verifying; }

    bool operator==(const ComponentState&) const = default;
};

Q_DECLARE_METATYPE(ComponentState)
